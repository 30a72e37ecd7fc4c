/*
 * Runs the patient UI test classes one after another inside a single QApplication, with settings
 * and data under a temporary home. Each test object is destroyed before the next starts.
 */
#include <QApplication>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "test_patientui.h"

int main(int argc, char *argv[])
{
    // Test mode puts settings and data under the scratch home, never the user's.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("nocturnix-test-patientui"));
    QLoggingCategory::setFilterRules(QStringLiteral("nocturnix.storage.debug=false"));

    int status = 0;
    {
        TestEditDialog t;
        // OR-ing the results keeps the exit status non-zero when either class reports failures.
        status |= QTest::qExec(&t, argc, argv);
    }
    {
        TestRemarksInputDialog t;
        status |= QTest::qExec(&t, argc, argv);
    }
    return status;
}
