/*
 * Runs the import tool, whose path comes from the NOCTURNIX_TOOL macro, in a child process and
 * checks its results through the RecordDatabase singleton and the files it writes. initTestCase()
 * builds one demo data set that the demo tests read. importReportsEachFile() prepares a database
 * with RecordingStore, closes it, lets the tool import, and then reopens it to inspect the result.
 * The helpers build recordings with RecordingWriter, read a column's raw text through a separate
 * SQLite connection, and capture every file except the database.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include "deviceinfo.h"
#include "oxidatacontroller.h"
#include "patientinfo.h"
#include "recorddatabase.h"
#include "recordingstore.h"
#include "recordingwriter.h"
#include "test_import.h"

namespace {

// The serial number and branch code used for every import here.
const QString sn = QStringLiteral("SN0002");
const QString wrist = QStringLiteral("2B010000");

// The tests close this shared database before the tool works on the same directory and reopen it
// afterwards.
RecordDatabase &db()
{
    return RecordDatabase::instance();
}

// Creates missing parent directories. qFatal stops the run if the bytes cannot all be written.
QString writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QByteArray night()
{
    // Used for the new, stored and deleted files alike, so those kinds differ only in their file
    // names.
    return RecordingWriter::newFormat().spo2(spo2Runs({{96, 200}, {93, 3}, {96, 200}})).bytes();
}

// Started at 02:30 on the last Sunday of March, an hour Berlin (the zone
// the tests run in) skips.
QByteArray springNight()
{
    return RecordingWriter::newFormat()
        .start(QDateTime(QDate(2026, 3, 29), QTime(2, 30), Qt::UTC))
        .spo2(spo2Runs({{96, 200}, {93, 3}, {96, 200}}))
        .bytes();
}

// The start column's text as the file holds it, read past the program.
QString storedStartText(const QString &dataDir, const QString &checkTime)
{
    QString text;
    {
        // Uses its own connection name so that RecordDatabase's connection is not touched.
        QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "raw-start");
        raw.setDatabaseName(dataDir + "/db_o2.db");
        if (raw.open()) {
            QSqlQuery q(raw);
            q.prepare("select startDateTime from tb_check where checktime = ?");
            q.addBindValue(checkTime);
            // Returns empty text if the database cannot be opened, the query fails, or no row has
            // this checktime.
            if (q.exec() && q.next())
                text = q.value(0).toString();
        }
    }
    // raw and q are destroyed at the end of the inner scope. QSqlDatabase::removeDatabase() needs
    // that, because it warns while objects of the connection are still alive.
    QSqlDatabase::removeDatabase("raw-start");
    return text;
}

// Relative path -> bytes of every file under dir except the database.
QMap<QString, QByteArray> filesBelow(const QString &dir)
{
    // Keys are paths relative to dir, so two directories built the same way give equal maps.
    QMap<QString, QByteArray> files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Skips every name starting with db_o2.db, including SQLite side files that use it as a
        // prefix.
        if (QFileInfo(path).fileName().startsWith(QLatin1String("db_o2.db")))
            continue;
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        files.insert(QDir(dir).relativeFilePath(path), file.readAll());
    }
    return files;
}

} // namespace

void TestImportTool::initTestCase()
{
    // Runs once before all tests. The fixed --end value makes the demo data the same on any day.
    QVERIFY(m_dir.isValid());
    m_demoDir = m_dir.filePath(QStringLiteral("demo"));
    const Result r = tool({QStringLiteral("demo"), QStringLiteral("--data-dir"), m_demoDir, QStringLiteral("--end"),
                           QStringLiteral("2026-02-09")});
    QVERIFY2(r.exitCode == 0, r.err.constData());
}

TestImportTool::Result TestImportTool::tool(const QStringList &args)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The tool inherits the test's environment, apart from HOME.
    env.insert(QStringLiteral("HOME"), m_dir.path());  // the tool's application log stays in the scratch directory
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(NOCTURNIX_TOOL), args);
    // On timeout the default Result is returned, with -1 and no output. The QProcess destructor
    // then kills the process that is still running.
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

void TestImportTool::importReportsEachFile_data()
{
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<int>("exitCode");
    // Exit code 0 means every file was imported or skipped as stored or deleted. 1 means at least
    // one file is not a recording or is not named by its start time, while the other files are
    // still imported.
    QTest::newRow("a new night") << QStringList{"new"} << 0;
    QTest::newRow("stored and deleted nights are skipped on purpose")
        << QStringList{"new", "stored", "deleted"} << 0;
    QTest::newRow("a broken file fails the run, the rest is imported") << QStringList{"broken", "new"} << 1;
    QTest::newRow("a file not named by its start fails the run") << QStringList{"badly named"} << 1;
    QTest::newRow("a night starting in the hour the spring change skips") << QStringList{"spring"} << 0;
}

void TestImportTool::importReportsEachFile()
{
    QFETCH(QStringList, kinds);
    QFETCH(int, exitCode);
    // The data tag gives each row its own data directory and database.
    const QString dataDir = m_dir.filePath(QStringLiteral("import/") + QTest::currentDataTag());
    const QString sources = dataDir + QStringLiteral("-src/");

    // One night stored, one stored and deleted, before the tool runs.
    QVERIFY(db().openAt(dataDir));
    RecordingStore store(db());
    // These first copies are stored through the library. The tool later gets copies of the same
    // names in the again/ directory.
    QCOMPARE(store.importFile(sn, wrist, writeFile(sources + "20260301220000", night())),
             RecordingStore::StoreResult::Stored);
    QCOMPARE(store.importFile(sn, wrist, writeFile(sources + "20260302220000", night())),
             RecordingStore::StoreResult::Stored);
    // Storing and then deleting marks this night as deleted, so a later import must report Deleted
    // rather than store it again.
    QVERIFY(db().deleteRecord(sn, "20260302220000"));
    db().close();

    // Every file name is a start time in yyyyMMddhhmmss form, except night.bin.
    const QMap<QString, QPair<QString, QByteArray>> files = {
        {"new", {"20260303220000", night()}},
        {"stored", {"20260301220000", night()}},
        {"deleted", {"20260302220000", night()}},
        {"broken", {"20260304220000", QByteArray("not a recording at all")}},
        {"badly named", {"night.bin", night()}},
        {"spring", {"20260329023000", springNight()}},
    };
    // The skip reasons come from RecordingStore::text(), so the expected lines follow the store's
    // own wording.
    const QMap<QString, QString> lines = {
        {"new", ": imported"},
        {"stored", ": skipped: " + RecordingStore::text(RecordingStore::StoreResult::AlreadyStored)},
        {"deleted", ": skipped: " + RecordingStore::text(RecordingStore::StoreResult::Deleted)},
        {"broken", ": skipped: " + RecordingStore::text(RecordingStore::StoreResult::NotARecording)},
        {"badly named", ": skipped: " + RecordingStore::text(RecordingStore::StoreResult::NotACheckTime)},
        {"spring", ": imported"},
    };
    QStringList args = {"import", "--data-dir", dataDir, "--sn", sn, "--branch", wrist};
    QStringList expected;
    for (const QString &kind : kinds) {
        // Arguments and expected lines are built in the same order, because the tool prints one
        // line per file in argument order.
        const QString path = writeFile(sources + "again/" + files[kind].first, files[kind].second);
        args << path;
        expected << path + lines[kind];
    }

    const Result r = tool(args);

    QCOMPARE(r.exitCode, exitCode);
    // SkipEmptyParts removes the empty piece after the final newline.
    QCOMPARE(QString::fromUtf8(r.out).split('\n', Qt::SkipEmptyParts), expected);
    QVERIFY(db().openAt(dataDir));
    const QStringList stored = db().recordList(sn);
    // The new night is stored only when its row names it, the deleted night stays gone, and the
    // broken file is never stored.
    QCOMPARE(stored.contains("20260303220000"), kinds.contains("new"));
    QVERIFY(!stored.contains("20260302220000"));
    QVERIFY(!stored.contains("20260304220000"));
    if (kinds.contains("spring")) {
        QCOMPARE(db().record(sn, "20260329023000").startDateTime.toString("yyyy-MM-dd hh:mm:ss"),
                 QString("2026-03-29 02:30:00"));
        // Both the parsed start and the raw column text keep 02:30. That is the hour in the file
        // name, and the skipped hour does not move it.
        QCOMPARE(storedStartText(dataDir, "20260329023000"), QString("2026-03-29 02:30:00.000"));
    }
    db().close();
}

void TestImportTool::wrongUsage_data()
{
    // The path must never come into being: each row either names it or fails before any directory
    // is used.
    const QString dir = m_dir.filePath(QStringLiteral("unused"));
    QTest::addColumn<QStringList>("args");
    QTest::newRow("import without anything") << QStringList{"import"};
    QTest::newRow("import without files") << QStringList{"import", "--data-dir", dir, "--sn", sn, "--branch", wrist};
    QTest::newRow("import without a data directory") << QStringList{"import", "--sn", sn, "--branch", wrist, "f"};
    QTest::newRow("import without a serial number") << QStringList{"import", "--data-dir", dir, "--branch", wrist, "f"};
    QTest::newRow("import with an option lacking its value") << QStringList{"import", "f", "--data-dir"};
    QTest::newRow("import with an unknown option")
        << QStringList{"import", "--data-dir", dir, "--sn", sn, "--branch", wrist, "--force", "f"};
    QTest::newRow("demo without a data directory") << QStringList{"demo"};
    QTest::newRow("demo with two directories") << QStringList{"demo", "--data-dir", dir, dir};
}

void TestImportTool::wrongUsage()
{
    QFETCH(QStringList, args);
    const Result r = tool(args);
    // Every wrong call must exit with 2 and print its usage to standard error.
    QCOMPARE(r.exitCode, 2);
    QVERIFY(r.err.contains("usage:"));
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("unused"))));
}

void TestImportTool::helpListsImportAndDemo()
{
    const Result r = tool({"--help"});
    QCOMPARE(r.exitCode, 0);
    // Help goes to standard output with exit code 0, and it names both commands with their
    // options.
    QVERIFY(r.out.contains("import --data-dir DIR [--database URI] --sn SN --branch CODE FILE..."));
    QVERIFY(r.out.contains("demo --data-dir DIR"));
}

void TestImportTool::demoBuildsThreeRecorders()
{
    QVERIFY(db().openAt(m_demoDir));
    // The file formats expected for each branch code's nights.
    const QMap<QString, QSet<int>> fileTypes = {
        {"22010100", {OxiDataController::OldFormat}},
        {"2B010000", {OxiDataController::OldFormat, OxiDataController::NewWithSummary, OxiDataController::NewFormat}},
        {"27010005", {OxiDataController::NewFormat}},
    };
    const DeviceMap devices = db().allDevices();
    QSet<QString> branches;
    for (const DeviceInfoPtr &device : devices)
        branches << device->branchCode();
    QCOMPARE(branches, QSet<QString>({"22010100", "2B010000", "27010005"}));

    for (const DeviceInfoPtr &device : devices) {
        const QString branch = device->branchCode();
        QVERIFY2(!device->modelName().isEmpty() && !device->softwareVersion().isEmpty(), qPrintable(branch));
        const QStringList nights = db().recordList(device->serialNumber());
        // Between 20 and 60 nights, spread over at least 60 days.
        QVERIFY2(nights.size() >= 20 && nights.size() <= 60, qPrintable(branch));
        // recordList() is read as newest first: first() gives the latest night and last() the
        // earliest.
        const QDate last = QDate::fromString(nights.first().left(8), "yyyyMMdd");
        const QDate first = QDate::fromString(nights.last().left(8), "yyyyMMdd");
        QVERIFY2(first.daysTo(last) >= 60, qPrintable(branch));

        QSet<int> types;
        int withDrops = 0, withPatient = 0, withReminder = 0, withMotion = 0;
        for (const QString &checkTime : nights) {
            const CheckInfo row = db().record(device->serialNumber(), checkTime);
            OxiDataController parsed;
            QVERIFY(parsed.parseFile(m_demoDir + "/" + device->serialNumber() + "/" + checkTime, branch));
            // Each night's checktime is its start time in the file-name format.
            QCOMPARE(row.startDateTime.toString("yyyyMMddhhmmss"), checkTime);
            types << parsed.fileType;
            // Each bool adds 0 or 1 to its counter.
            withDrops += row.drops3 > 0;
            PatientInfo patient;
            withPatient += db().patientOfRecord(row.flowid, patient);
            bool reminder = false, motion = false;
            for (const OxiPoint &p : qAsConst(parsed.points)) {
                reminder = reminder || p.flags != 0;
                motion = motion || p.motion > 10;
            }
            withReminder += reminder;
            withMotion += motion;
            if (branch == "27010005") {
                QCOMPARE(row.spo2Max, -1);  // the monitor measures no SpO2
                QVERIFY(row.hrAvg > 90 && row.hrAvg < 160);
            } else {
                QVERIFY(row.spo2Avg >= 90 && row.spo2Avg <= 99);
                QVERIFY(row.spo2Min < row.spo2Avg);
            }
        }
        QCOMPARE(types, fileTypes.value(branch));
        // More than half the nights show drops, except on the branch that records no SpO2.
        if (branch != "27010005")
            QVERIFY2(withDrops > nights.size() / 2, qPrintable(branch));
        // Some nights have a patient and some do not.
        QVERIFY2(withPatient > 0 && withPatient < nights.size(), qPrintable(branch));
        // Every night has motion above 10 somewhere, and at least one night has a flagged point.
        QVERIFY2(withReminder > 0 && withMotion == nights.size(), qPrintable(branch));
    }
    // Three patients in all across the demo data.
    QCOMPARE(db().searchPatientList().size(), 3);
    db().close();
}

void TestImportTool::demoIsRepeatable()
{
    const QString again = m_dir.filePath(QStringLiteral("demo-again"));
    // A second demo into a new directory with the same end day must give byte-identical files.
    QCOMPARE(tool({"demo", "--data-dir", again, "--end", "2026-02-09"}).exitCode, 0);
    const QMap<QString, QByteArray> files = filesBelow(m_demoDir);
    QVERIFY(files.size() >= 60);
    QVERIFY(files == filesBelow(again));

    // A second run on the same directory finds every night stored.
    const Result r = tool({"demo", "--data-dir", m_demoDir, "--end", "2026-02-09"});
    QCOMPARE(r.exitCode, 0);
    // One line per recorder reports that no night was stored, and the files stay unchanged.
    QCOMPARE(r.out.count(" 0 nights stored"), 3);
    QVERIFY(files == filesBelow(m_demoDir));
}

void TestImportTool::demoEndsTodayByDefault()
{
    const QString fresh = m_dir.filePath(QStringLiteral("demo-today"));
    // Taken before the run, so a midnight that passes during the run still fits the range below.
    const QDate before = QDate::currentDate();
    QCOMPARE(tool({"demo", "--data-dir", fresh}).exitCode, 0);
    QDate newest;
    for (const QString &name : filesBelow(fresh).keys()) {
        // Names that do not start with a date give an invalid QDate and are ignored.
        const QDate start = QDate::fromString(QFileInfo(name).fileName().left(8), QStringLiteral("yyyyMMdd"));
        if (start.isValid() && (!newest.isValid() || start > newest))
            newest = start;
    }
    // The last night starts on the evening before the end day, or just after midnight.
    QVERIFY2(newest >= before.addDays(-1) && newest <= QDate::currentDate(), qPrintable(newest.toString(Qt::ISODate)));
}
