/*
 * Tests the data-directory dialog shown on first start. A path that cannot be created must bring
 * up one critical box and leave the dialog open, the first-start flag set and the stored directory
 * unchanged. A valid path must be created, stored and written to the settings file before the
 * dialog closes. Widgets are reached through their object names, and each test starts from fresh
 * first-start settings.
 */
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include "appconfig.h"
#include "messagebox.h"
#include "recorddatabase.h"
#include "setdatadirdlg.h"
#include "test_dialogs.h"

namespace {
QLineEdit *dirEdit(QDialog &dialog)
{
    // Ties the tests to the dialog's object names; findChild gives null if no child has this name.
    return dialog.findChild<QLineEdit *>(QStringLiteral("editDataDir"));
}

void clickOk(QDialog &dialog)
{
    dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
}
} // namespace

void TestSetDataDirDlg::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(resetSettings(m_dir->filePath(QStringLiteral("first"))));
    // The tests below rely on fresh settings counting as first start, to see whether a choice
    // clears it.
    QVERIFY(AppConfig::instance().isFirstStart());
}

void TestSetDataDirDlg::cleanup()
{
    RecordDatabase::instance().close();
    delete m_dir;
    m_dir = nullptr;
}

void TestSetDataDirDlg::refusesADirectoryThatCannotBeMade()
{
    // A plain file where a folder must be made fails for root as well,
    // where a read-only folder would not.
    QFile blocker(m_dir->filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString before = AppConfig::instance().dataDir();

    SetDataDirDlg dialog;
    QSignalSpy chosen(&dialog, &SetDataDirDlg::dataDirChosen);
    dialog.show();
    // DATA cannot be created here because its parent path is the plain file.
    dirEdit(dialog)->setText(blocker.fileName() + QStringLiteral("/DATA"));
    clickOk(dialog);

    const QList<MessageBox::Asked> asked = MessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().icon, QMessageBox::Critical);
    QCOMPARE(asked.first().title, QStringLiteral("Permission denied"));
    QCOMPARE(asked.first().text,
             QStringLiteral("Please relaunch the software with administrator privileges or reselect the directory"));
    QVERIFY(dialog.isVisible());
    QCOMPARE(chosen.count(), 0);
    QVERIFY(AppConfig::instance().isFirstStart());
    QCOMPARE(AppConfig::instance().dataDir(), before);
}

void TestSetDataDirDlg::storesTheChoiceAndReportsIt()
{
    SetDataDirDlg dialog;
    // The proposal is DATA under the application data folder. The edit is read-only to the user,
    // but setText still changes it.
    QCOMPARE(dirEdit(dialog)->text(), AppConfig::appDataDir() + QStringLiteral("/DATA"));
    QVERIFY(dirEdit(dialog)->isReadOnly());

    QSignalSpy chosen(&dialog, &SetDataDirDlg::dataDirChosen);
    dialog.show();
    const QString target = m_dir->filePath(QStringLiteral("chosen/DATA"));
    dirEdit(dialog)->setText(target);
    clickOk(dialog);

    QVERIFY(MessageBox::takeAsked().isEmpty());
    QCOMPARE(chosen.count(), 1);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Accepting creates the missing folder as well as storing its path.
    QVERIFY(QFileInfo(target).isDir());
    QCOMPARE(AppConfig::instance().dataDir(), target);
    QVERIFY(!AppConfig::instance().isFirstStart());
    // On disk at once: a program that ends early must not ask again.
    const QSettings ini(AppConfig::instance().path(), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("dataDir")).toString(), target);
    QCOMPARE(ini.value(QStringLiteral("isFirstStart")).toString(), QStringLiteral("false"));
}
