/*
 * Tests AppShell::settleDataDir, run at start when the configured data directory may be missing or
 * be a plain file. Each row places a folder, nothing or a file at the configured path. It queues
 * the button answers the boxes will get and the path the folder dialog returns. It then checks
 * whether start goes on, how many boxes appeared, and which directory is stored in memory and on
 * disk. It also checks that nothing at the old place was replaced without an answer asking for it.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

#include "appconfig.h"
#include "appshell.h"
#include "messagebox.h"
#include "recorddatabase.h"
#include "test_dialogs.h"

void TestStartDataDir::init()
{
    m_dir = new QTemporaryDir;
    // Reset with the database opened elsewhere, then closed, so settleDataDir starts with no open
    // database and a saved configuration naming DATA, which does not exist yet.
    QVERIFY(resetSettings(m_dir->filePath(QStringLiteral("elsewhere"))));
    RecordDatabase::instance().close();
    AppConfig::instance().setFirstStart(false);
    AppConfig::instance().setDataDir(m_dir->filePath(QStringLiteral("DATA")));
    QVERIFY(AppConfig::instance().save());
}

void TestStartDataDir::cleanup()
{
    // Answers a row left unused are dropped so they cannot answer the next row's boxes.
    MessageBox::clearPreAnswers();
    MessageBox::takeAsked();
    delete m_dir;
    m_dir = nullptr;
}

void TestStartDataDir::neverReplacedUnasked_data()
{
    QTest::addColumn<QString>("standing");      // at the configured place: "folder", "nothing" or "file"
    QTest::addColumn<QList<int>>("answers");    // none: the box is dismissed
    QTest::addColumn<QString>("chosen");        // what the folder dialog returns, relative to the scratch folder
    QTest::addColumn<bool>("proceeds");
    QTest::addColumn<QString>("dataDirAfter");  // relative to the scratch folder
    QTest::addColumn<int>("boxes");

    // Button codes returned by the shell's boxes, queued per row as answers.
    const int retry = AppShell::retryButton;
    const int choose = AppShell::chooseOtherButton;
    const int create = AppShell::createEmptyButton;
    const int quit = AppShell::quitButton;
    // Each row gives what stands at DATA, the queued answers, the chooser's result, whether start
    // goes on, the directory stored afterwards and the number of boxes.
    QTest::newRow("folder there: nothing asked") << "folder" << QList<int>() << "" << true << "DATA" << 0;
    QTest::newRow("missing, box dismissed: ends") << "nothing" << QList<int>() << "" << false << "DATA" << 1;
    // Retry on a still-missing folder shows the box again; the queued quit then ends start.
    QTest::newRow("missing, retry asks again") << "nothing" << QList<int>({retry, quit}) << "" << false << "DATA" << 2;
    QTest::newRow("missing, create an empty one") << "nothing" << QList<int>({create}) << "" << true << "DATA" << 1;
    QTest::newRow("missing, choose another") << "nothing" << QList<int>({choose}) << "other" << true << "other" << 1;
    // An empty string from the chooser counts as cancelling; the box is then shown again and
    // answered with quit.
    QTest::newRow("missing, folder dialog cancelled") << "nothing" << QList<int>({choose, quit}) << "" << false
                                                      << "DATA" << 2;
    QTest::newRow("file, retry asks again") << "file" << QList<int>({retry, quit}) << "" << false << "DATA" << 2;
    QTest::newRow("file, choose another") << "file" << QList<int>({choose}) << "other" << true << "other" << 1;
    // Create is not accepted over a file: the box comes again, and the file is kept.
    QTest::newRow("file, create is no answer") << "file" << QList<int>({create, quit}) << "" << false << "DATA" << 2;
}

void TestStartDataDir::neverReplacedUnasked()
{
    QFETCH(QString, standing);
    QFETCH(QList<int>, answers);
    QFETCH(QString, chosen);
    QFETCH(bool, proceeds);
    QFETCH(QString, dataDirAfter);
    QFETCH(int, boxes);
    const QString configured = m_dir->filePath(QStringLiteral("DATA"));
    if (standing == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(configured));
    if (standing == QLatin1String("file")) {
        QFile file(configured);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a folder");
    }
    for (const int answer : answers)
        MessageBox::preAnswer(answer);

    // The folder dialog given to settleDataDir; it returns the row's folder, or an empty string
    // when chosen is empty.
    const auto chooser = [&](const QString &start) {
        // The dialog starts where the data was.
        [&] { QCOMPARE(start, configured); }();
        return chosen.isEmpty() ? QString() : m_dir->filePath(chosen);
    };
    // settleDataDir returns whether start may go on.
    QCOMPARE(AppShell::settleDataDir(chooser), proceeds);

    const QList<MessageBox::Asked> asked = MessageBox::takeAsked();
    QCOMPARE(asked.size(), boxes);
    for (const MessageBox::Asked &box : asked) {
        // Every box names the configured path in native separators.
        QVERIFY(box.text.contains(QDir::toNativeSeparators(configured)));
        // The create-empty button is offered only when nothing stands at the configured path.
        QCOMPARE(bool(box.buttons & AppShell::createEmptyButton), standing == QLatin1String("nothing"));
    }
    const QString after = m_dir->filePath(dataDirAfter);
    QCOMPARE(AppConfig::instance().dataDir(), after);
    // The resulting directory must also be saved in the settings file at once.
    QCOMPARE(QSettings(AppConfig::instance().path(), QSettings::IniFormat).value(QStringLiteral("dataDir")).toString(),
             after);
    if (proceeds)
        QVERIFY(QFileInfo(after).isDir());
    // A file at the configured path keeps its content whatever the answers.
    if (standing == QLatin1String("file")) {
        QFile file(configured);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("not a folder"));
    }
    // Only the answer "create" makes a folder where the data was.
    const bool created = proceeds && dataDirAfter == QLatin1String("DATA");
    if (standing == QLatin1String("nothing"))
        QCOMPARE(QFileInfo::exists(configured), created);
}
