/*
 * Runs each dialog test class in one process under a scratch home, and defines the reset helper
 * the classes share.
 */
#include <QApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "appconfig.h"
#include "messagebox.h"
#include "recorddatabase.h"
#include "test_dialogs.h"

bool resetSettings(const QString &dataDir)
{
    AppConfig &config = AppConfig::instance();
    // Deleting the settings file first makes open() start from defaults, so nothing from an
    // earlier test carries over.
    QFile::remove(AppConfig::defaultPath());
    config.open(AppConfig::defaultPath());
    config.setDataDir(dataDir);
    MessageBox::clearPreAnswers();
    // The returned list is dropped; this call only discards boxes recorded by earlier tests.
    MessageBox::takeAsked();
    return RecordDatabase::instance().openAt(dataDir);
}

int main(int argc, char *argv[])
{
    // Test mode puts settings and data under the scratch home, never the user's.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("nocturnix-test-dialogs"));
    QLoggingCategory::setFilterRules(QStringLiteral("nocturnix.storage.debug=false"));

    // Failure counts from each qExec are OR-ed, so the exit status is nonzero when any class
    // failed. Each object sits in its own block and is destroyed before the next class runs.
    int status = 0;
    {
        TestDataDirAccess t;
        status |= QTest::qExec(&t, argc, argv);
    }
    {
        TestSetDataDirDlg t;
        status |= QTest::qExec(&t, argc, argv);
    }
    {
        TestSettingDlg t;
        status |= QTest::qExec(&t, argc, argv);
    }
    {
        TestStartDataDir t;
        status |= QTest::qExec(&t, argc, argv);
    }
    return status;
}
