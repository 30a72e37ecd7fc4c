/*
 * Runs the command-line tool as a child process against a preloaded library whose recorder
 * behaviour is set by NOCTURNIX_SIM_* environment pairs. Each test writes recordings with
 * RecordingWriter into a folder that the library serves and runs the tool through tool(). It then
 * checks the exit code, the last line of output and the files stored under the serial-number
 * folder of the data directory. Data rows repeat the checks for legacy and current framing.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "recordingwriter.h"

class TestDownloadTool : public QObject
{
    Q_OBJECT

private:
    // One temporary HOME for every run made by this test object, so anything the tool keeps under
    // HOME carries over from run to run.
    QTemporaryDir m_home;

    // What one tool run produced; both streams are trimmed, so a one-line output compares exactly
    // against a literal.
    struct Run
    {
        int exitCode;
        QString out;
        QString err;
    };

    // Builds the child's environment from the system one, overrides HOME and the preload, and
    // applies the row's pairs last so they win. A run still going after 60 s yields exit code -1
    // with empty streams.
    Run tool(const QStringList &args, const QStringList &simulator)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", m_home.path());
        env.insert("LD_PRELOAD", SIMHID);
        // A sanitizer build insists on coming first; the preloaded stand-in is harmless.
        env.insert("ASAN_OPTIONS", "verify_asan_link_order=0:detect_leaks=0");
        // Each pair splits at its first '='. For example "NOCTURNIX_SIM_FILES=/tmp/a=b" gives the
        // name NOCTURNIX_SIM_FILES and the value "/tmp/a=b". A repeated name keeps the later
        // value.
        for (const QString &pair : simulator)
            env.insert(pair.section('=', 0, 0), pair.section('=', 1));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(NOCTURNIX_TOOL, args);
        if (!p.waitForFinished(60000))
            return {-1, QString(), QString()};
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()).trimmed(),
                QString::fromUtf8(p.readAllStandardError()).trimmed()};
    }

private slots:
    void downloadsThenFindsNothingNew_data();
    void downloadsThenFindsNothingNew();
    void nightNotHandedOverFailsTheRun_data();
    void nightNotHandedOverFailsTheRun();
    void setTime_data();
    void setTime();
    void pingNamesTheMissingPermission();
};

void TestDownloadTool::downloadsThenFindsNothingNew_data()
{
    QTest::addColumn<QStringList>("simulator");
    QTest::newRow("current framing, encrypted") << QStringList{"NOCTURNIX_SIM_AES=1", "NOCTURNIX_SIM_BRANCH=2D010001"};
    QTest::newRow("legacy framing") << QStringList{"NOCTURNIX_SIM_FRAMING=1"};
}

void TestDownloadTool::downloadsThenFindsNothingNew()
{
    QFETCH(QStringList, simulator);
    QTemporaryDir nights;
    QTemporaryDir data;
    // The names are start times in yyyyMMddhhmmss form; each is parsed back to stamp its own
    // recording.
    const QStringList names{"20260314220000", "20260315221500"};
    QMap<QString, QByteArray> bytes;
    for (const QString &name : names) {
        const QDateTime start = QDateTime::fromString(name, "yyyyMMddhhmmss");
        // 400 samples at 95, kept so that the copy stored by the tool can be compared byte for
        // byte.
        bytes[name] = RecordingWriter::oldFormat().start(start).spo2(QVector<int>(400, 95)).bytes();
        QFile f(nights.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes[name]) == bytes[name].size());
    }
    // Appended after the row's own pairs: the served folder and the serial number that names the
    // output folder.
    simulator << "NOCTURNIX_SIM_FILES=" + nights.path() << "NOCTURNIX_SIM_SN=TOOL0001";

    // Progress comes first; the outcome is the last line.
    const Run first = tool({"download", "--data-dir", data.path()}, simulator);
    QCOMPARE(first.out.section('\n', -1), QString("All file downloaded."));
    QCOMPARE(first.exitCode, 0);
    for (const QString &name : names) {
        // Each night must land under the serial folder with its original name and identical bytes.
        QFile f(data.filePath("TOOL0001/" + name));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes[name]);
    }
    // A second run on the same data directory finds both nights already stored and ends with "No
    // data." and exit code 5.
    const Run second = tool({"download", "--data-dir", data.path()}, simulator);
    QCOMPARE(second.out, QString("No data."));
    QCOMPARE(second.exitCode, 5);
    // `simulator <<` changes the list in place and passes it on, so the unplugged run keeps every
    // earlier pair.
    const Run unplugged = tool({"download", "--data-dir", data.path()}, simulator << "NOCTURNIX_SIM_UNPLUGGED=1");
    QCOMPARE(unplugged.exitCode, 4);
}

void TestDownloadTool::nightNotHandedOverFailsTheRun_data()
{
    QTest::addColumn<QStringList>("simulator");
    QTest::newRow("current framing") << QStringList{"NOCTURNIX_SIM_BRANCH=2D010001"};
    QTest::newRow("legacy framing") << QStringList{"NOCTURNIX_SIM_FRAMING=1"};
}

void TestDownloadTool::nightNotHandedOverFailsTheRun()
{
    QFETCH(QStringList, simulator);
    QTemporaryDir nights;
    QTemporaryDir data;
    const QString present = "20260314220000";
    const QString missing = "20260315221500";
    QFile f(nights.filePath(present));
    const QByteArray bytes = RecordingWriter::oldFormat()
                                 .start(QDateTime::fromString(present, "yyyyMMddhhmmss"))
                                 .spo2(QVector<int>(400, 95))
                                 .bytes();
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    f.close();
    // The listing names both nights with the missing one first, while only the present one exists
    // in the served folder.
    simulator << "NOCTURNIX_SIM_FILES=" + nights.path() << "NOCTURNIX_SIM_SN=TOOL0002"
              << "NOCTURNIX_SIM_LISTED=" + missing + "," + present;

    const Run run = tool({"download", "--data-dir", data.path()}, simulator);
    // Exit code 9, yet the night that was handed over is still stored. Only the error stream names
    // the missing night.
    QCOMPARE(run.exitCode, 9);
    QVERIFY2(run.out.contains("stored TOOL0002/" + present), qPrintable(run.out));
    QCOMPARE(run.out.section('\n', -1), QString("Can not get file information."));
    QVERIFY2(run.err.contains(missing) && !run.err.contains(present), qPrintable(run.err));
    QVERIFY(QFileInfo::exists(data.filePath("TOOL0002/" + present)));
}

void TestDownloadTool::pingNamesTheMissingPermission()
{
    // A locked recorder must give exit code 11 and point at the rules file instead of printing the
    // generic connect failure.
    const Run locked = tool({"ping"}, {"NOCTURNIX_SIM_LOCKED=1"});
    QCOMPARE(locked.exitCode, 11);
    QVERIFY2(locked.out.contains("70-nocturnix.rules"), qPrintable(locked.out));
    QVERIFY(!locked.out.contains("Can not connect"));
    const Run absent = tool({"ping"}, {"NOCTURNIX_SIM_UNPLUGGED=1"});
    QCOMPARE(absent.exitCode, 4);
    QCOMPARE(absent.out, QString("Can not connect to device."));
}

void TestDownloadTool::setTime_data()
{
    QTest::addColumn<QStringList>("simulator");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("legacy") << QStringList{"NOCTURNIX_SIM_FRAMING=1"} << 0;
    QTest::newRow("current") << QStringList{} << 0;
    // The exit codes match those of download and ping: 4 when nothing is plugged in, 11 when
    // access is closed.
    QTest::newRow("no recorder") << QStringList{"NOCTURNIX_SIM_UNPLUGGED=1"} << 4;
    QTest::newRow("recorder closed to this user") << QStringList{"NOCTURNIX_SIM_LOCKED=1"} << 11;
}

void TestDownloadTool::setTime()
{
    QFETCH(QStringList, simulator);
    QFETCH(int, exitCode);
    QCOMPARE(tool({"set-time"}, simulator).exitCode, exitCode);
}

QTEST_GUILESS_MAIN(TestDownloadTool)
#include "test_downloadtool.moc"
