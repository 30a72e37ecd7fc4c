// The window's side of a clinic server against a PostgreSQL server of the
// test's own: Options keeps the place in config.ini and the password in the
// secret store only, Test connection says why it fails, the copy reports
// every night it could not take, a start with the server away offers this
// computer's store, and the tree follows another workstation's writes.
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTreeView>
#include <QTest>

#include "appconfig.h"
#include "deviceinfo.h"
#include "editdialog.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "mysingleton.h"
#include "mytreeviewmodel.h"
#include "patientcontroller.h"
#include "patientinfo.h"
#include "recorddatabase.h"
#include "recordingstore.h"
#include "recordingwriter.h"
#include "secretstore.h"
#include "servercopyrun.h"
#include "servertreerefresh.h"
#include "sqldialect.h"
#include "settingdlg.h"
#include "storagelocationbox.h"
#include "storeopener.h"
#include "throwawaypostgres.h"

namespace {

// Serial and branch code under which every night in these tests is imported.
const QString sn = QStringLiteral("SN2400");
const QString wrist = QStringLiteral("2B010000");
// Login role and database name on the test server; initTestCase creates both with the password on
// the next line.
const QString clinicUser = QStringLiteral("clinic");
const QString clinicPassword = QStringLiteral("Pw-7f3b9e1c");

RecordDatabase &db()
{
    return RecordDatabase::instance();
}

// Check time of test night i is 22:00 UTC on 1 February 2026 plus i days, so checkTimeOf(7) is
// 20260208220000.
QString checkTimeOf(int i)
{
    return QDateTime(QDate(2026, 2, 1), QTime(22, 0), Qt::UTC).addDays(i).toString(QStringLiteral("yyyyMMddhhmmss"));
}

// Writes a new-format recording of 600 SpO2 samples at 95 to path, creating its folder first. A
// short write aborts the whole run, and the path is returned so calls can be nested.
QString writeNight(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    const QByteArray bytes = RecordingWriter::newFormat().spo2(QVector<int>(600, 95)).bytes();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Returns the whole file, or an empty array if the file cannot be opened, so a missing file
// compares equal to an empty one.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Every slot runs against one PostgreSQL cluster started in initTestCase. init resets the config,
// the secret store and the message-box answers before each slot, and cleanup closes the shared
// database after it.
class TestClinicServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void optionsKeepThePlaceButNotThePassword_data();
    void optionsKeepThePlaceButNotThePassword();
    void untouchedSettingStaysAsWritten_data();
    void untouchedSettingStaysAsWritten();
    void testConnectionSaysWhy_data();
    void testConnectionSaysWhy();
    void copyReportsEveryNightNotTaken_data();
    void copyReportsEveryNightNotTaken();
    void startWithServerAwayOffersThisComputer_data();
    void startWithServerAwayOffersThisComputer();
    void treeFollowsAnotherWorkstation();
    void windowFollowsAnotherWorkstation();
    void windowSaysWhichStoreItShows_data();
    void windowSaysWhichStoreItShows();
    void movedCacheStaysOnTheServer();

private:
    bool requirePasswords();
    StorageLocation clinic(int port = 0) const;
    QString newDatabase();
    QString localStoreWithNights(int nights, int missingFile);
    // Another workstation's import of one night, through the tool.
    bool importElsewhere(const StorageLocation &server, const QString &checkTime);

    // Cluster started by initTestCase and shared by all slots; slots that need a clean server take
    // a database of their own from newDatabase.
    ThrowawayPostgres m_server;
    // Scratch root for data directories, caches, imported files and local stores.
    QTemporaryDir m_dir;
    // Made the current secret store in initTestCase and reset to empty by init; rows that test a
    // missing store install one of their own.
    MemorySecretStore m_secrets;
    // One counter for server database names and local store folders, so neither repeats within a
    // run.
    int m_databases = 0;
};

void TestClinicServer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Without the server nothing else can run, so the failure text carries its reason.
    QVERIFY2(m_server.start(), qPrintable("the test's PostgreSQL server did not start: " + m_server.errorString()));
    QVERIFY2(m_server.execute(QStringLiteral("postgres"),
                              {QStringLiteral("create role %1 login password '%2'").arg(clinicUser, clinicPassword),
                               QStringLiteral("create database %1 owner %1").arg(clinicUser)}),
             qPrintable(m_server.errorString()));
    // Runs only after the role exists, since the wait inside logs in as that role with a wrong
    // password.
    QVERIFY(requirePasswords());
    SecretStore::setCurrent(&m_secrets);
}

// The cluster trusts every local account; from here on every account but
// the superuser the fixture uses must give its password.
bool TestClinicServer::requirePasswords()
{
    QString hbaPath;
    {
        // The inner scope ends the connection handle before removeDatabase, which Qt otherwise
        // reports as still in use.
        QSqlDatabase admin = m_server.addConnection(QStringLiteral("hba"), QStringLiteral("postgres"));
        if (admin.open()) {
            QSqlQuery q(admin);
            if (q.exec(QStringLiteral("show hba_file")) && q.next())
                hbaPath = q.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("hba"));
    // Rewritten in place, so the server's account still owns and reads it.
    QFile hba(hbaPath);
    // Truncating keeps the file and its owner; an empty path, left by a failed query, ends here
    // with false.
    if (hbaPath.isEmpty() || !hba.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The superuser keeps local trust so the fixture's own statements still run; every other local
    // login must pass SCRAM.
    hba.write(QByteArrayLiteral("local all postgres trust\nlocal all all scram-sha-256\n"));
    hba.close();
    // pg_reload_conf only asks the server to read the file again and returns before the rules
    // apply.
    if (!m_server.execute(QStringLiteral("postgres"), {QStringLiteral("select pg_reload_conf()")}))
        return false;
    // The server reads the file again on its own time.
    return QTest::qWaitFor(
        [this] { return !RecordDatabase::testConnection(clinic(), QStringLiteral("wrong")).isEmpty(); }, 20000);
}

void TestClinicServer::init()
{
    // Deletes and reopens config.ini so no setting from an earlier slot carries over.
    QFile::remove(AppConfig::defaultPath());
    AppConfig::instance().open(AppConfig::defaultPath());
    AppConfig::instance().setFirstStart(false);
    AppConfig::instance().setDataDir(m_dir.filePath(QStringLiteral("DATA")));
    // A fresh empty store replaces any password an earlier slot kept.
    m_secrets = MemorySecretStore();
    SecretStore::setCurrent(&m_secrets);
    MessageBox::clearPreAnswers();
    // Drains the list of boxes asked so far, so each slot counts only its own.
    MessageBox::takeAsked();
}

void TestClinicServer::cleanup()
{
    // Closing here keeps one slot's server or cache from carrying into the next.
    db().close();
    MessageBox::clearPreAnswers();
    MessageBox::takeAsked();
}

StorageLocation TestClinicServer::clinic(int port) const
{
    const StorageLocation at = m_server.location(clinicUser);
    // Port 0 means the cluster's own port, and callers pass 1 for a port nothing listens on; user
    // and database are both the clinic role.
    return StorageLocation::server(at.host(), port ? port : at.port(), clinicUser, clinicUser);
}

QString TestClinicServer::newDatabase()
{
    const QString name = QStringLiteral("ui%1").arg(++m_databases);
    // A failure only warns, and the caller then fails when it opens the database.
    if (!m_server.createDatabase(name))
        qWarning("database %s not created: %s", qPrintable(name), qPrintable(m_server.errorString()));
    return name;
}

// A workstation's own store; the night numbered missingFile lost its file.
QString TestClinicServer::localStoreWithNights(int nights, int missingFile)
{
    // Shares the counter with newDatabase, so folder and database names never collide. For
    // example, localStoreWithNights(3, 2) imports three nights, then deletes the file of
    // checkTimeOf(2), 20260203220000, while its database row stays; -1 deletes nothing.
    const QString local = m_dir.filePath(QStringLiteral("local%1").arg(++m_databases));
    if (!db().openAt(local))
        return QString();
    RecordingStore store(db());
    for (int i = 0; i < nights; ++i) {
        const QString file = writeNight(m_dir.filePath(QStringLiteral("import/") + checkTimeOf(i)));
        // Any result other than Stored gives an empty path, which callers check.
        if (store.importFile(sn, wrist, file) != RecordingStore::StoreResult::Stored)
            return QString();
    }
    if (missingFile >= 0)
        QFile::remove(local + QLatin1Char('/') + sn + QLatin1Char('/') + checkTimeOf(missingFile));
    return local;
}

void TestClinicServer::optionsKeepThePlaceButNotThePassword_data()
{
    QTest::addColumn<bool>("secretStore");   // the desktop has one
    QTest::addColumn<bool>("server");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("tls");
    QTest::addColumn<QString>("uri");

    // The tls column is the combo index: the rows show 0 giving sslmode=disable, 1 giving require
    // and 2 giving verify-full, while choosing this computer stores an empty setting.
    QTest::newRow("back to this computer") << true << false << "" << 5432 << "" << "" << 0 << "";
    QTest::newRow("server by name, TLS required")
        << true << true << "db.clinic.example" << 6543 << "nights" << "desk" << 1
        << "postgresql://desk@db.clinic.example:6543/nights?sslmode=require";
    // A host starting with a slash is a socket directory and is percent-encoded in the URI; an
    // empty user is left out.
    QTest::newRow("socket directory, server verified")
        << true << true << "/run/postgresql" << 5432 << "nocturnix" << "" << 2
        << "postgresql://%2Frun%2Fpostgresql:5432/nocturnix?sslmode=verify-full";
    QTest::newRow("no secret store: password kept nowhere")
        << false << true << "10.0.0.7" << 5432 << "nights" << "review" << 0
        << "postgresql://review@10.0.0.7:5432/nights?sslmode=disable";
}

void TestClinicServer::optionsKeepThePlaceButNotThePassword()
{
    QFETCH(bool, secretStore);
    QFETCH(bool, server);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, database);
    QFETCH(QString, user);
    QFETCH(int, tls);
    QFETCH(QString, uri);
    // Built with the row's flag, false standing for a desktop without a secret store; it replaces
    // the store init installed.
    MemorySecretStore secrets(secretStore);
    SecretStore::setCurrent(&secrets);
    QVERIFY(db().openAt(AppConfig::instance().dataDir()));
    // Each row changes the place: from a server to this computer, else the other way.
    const QString before = server ? QString() : QStringLiteral("postgresql://desk@db.clinic.example:5432/nights");
    AppConfig::instance().setClinicServer(before);
    const QString password = QStringLiteral("Tr0ub4dor-&3");

    {
        SettingDlg dialog;
        StorageLocationBox *box = dialog.locationBox();
        // The dialog starts from the setting written above.
        QCOMPARE(box->serverButton()->isChecked(), !before.isEmpty());
        (server ? box->serverButton() : box->thisComputerButton())->setChecked(true);
        box->hostEdit()->setText(host);
        box->portBox()->setValue(port);
        box->databaseEdit()->setText(database);
        box->userEdit()->setText(user);
        box->passwordEdit()->setText(password);
        box->tlsBox()->setCurrentIndex(tls);
        // One answer is ready for the single notice the OK press shows.
        MessageBox::preAnswer(MessageBox::Ok);
        dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    const QList<MessageBox::Asked> asked = MessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    // The notice says the change applies at the next start, and it mentions the secret store only
    // when none is available.
    QVERIFY(asked.at(0).text.contains(QLatin1String("next start")));
    QCOMPARE(asked.at(0).text.contains(QLatin1String("secret store")), !secretStore);
    QCOMPARE(AppConfig::instance().clinicServer(), uri);

    const QByteArray ini = readAll(AppConfig::defaultPath());
    QVERIFY(ini.contains("clinicServer"));
    // The password never reaches the ini file; only the place does.
    QVERIFY(!ini.contains(password.toUtf8()));
    // The store keys the password by the URI and holds it only for a server setting with a store
    // present.
    QCOMPARE(secrets.secrets().value(SecretStore::serverKey(uri)), server && secretStore ? password : QString());

    // Read back as the next start reads it.
    QVERIFY(AppConfig::instance().load());
    SettingDlg again;
    StorageLocationBox *box = again.locationBox();
    QCOMPARE(box->serverButton()->isChecked(), server);
    QCOMPARE(box->location().toUri(), uri);
    QCOMPARE(box->password(), server && secretStore ? password : QString());
    // With this computer chosen, the box reports the store as available even where there is none.
    QCOMPARE(box->isSecretStoreAvailable(), secretStore || !server);
    QVERIFY(MessageBox::takeAsked().isEmpty());
}

void TestClinicServer::untouchedSettingStaysAsWritten_data()
{
    QTest::addColumn<QString>("uri");
    // Settings with no sslmode, or with one other than the disable, require and verify-full that
    // the rows above produce.
    QTest::newRow("libpq's default TLS") << "postgresql://desk@db.clinic.example:5432/nights";
    QTest::newRow("prefer") << "postgresql://desk@db.clinic.example:5432/nights?sslmode=prefer";
    QTest::newRow("verify-ca") << "postgresql://desk@db.clinic.example:5432/nights?sslmode=verify-ca";
}

// Options opened and closed with OK changes nothing of a server setting
// written by hand or by an earlier version.
void TestClinicServer::untouchedSettingStaysAsWritten()
{
    QFETCH(QString, uri);
    QVERIFY(db().openAt(AppConfig::instance().dataDir()));
    AppConfig::instance().setClinicServer(uri);
    SettingDlg dialog;
    // OK is pressed without touching any field.
    dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    // The stored text stays exactly as written, and no notice appears.
    QCOMPARE(AppConfig::instance().clinicServer(), uri);
    QVERIFY(MessageBox::takeAsked().isEmpty());
}

void TestClinicServer::testConnectionSaysWhy_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("otherPort");
    QTest::addColumn<bool>("works");
    QTest::addColumn<QString>("why");

    QTest::newRow("works") << clinicPassword << false << true << "";
    QTest::newRow("wrong password") << "not-the-password" << false << false << "password authentication failed";
    // Nothing listens on port 1, so the reason names the failed connect.
    QTest::newRow("nothing listens on the port") << clinicPassword << true << false << "connect";
}

void TestClinicServer::testConnectionSaysWhy()
{
    QFETCH(QString, password);
    QFETCH(bool, otherPort);
    QFETCH(bool, works);
    QFETCH(QString, why);
    const StorageLocation at = clinic(otherPort ? 1 : 0);
    // A bare box outside any dialog, using the slot's secret store.
    StorageLocationBox box(m_secrets);
    box.serverButton()->setChecked(true);
    box.hostEdit()->setText(at.host());
    box.portBox()->setValue(at.port());
    box.databaseEdit()->setText(at.database());
    box.userEdit()->setText(at.user());
    box.passwordEdit()->setText(password);
    QSignalSpy tested(&box, &StorageLocationBox::connectionTested);

    box.testButton()->click();
    // The test runs in the background: the button stays disabled until connectionTested arrives,
    // for up to 30 s.
    QVERIFY(!box.testButton()->isEnabled());
    QVERIFY(tested.wait(30000));
    // The signal's first argument is whether the connection worked.
    QCOMPARE(tested.at(0).at(0).toBool(), works);
    QVERIFY(box.testButton()->isEnabled());
    const QString text = box.resultLabel()->text();
    QVERIFY2(text.contains(works ? QLatin1String("works") : QLatin1String("does not work")), qPrintable(text));
    // The label text carries the reason, matched without regard to case.
    QVERIFY2(text.contains(why, Qt::CaseInsensitive), qPrintable(text));
}

void TestClinicServer::copyReportsEveryNightNotTaken_data()
{
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<int>("cancelAfter");   // nights; -1 never
    QTest::addColumn<int>("copied");
    QTest::addColumn<bool>("namesMissingNight");

    // Three nights, the third without a file: a whole copy takes two and names the missing one.
    QTest::newRow("whole copy names the night without a file") << true << -1 << 2 << true;
    // Cancelling when progress reports 1 stops the run before the second night.
    QTest::newRow("cancel stops before the next night") << true << 1 << 1 << false;
    QTest::newRow("server away: nothing copied") << false << -1 << 0 << false;
}

void TestClinicServer::copyReportsEveryNightNotTaken()
{
    QFETCH(bool, reachable);
    QFETCH(int, cancelAfter);
    QFETCH(int, copied);
    QFETCH(bool, namesMissingNight);
    const QString local = localStoreWithNights(3, 2);
    QVERIFY(!local.isEmpty());
    // Snapshot of the local database file, to show later that the copy left it as it was.
    const QByteArray localBefore = readAll(local + QStringLiteral("/db_o2.db"));
    const QString database = newDatabase();
    // Port 1 makes the target unreachable.
    const StorageLocation target = reachable ? m_server.location(database) : clinic(1);

    QWidget window;
    ServerCopyRun run(&window);
    QVector<int> steps;
    // progressed reports done and total. done is 0 first and then rises after each night, so a
    // full run of three gives 0, 1, 2, 3; a cancelAfter of -1 never matches.
    connect(&run, &ServerCopyRun::progressed, &run, [&](int done, int) {
        steps << done;
        if (done == cancelAfter)
            run.cancel();
    });
    // Every outcome ends in exactly one box, answered here.
    MessageBox::preAnswer(MessageBox::Ok);
    QCOMPARE(run.run(target, QString(), local), reachable);

    const QList<MessageBox::Asked> asked = MessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    const QString text = asked.at(0).text;
    // summary().copied counts the nights that reached the server: 2 of 3 when one file is missing.
    QCOMPARE(run.summary().copied, copied);
    QCOMPARE(text.contains(checkTimeOf(2)), namesMissingNight);
    if (namesMissingNight)
        QVERIFY2(text.contains(QLatin1String("missing or cannot be read")), qPrintable(text));
    if (cancelAfter >= 0) {
        QVERIFY(text.contains(QLatin1String("cancelled")));
        QCOMPARE(steps, (QVector<int>{0, 1}));
    } else if (reachable) {
        QCOMPARE(steps, (QVector<int>{0, 1, 2, 3}));
    } else {
        QVERIFY2(text.contains(QLatin1String("could not be opened")), qPrintable(text));
        // An unreachable server is reported with the critical icon.
        QCOMPARE(asked.at(0).icon, QMessageBox::Critical);
    }

    // Back on this computer's store, which the copy left as it was.
    QVERIFY(db().isOpen());
    QVERIFY(!db().isServer());
    QCOMPARE(db().recordList(sn).size(), 3);
    QCOMPARE(readAll(local + QStringLiteral("/db_o2.db")), localBefore);
    if (reachable) {
        // Counts what reached the server by opening it with a cache of its own.
        QVERIFY(db().openServer(target, m_dir.filePath(QStringLiteral("check-cache"))));
        QCOMPARE(db().recordList(sn).size(), copied);
    }
}

void TestClinicServer::startWithServerAwayOffersThisComputer_data()
{
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<QString>("kept");          // in the secret store; empty: none
    QTest::addColumn<QStringList>("entered");   // at the prompt, in order
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("onServer");
    QTest::addColumn<int>("boxes");

    // Button ids of the store opener's box, queued as answers below.
    const int retry = StoreOpener::retryButton;
    const int local = StoreOpener::thisComputerButton;
    QTest::newRow("kept password: opens, nothing asked")
        << true << clinicPassword << QStringList() << QList<int>() << true << 0;
    QTest::newRow("nothing kept: the prompt's password")
        << true << "" << QStringList{clinicPassword} << QList<int>() << true << 0;
    QTest::newRow("kept password refused: asked once")
        << true << "old" << QStringList{clinicPassword} << QList<int>() << true << 0;
    // Answers are queued in order and taken one per box; boxes is how many boxes must appear.
    QTest::newRow("away: this computer's store") << false << clinicPassword << QStringList() << QList<int>{local}
                                                 << false << 1;
    QTest::newRow("away: try again, then this computer's store")
        << false << clinicPassword << QStringList() << QList<int>{retry, local} << false << 2;
    QTest::newRow("away: box closed means this computer's store")
        << false << clinicPassword << QStringList() << QList<int>() << false << 1;
}

void TestClinicServer::startWithServerAwayOffersThisComputer()
{
    QFETCH(bool, reachable);
    QFETCH(QString, kept);
    QFETCH(QStringList, entered);
    QFETCH(QList<int>, answers);
    QFETCH(bool, onServer);
    QFETCH(int, boxes);
    const StorageLocation server = clinic(reachable ? 0 : 1);
    if (!kept.isEmpty())
        m_secrets.write(SecretStore::serverKey(server.toUri()), kept);
    for (const int answer : answers)
        MessageBox::preAnswer(answer);
    int prompts = 0;
    // Stands in for the password prompt: it hands out the entered passwords in order, then nullopt
    // once they run out.
    const auto ask = [&](const StorageLocation &) -> std::optional<QString> {
        if (prompts >= entered.size())
            return std::nullopt;
        return entered.at(prompts++);
    };

    QCOMPARE(StoreOpener::openConfiguredServer(server.toUri(), m_dir.filePath(QStringLiteral("cache")), m_secrets,
                                               ask),
             onServer);
    // Every entered password was asked for and no more; in the refused row the kept password fails
    // once and the prompt's password opens the server.
    QCOMPARE(prompts, entered.size());
    const QList<MessageBox::Asked> asked = MessageBox::takeAsked();
    QCOMPARE(asked.size(), boxes);
    for (const MessageBox::Asked &box : asked)
        QVERIFY(box.buttons & StoreOpener::thisComputerButton);
    QCOMPARE(db().isOpen() && db().isServer(), onServer);
    // storeText names the clinic server only when the server is what opened.
    QCOMPARE(StoreOpener::storeText().contains(QLatin1String("clinic server")), onServer);
}

// Another workstation imports a night; this one's tree shows it without
// being asked.
void TestClinicServer::treeFollowsAnotherWorkstation()
{
    const QString database = newDatabase();
    const StorageLocation server = m_server.location(database);
    // The data directory here is only a cache for the server database.
    QVERIFY(db().openServer(server, m_dir.filePath(QStringLiteral("cache-review"))));
    MyTreeViewModel model;
    model.refresh(false);
    QCOMPARE(model.rowCount(), 0);
    ServerTreeRefresh refresh(&model);
    QVERIFY(refresh.start(server, QString()));
    // The spy is made after start, so the check below accepts a signal that already came as well
    // as one still to come.
    QSignalSpy refreshed(&refresh, &ServerTreeRefresh::refreshed);

    QVERIFY(importElsewhere(server, checkTimeOf(7)));
    QVERIFY(refreshed.count() > 0 || refreshed.wait(30000));
    QCOMPARE(model.rowCount(), 1);
    QVERIFY(model.find(sn, checkTimeOf(7)).isValid());

    // A mark and a removal made elsewhere arrive the same way. The statements
    // stand for the other workstation's writes, each with its notification.
    const QString notify = QStringLiteral("notify %1").arg(SqlDialect::changeChannel());
    refreshed.clear();
    QVERIFY(m_server.execute(database, {QStringLiteral("update tb_check set remarks = 'snoring' where checktime = '%1'")
                                            .arg(checkTimeOf(7)),
                                        notify}));
    // Polls for up to 30 s until the remark shows in the tree.
    QTRY_COMPARE_WITH_TIMEOUT(model.find(sn, checkTimeOf(7)).data(MyTreeViewModel::RemarkRole).toString(),
                              QString("snoring"), 30000);
    QVERIFY(m_server.execute(database, {QStringLiteral("delete from tb_check where checktime = '%1'").arg(checkTimeOf(7)),
                                        notify}));
    // Deleting the row removes the night from the tree.
    QTRY_VERIFY_WITH_TIMEOUT(!model.find(sn, checkTimeOf(7)).isValid(), 30000);
}

bool TestClinicServer::importElsewhere(const StorageLocation &server, const QString &checkTime)
{
    QProcess desk;
    // Runs the command-line tool as a separate process with a cache of its own. It imports one
    // freshly written night under the shared serial and branch into the server database.
    desk.start(QStringLiteral(NOCTURNIX_TOOL),
               {QStringLiteral("import"), QStringLiteral("--data-dir"), m_dir.filePath(QStringLiteral("cache-desk")),
                QStringLiteral("--database"), server.toUri(), QStringLiteral("--sn"), sn, QStringLiteral("--branch"),
                wrist, writeNight(m_dir.filePath(QStringLiteral("desk/") + checkTime))});
    // True only for a normal exit with code 0 within 60 s.
    return desk.waitForFinished(60000) && desk.exitStatus() == QProcess::NormalExit && desk.exitCode() == 0;
}

// The window, not only its tree: another workstation's first night replaces
// the "no recordings" hint, and the patient details it saves reach the
// night shown here, except while they are open for editing here (that edit
// is checked against theirs when it is saved).
void TestClinicServer::windowFollowsAnotherWorkstation()
{
    const StorageLocation server = m_server.location(newDatabase());
    const QString cache = m_dir.filePath(QStringLiteral("cache-window-follows"));
    AppConfig::instance().setDataDir(cache);
    QVERIFY(db().openServer(server, cache));
    MainWindow window;
    // While there are no recordings, the report area holds the hint label.
    auto *area = window.findChild<QScrollArea *>(QStringLiteral("scrollArea_Report"));
    const auto hintShown = [area] {
        return area->widget() && area->widget()->objectName() == QLatin1String("label_emptyHint");
    };
    QVERIFY(hintShown());
    // The spy watches the window's own refresh object, so it sees the refreshes the window runs.
    QSignalSpy refreshed(window.serverRefresh(), &ServerTreeRefresh::refreshed);

    QVERIFY(importElsewhere(server, checkTimeOf(8)));
    QVERIFY(refreshed.count() > 0 || refreshed.wait(30000));
    QVERIFY(!hintShown());
    const QModelIndex night = window.treeModel()->find(sn, checkTimeOf(8));
    QVERIFY(night.isValid());
    // Making the night current loads it into the shared patient controller.
    window.findChild<QTreeView *>(QStringLiteral("treeView"))->setCurrentIndex(night);
    PatientController *shown = MySingleton::instance().patientController();
    QCOMPARE(shown->checkTime(), checkTimeOf(8));

    // The database's own save stands for the other workstation's: the
    // controller of the window did not make it, and it is announced alike.
    const auto saveElsewhere = [&](const QString &name) {
        PatientInfo theirs;
        theirs.setName(name);
        theirs.setEmpty(false);
        // The record key is the serial followed by the check time.
        return db().savePatientOfRecord(sn + checkTimeOf(8), theirs);
    };
    QVERIFY(saveElsewhere(QStringLiteral("Bob")));
    QTRY_COMPARE_WITH_TIMEOUT(shown->patient()->name(), QStringLiteral("Bob"), 30000);

    // Opens the edit dialog for the night shown.
    window.on_pushButton_edit_clicked();
    QPointer<EditDialog> editing = window.findChild<EditDialog *>();
    QVERIFY(editing);
    refreshed.clear();
    QVERIFY(saveElsewhere(QStringLiteral("Carol")));
    // A refresh came after Carol's save, yet the shown patient stays Bob while the edit is open.
    QVERIFY(refreshed.wait(30000));
    QCOMPARE(shown->patient()->name(), QStringLiteral("Bob"));
    editing->close();
}

void TestClinicServer::windowSaysWhichStoreItShows_data()
{
    QTest::addColumn<bool>("onServer");
    QTest::newRow("clinic server: said, and watched") << true;
    QTest::newRow("this computer: said, nothing watched") << false;
}

void TestClinicServer::windowSaysWhichStoreItShows()
{
    QFETCH(bool, onServer);
    const QString cache = m_dir.filePath(QStringLiteral("window-%1").arg(onServer));
    AppConfig::instance().setDataDir(cache);
    // The server row opens a fresh database with the folder as cache; the other row opens the
    // folder as a local store.
    QVERIFY(onServer ? db().openServer(m_server.location(newDatabase()), cache) : db().openAt(cache));
    MainWindow window;
    const QString shown = window.findChild<QLabel *>(QStringLiteral("label_store"))->text();
    QVERIFY2(shown.contains(onServer ? QLatin1String("clinic server") : QLatin1String("this computer")),
             qPrintable(shown));
    // A refresh object exists only on a server, and there it must be watching.
    QCOMPARE(window.serverRefresh() != nullptr, onServer);
    if (onServer)
        QVERIFY(window.serverRefresh()->isWatching());
}

// On a server the data directory is a cache; moving it must not leave the
// workstation on an empty store of its own.
void TestClinicServer::movedCacheStaysOnTheServer()
{
    const StorageLocation server = m_server.location(newDatabase());
    const QString oldDir = m_dir.filePath(QStringLiteral("cache-before-move"));
    const QString newDir = m_dir.filePath(QStringLiteral("cache-after-move"));
    QVERIFY(db().openServer(server, oldDir));
    // One device row gives the store something to be recognised by after the move.
    QVERIFY(db().insertOrUpdateDevice([] {
        DeviceInfo recorder;
        recorder.setSerialNumber(sn);
        recorder.setBranchCode(wrist);
        return recorder;
    }()));
    AppConfig::instance().setDataDir(oldDir);

    SettingDlg dialog;
    // The data directory field is set to a new folder, and OK then starts the move.
    dialog.findChild<QLineEdit *>(QStringLiteral("editDataDir"))->setText(newDir);
    dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    // The move runs in the background; the test waits up to 30 s for it to finish.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isMoving(), 30000);

    QCOMPARE(AppConfig::instance().dataDir(), newDir);
    QVERIFY(db().isOpen());
    QVERIFY(db().isServer());
    // The database still points at the server, now with the new folder as its cache, and the
    // device written before is still there.
    QCOMPARE(db().dataDir(), newDir);
    QCOMPARE(db().deviceSerialList(), QStringList{sn});
    QVERIFY(MessageBox::takeAsked().isEmpty());
}

int main(int argc, char *argv[])
{
    // Settings and data under a scratch home, never the user's.
    QTemporaryDir home;
    // Set before QApplication is built and before anything reads the home path.
    qputenv("HOME", home.path().toUtf8());
    // Test mode sends QStandardPaths to its test locations.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("nocturnix-test-clinicserver"));
    // Debug messages from storage stay off.
    QLoggingCategory::setFilterRules(QStringLiteral("nocturnix.storage.debug=false"));
    TestClinicServer test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_clinicserver.moc"
