/*
 * Runs the nocturnix-tool executable against the fake cloud service and checks, for each data row,
 * its exit code, what it prints and whether the night ends up on disk. Each row builds a fresh
 * CloudFixture holding one device and one recorded night, and can make one path fail with HTTP
 * 500. It then starts the tool on a directory that does not exist yet and waits for the process to
 * end before reading both output streams and the restored file.
 */
#include "test_synctool.h"

#include <QDir>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "cloudfixture.h"
#include "recordingwriter.h"

using Fault = FakeCloudServer::Fault;
// Makes the fault enum usable as a QVariant type.
Q_DECLARE_METATYPE(FakeCloudServer::Fault)

void TestSyncTool::exitsByOutcome_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("faultPath");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("printed");  // on standard output after a success, else on standard error
    QTest::newRow("restore onto a new PC") << CloudFixture::password << "" << 0 << "records downloading 1/1";
    QTest::newRow("wrong password") << "guess" << "" << 3 << "login failed (802): wrong password";
    // The fault count of -1 makes the list path fail on every call, so the tool can never fetch
    // the records and exits with 1.
    QTest::newRow("record list broken") << CloudFixture::password << "/v1/oxygen/list" << 1 << "synchronisation failed";
}

void TestSyncTool::exitsByOutcome()
{
    QFETCH(QString, password);
    QFETCH(QString, faultPath);
    QFETCH(int, exitCode);
    QFETCH(QString, printed);
    CloudFixture cloud;
    cloud.server.addDevice(CloudFixture::userId, {{"id", 5}, {"deviceSn", "OM2B01007733"}, {"branchCode", "2B010000"}});
    const QByteArray night = RecordingWriter::newFormat()
                                 .spo2(QVector<int>(900, 95))
                                 .start(QDateTime(QDate(2024, 3, 1), QTime(22, 0)))
                                 .bytes();
    cloud.server.addRecord(CloudFixture::userId,
                           {{"deviceSn", "OM2B01007733"}, {"measureTime", "2024-03-01 22:00:00"}, {"remark", "ok"}}, night);
    if (!faultPath.isEmpty())
        cloud.server.addFault(faultPath, Fault::Http500, -1);

    QTemporaryDir dir;
    // A subdirectory that is not created here, with a space in its name, so a successful run must
    // make the data directory itself and handle spaces in the path.
    const QString data = dir.filePath("new pc");
    QProcess tool;
    tool.start(NOCTURNIX_TOOL, {"sync", "--data-dir", data, "--user", CloudFixture::email, "--password", password,
                                "--api-url", cloud.server.apiUrl()});
    QVERIFY(tool.waitForStarted());
    // Polls with the event loop running for up to 30 s instead of blocking, so the in-process fake
    // server can keep answering the tool's requests.
    QTRY_COMPARE_WITH_TIMEOUT(tool.state(), QProcess::NotRunning, 30000);
    const QString outText = QString::fromUtf8(tool.readAllStandardOutput());
    const QString errText = QString::fromUtf8(tool.readAllStandardError());
    QVERIFY2((exitCode == 0 ? outText : errText).contains(printed), qPrintable(outText + errText));
    // Standard error must be empty exactly when the run succeeds.
    QCOMPARE(errText.isEmpty(), exitCode == 0);
    QCOMPARE(tool.exitCode(), exitCode);
    // The night is stored under its serial and its start written as digits; the file must hold the
    // uploaded bytes after a success, and after any failure it must be absent or different.
    QFile stored(data + "/OM2B01007733/20240301220000");
    QCOMPARE(stored.open(QIODevice::ReadOnly) && stored.readAll() == night, exitCode == 0);
}
