/*
 * Tests the RecordDatabase singleton, the naming rules of DataDirectory and the recovery steps of
 * DatabaseRescue, each against a fresh SQLite file. init() opens DATA inside a new temporary
 * directory before each test and cleanup() closes it. Several tests close the singleton and open
 * their own named QSQLITE connections to the same file, to build old schemas, plant broken values
 * or damage the file, and then reopen it to see how RecordDatabase copes. The helpers device() and
 * record() build fully filled rows whose keys the tests rely on.
 */
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "appconfig.h"
#include "databaserescue.h"
#include "datadirectory.h"
#include "deviceinfo.h"
#include "oxidatacontroller.h"
#include "patientinfo.h"
#include "recorddatabase.h"
#include "recordingwriter.h"

namespace {

// Texts that would break SQL built by splicing, or escape a quoted value.
const QStringList hostile = {
    QStringLiteral("O'Brien"), QStringLiteral("back\\slash"), QStringLiteral("a; drop table tb_check"),
    QStringLiteral("x' or '1'='1"), QStringLiteral("-- comment"), QStringLiteral("Zoë 李")};

// Every field is filled, so a round trip can compare each one; the model name follows the serial,
// so two devices differ in that field too.
DeviceInfo device(const QString &sn, const QString &branch = QStringLiteral("2B010000"))
{
    DeviceInfo d;
    d.setSerialNumber(sn);
    d.setBranchCode(branch);
    d.setModelName(QStringLiteral("Model ") + sn);
    d.setSoftwareVersion(QStringLiteral("1.2.3"));
    d.setBootloaderVersion(QStringLiteral("0.9"));
    d.setFileVersion(QStringLiteral("3"));
    return d;
}

// flowid is the serial followed by the check time, so "SN1" and "20260301223000" give
// "SN120260301223000", the key later used for patients and cloud ids. drops4 is drops halved with
// integer division, so 7 gives 3.
CheckInfo record(const QString &sn, const QString &checkTime, int drops = 1)
{
    CheckInfo c;
    c.sn = sn;
    c.checktime = checkTime;
    c.flowid = sn + checkTime;
    c.duration = 28800;
    // Parsed with no time zone given, so startDateTime holds local time.
    c.startDateTime = QDateTime::fromString(checkTime, QStringLiteral("yyyyMMddhhmmss"));
    c.secPerPoint = 0.25f;
    c.spo2Max = 99;
    c.spo2Avg = 95;
    c.spo2Min = 84;
    c.hrMax = 88;
    c.hrAvg = 61;
    c.hrMin = 48;
    c.o2Score = 87;
    c.few90Duration = 120;
    c.drops3 = drops;
    c.drops4 = drops / 2;
    return c;
}

} // namespace

// Slots run in the order declared; each data function feeds rows to the slot of the same name.
class TestStorage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void createsDirectoryAndFile();
    void devicesRoundTrip();
    void recordsRoundTrip();
    void replacingARecordClearsWhatItDoesNotCarry();
    void patientsRoundTrip();
    void hostileTextsStayInTheirRow();
    void cloudIds();
    void tombstonesKeepDeletedRecordingsOut();
    void deletingAllRecordsOfADevice();
    void upgradesAnOldFileKeepingItsRows();
    void repairsRowsWithoutStart_data();
    void repairsRowsWithoutStart();
    void concurrentUseFromThreeThreads();
    void unsafeNames_data();
    void unsafeNames();
    void damagedFileIsKeptAndTheNightsComeBack_data();
    void damagedFileIsKeptAndTheNightsComeBack();

private:
    // One instance shared by every test, which is why init() and cleanup() open and close it for
    // each test.
    RecordDatabase &db() { return RecordDatabase::instance(); }
    QString columnsOf(const QString &table);

    // Reset in each init(), which deletes the previous directory along with its files.
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestStorage::init()
{
    m_dir.reset(new QTemporaryDir);
    // A new directory for every test, so no rows are carried from one test to the next.
    QVERIFY(db().openAt(m_dir->filePath("DATA")));
}

void TestStorage::cleanup()
{
    db().close();
}

QString TestStorage::columnsOf(const QString &table)
{
    // A second connection, named "inspect", to the same file, so the column order can be read
    // without going through RecordDatabase.
    QSqlDatabase check = QSqlDatabase::addDatabase("QSQLITE", "inspect");
    QStringList names;
    {
        check.setDatabaseName(m_dir->filePath("DATA/db_o2.db"));
        check.open();
        const QSqlRecord rec = check.record(table);
        for (int i = 0; i < rec.count(); ++i)
            names << rec.fieldName(i);
        check.close();
    }
    // The handle has to be released before removeDatabase(), or Qt warns that the connection is
    // still in use.
    check = QSqlDatabase();
    QSqlDatabase::removeDatabase("inspect");
    return names.join(',');
}

void TestStorage::createsDirectoryAndFile()
{
    QVERIFY(QFileInfo::exists(m_dir->filePath("DATA/db_o2.db")));
    QVERIFY(db().isOpen());
    // Exact order, which includes the four columns after drops_4.
    QCOMPARE(columnsOf("tb_check"),
             QString("flowid,checktime,sn,duration,startDateTime,SecPerPoint,o2_max,o2_avg,o2_min,hr_max,hr_avg,"
                     "hr_min,o2score,few90_duration,drops_3,drops_4,note,remarks,resourceID,deviceID"));
    QCOMPARE(columnsOf("tb_device"), QString("sn,devicename,branchcode,btlversion,appversion,fileversion,devicejson,deviceID"));
}

void TestStorage::devicesRoundTrip()
{
    DeviceInfo ring = device("RING01", "22010100");
    ring.setInformationText(R"({"SN":"RING01","BranchCode":"22010100"})");
    ring.setDeviceId("4711");
    QVERIFY(db().insertOrUpdateDevice(ring));
    QVERIFY(db().insertOrUpdateDevice(device("WRIST02")));

    const DeviceInfoPtr back = db().device("RING01");
    QVERIFY(back);
    QCOMPARE(back->serialNumber(), QString("RING01"));
    QCOMPARE(back->branchCode(), QString("22010100"));
    QCOMPARE(back->modelName(), ring.modelName());
    QCOMPARE(back->softwareVersion(), QString("1.2.3"));
    QCOMPARE(back->bootloaderVersion(), QString("0.9"));
    QCOMPARE(back->fileVersion(), QString("3"));
    QCOMPARE(back->deviceId(), QString("4711"));
    QCOMPARE(back->informationText(), ring.informationText());
    // An unknown serial gives a null pointer, not an empty device.
    QVERIFY(!db().device("nobody"));

    // Most recently written first; writing again moves a device to the top.
    QCOMPARE(db().deviceSerialList(), QStringList({"WRIST02", "RING01"}));
    // Writing RING01 again moves it ahead of WRIST02.
    QVERIFY(db().insertOrUpdateDevice(ring));
    QCOMPARE(db().deviceSerialList(), QStringList({"RING01", "WRIST02"}));
    // allDevices() is expected in name order, whatever order the devices were written in.
    QCOMPARE(db().allDevices().keys(), QStringList({"RING01", "WRIST02"}));

    QVERIFY(db().deleteDevice("WRIST02"));
    QCOMPARE(db().deviceSerialList(), QStringList({"RING01"}));
}

void TestStorage::recordsRoundTrip()
{
    QVERIFY(db().insertOrUpdateDevice(device("SN1", "2B010000")));
    CheckInfo night = record("SN1", "20260301223000", 7);
    // One third cannot be held exactly; QCOMPARE compares floats with a fuzzy comparison, so
    // 0.333333 matches.
    night.secPerPoint = 1.0f / 3;
    night.remarks = "snored";
    night.resourceID = "r-1";
    night.deviceID = "d-1";
    QVERIFY(db().insertRecord(night));
    QVERIFY(db().insertRecord(record("SN1", "20260302221500")));
    QVERIFY(db().insertRecord(record("SN1", "20260228230000")));

    // Newest check time first, although the three rows were inserted in a different order.
    QCOMPARE(db().recordList("SN1"), QStringList({"20260302221500", "20260301223000", "20260228230000"}));
    const CheckInfo back = db().record("SN1", "20260301223000");
    QCOMPARE(back.flowid, QString("SN120260301223000"));
    // The local wall time parsed by record() is expected back as the same wall time marked UTC.
    QCOMPARE(back.startDateTime, QDateTime(QDate(2026, 3, 1), QTime(22, 30), Qt::UTC));
    QCOMPARE(back.secPerPoint, float(0.333333));
    QCOMPARE(back.drops3, 7);
    QCOMPARE(back.o2Score, 87);
    QCOMPARE(back.remarks, QString("snored"));
    // record() is expected to leave the cloud ids empty, while allRecords() carries them, as the
    // loop below checks for r-1.
    QVERIFY(back.resourceID.isEmpty() && back.deviceID.isEmpty());
    QVERIFY(db().record("SN1", "20990101000000").flowid.isEmpty());

    const RecordMap all = db().allRecords();
    QCOMPARE(all.value("SN1").size(), 3);
    for (const CheckInfo &c : all.value("SN1")) {
        // Each row returned by allRecords() carries the branch code of its device row.
        QCOMPARE(c.branchCode, QString("2B010000"));
        if (c.checktime == "20260301223000")
            QCOMPARE(c.resourceID, QString("r-1"));
    }

    // The stored text form other programs read.
    QSqlQuery raw(QSqlDatabase::database(RecordDatabase::connectionName()));
    // typeof() shows how SQLite actually stored duration, not just how the value reads back.
    QVERIFY(raw.exec("select startDateTime, typeof(duration) from tb_check where flowid = 'SN120260301223000'"));
    QVERIFY(raw.next());
    QCOMPARE(raw.value(0).toString(), QString("2026-03-01 22:30:00.000"));
    QCOMPARE(raw.value(1).toString(), QString("integer"));
}

void TestStorage::replacingARecordClearsWhatItDoesNotCarry()
{
    QVERIFY(db().insertOrUpdateDevice(device("SN1")));
    CheckInfo first = record("SN1", "20260301223000");
    first.remarks = "keep?";
    first.resourceID = "r-9";
    QVERIFY(db().insertRecord(first));
    // Same flowid, so this insert replaces the whole row; fields the new record leaves empty are
    // cleared, not merged.
    QVERIFY(db().insertRecord(record("SN1", "20260301223000", 4)));
    const CheckInfo back = db().allRecords().value("SN1").value(0);
    QCOMPARE(back.drops3, 4);
    QVERIFY(back.remarks.isEmpty());
    QVERIFY(back.resourceID.isEmpty());
}

void TestStorage::patientsRoundTrip()
{
    PatientInfo p;
    p.setName("Ann O'Neil");
    p.setUserId("ID-7");
    p.setSex(1);
    p.setBirthday(QDate(1980, 5, 12));
    p.setHeight(172.5);
    p.setWeight(64.25);
    p.setPhysician("Dr. Lee");
    p.setRemarks("it's fine; really -- \\ ok");
    p.setUnit(1);
    // A patient can be saved by flowid even when no record with that flowid exists.
    QVERIFY(db().savePatientOfRecord("SN120260301223000", p));
    QVERIFY(db().saveSearchPatient(p));

    PatientInfo back;
    QVERIFY(db().patientOfRecord("SN120260301223000", back));
    QVERIFY(!back.isEmpty());
    QCOMPARE(back.name(), p.name());
    QCOMPARE(back.userId(), p.userId());
    QCOMPARE(back.sex(), 1);
    QCOMPARE(back.birthday(), QDate(1980, 5, 12));
    QCOMPARE(back.height(), 172.5);
    QCOMPARE(back.weight(), 64.25);
    QCOMPARE(back.physician(), p.physician());
    QCOMPARE(back.remarks(), p.remarks());
    QCOMPARE(back.unit(), 1);

    PatientInfo none;
    QVERIFY(!db().patientOfRecord("nothing", none));
    QVERIFY(none.isEmpty());

    PatientInfo found;
    // Search takes the name and a birthday written yyyy/MM/dd; one day off finds nothing.
    QVERIFY(db().searchPatient("Ann O'Neil", "1980/05/12", found));
    QCOMPARE(found.userId(), QString("ID-7"));
    QVERIFY(!db().searchPatient("Ann O'Neil", "1980/05/13", found));
    const PatientSearchList list = db().searchPatientList();
    QCOMPARE(list.size(), 1);
    QCOMPARE(list[0].name, QString("Ann O'Neil"));
    QCOMPARE(list[0].sex, 1);
    QCOMPARE(list[0].birthday, QString("1980/05/12"));

    QVERIFY(db().deletePatientOfRecord("SN120260301223000"));
    QVERIFY(!db().patientOfRecord("SN120260301223000", back));
}

void TestStorage::hostileTextsStayInTheirRow()
{
    // A control row that has to survive every hostile text unchanged; it is checked after the
    // loop.
    QVERIFY(db().insertRecord(record("PLAIN", "20260101220000")));
    for (const QString &text : hostile) {
        DeviceInfo d = device(text);
        d.setModelName(text);
        QVERIFY(db().insertOrUpdateDevice(d));
        // The device is expected back with its hostile serial and model name intact.
        QCOMPARE(db().device(text)->modelName(), text);

        CheckInfo c = record(text, "20260102220000");
        c.remarks = text;
        QVERIFY(db().insertRecord(c));
        QCOMPARE(db().recordList(text), QStringList({"20260102220000"}));
        QCOMPARE(db().record(text, "20260102220000").remarks, text);

        PatientInfo p;
        p.setName(text);
        p.setPhysician(text);
        p.setRemarks(text);
        QVERIFY(db().savePatientOfRecord(c.flowid, p));
        PatientInfo back;
        QVERIFY(db().patientOfRecord(c.flowid, back));
        QCOMPARE(back.name(), text);
        QCOMPARE(back.remarks(), text);

        // Only the record is deleted; the device rows remain, so six devices remain at the end.
        QVERIFY(db().deleteRecord(text, "20260102220000"));
        QVERIFY(db().recordList(text).isEmpty());
    }
    QCOMPARE(db().recordList("PLAIN"), QStringList({"20260101220000"}));
    // The PLAIN record has no device row, so the list holds exactly the hostile serials.
    QCOMPARE(db().deviceSerialList().size(), hostile.size());
}

void TestStorage::cloudIds()
{
    QVERIFY(db().insertOrUpdateDevice(device("SN1")));
    QVERIFY(db().insertRecord(record("SN1", "20260301223000")));
    // The cloud id comes first and the serial second; setRecordCloudId() likewise takes the id and
    // then the flowid.
    QVERIFY(db().setDeviceCloudId("77", "SN1"));
    QVERIFY(db().setRecordCloudId("1234567", "SN120260301223000"));
    QCOMPARE(db().device("SN1")->deviceId(), QString("77"));
    QCOMPARE(db().allRecords().value("SN1").value(0).resourceID, QString("1234567"));

    // Both calls clear the ids of every device and every record, not just those written above.
    QVERIFY(db().forgetDeviceCloudIds());
    QVERIFY(db().forgetRecordCloudIds());
    QVERIFY(db().device("SN1")->deviceId().isEmpty());
    QVERIFY(db().allRecords().value("SN1").value(0).resourceID.isEmpty());
}

void TestStorage::tombstonesKeepDeletedRecordingsOut()
{
    QVERIFY(db().insertOrUpdateDevice(device("SN1")));
    QVERIFY(db().insertRecord(record("SN1", "20260301223000")));
    QVERIFY(db().insertRecord(record("SN1", "20260302223000")));
    PatientInfo p;
    p.setName("Ann");
    QVERIFY(db().savePatientOfRecord("SN120260301223000", p));

    // Deleting leaves a tombstone, listed by deletedList(), and also removes the patient saved
    // under that flowid.
    QVERIFY(db().deleteRecord("SN1", "20260301223000"));
    QCOMPARE(db().recordList("SN1"), QStringList({"20260302223000"}));
    QCOMPARE(db().deletedList(), QStringList({"20260301223000"}));
    PatientInfo back;
    QVERIFY(!db().patientOfRecord("SN120260301223000", back));

    // However often the recorder offers it again, it stays out; a reopen changes nothing.
    for (int i = 0; i < 3; ++i)
        QVERIFY(!db().insertRecord(record("SN1", "20260301223000")));
    // Closing and reopening proves that the tombstone lives in the file, not just in memory.
    db().close();
    QVERIFY(db().openAt(m_dir->filePath("DATA")));
    QVERIFY(!db().insertRecord(record("SN1", "20260301223000")));
    QCOMPARE(db().recordList("SN1"), QStringList({"20260302223000"}));
}

void TestStorage::deletingAllRecordsOfADevice()
{
    for (const char *t : {"20260301223000", "20260302223000", "20260303223000"})
        QVERIFY(db().insertRecord(record("SN1", t)));
    QVERIFY(db().insertRecord(record("SN2", "20260301223000")));
    // An empty check time deletes every record of SN1 and leaves SN2 alone.
    QVERIFY(db().deleteRecord("SN1", QString()));
    QVERIFY(db().recordList("SN1").isEmpty());
    QCOMPARE(db().recordList("SN2").size(), 1);
    // Tombstones are listed newest first.
    QCOMPARE(db().deletedList(), QStringList({"20260303223000", "20260302223000", "20260301223000"}));
    QVERIFY(!db().insertRecord(record("SN1", "20260302223000")));
    // Tombstones belong to one serial, so SN2 may still take the same time that SN1 is refused.
    QVERIFY(db().insertRecord(record("SN2", "20260302223000")));
}

void TestStorage::upgradesAnOldFileKeepingItsRows()
{
    db().close();
    const QString dir = m_dir->filePath("OLD");
    QDir().mkpath(dir);
    {
        // Builds a file in the older schema: no note, remarks, resourceID or deviceID columns, and
        // the seventh column of tb_check named o2_high.
        QSqlDatabase old = QSqlDatabase::addDatabase("QSQLITE", "old");
        old.setDatabaseName(dir + "/db_o2.db");
        QVERIFY(old.open());
        QSqlQuery q(old);
        QVERIFY(q.exec("create table tb_device (sn varchar(20) primary key, devicename varchar(20), branchcode varchar(10),"
                       " btlversion varchar(10), appversion varchar(10), fileversion varchar(10), devicejson varchar(500))"));
        QVERIFY(q.exec("create table tb_check (flowid varchar(40) primary key, checktime varchar(14), sn varchar(20),"
                       " duration INTEGER, startDateTime DATETIME, SecPerPoint real, o2_high INTEGER, o2_avg INTEGER,"
                       " o2_min INTEGER, hr_max INTEGER, hr_avg INTEGER, hr_min INTEGER, o2score INTEGER,"
                       " few90_duration INTEGER, drops_3 INTEGER, drops_4 INTEGER)"));
        QVERIFY(q.exec("insert into tb_device values ('OLD1', 'Old Ring', '2B010000', '1', '2', '3', '')"));
        // Numbers go in as quoted text, as the older file could hold them; the reads below expect
        // integers back.
        QVERIFY(q.exec("insert into tb_check values ('OLD120250101220000', '20250101220000', 'OLD1', 3600,"
                       " '2025-01-01 22:00:00.000', '0.25', '98', '95', '90', '80', '60', '50', '255', '0', '2', '1')"));
        old.close();
    }
    // Removed only after the scope has ended, so the handle named old no longer exists.
    QSqlDatabase::removeDatabase("old");

    // Opening the old file has to upgrade the schema while keeping the existing rows.
    QVERIFY(db().openAt(dir));
    const CheckInfo kept = db().record("OLD1", "20250101220000");
    QCOMPARE(kept.duration, 3600);
    QCOMPARE(kept.drops3, 2);
    QCOMPARE(kept.spo2Max, 98);   // the seventh column as an earlier build named it, renamed back in place
    // Only the prefix is compared; the columns added during the upgrade follow it.
    QVERIFY(columnsOf("tb_check").startsWith("flowid,checktime,sn,duration,startDateTime,SecPerPoint,o2_max,o2_avg,"));
    QCOMPARE(kept.startDateTime, QDateTime(QDate(2025, 1, 1), QTime(22, 0), Qt::UTC));
    QCOMPARE(db().device("OLD1")->modelName(), QString("Old Ring"));
    CheckInfo fresh = record("OLD1", "20250102220000");
    fresh.remarks = "new column";
    // Writing to the added columns works on the upgraded file.
    QVERIFY(db().insertRecord(fresh));
    QCOMPARE(db().record("OLD1", "20250102220000").remarks, QString("new column"));
    QVERIFY(db().setDeviceCloudId("5", "OLD1"));
    QCOMPARE(db().device("OLD1")->deviceId(), QString("5"));
}

void TestStorage::repairsRowsWithoutStart_data()
{
    // The start as the file holds it; every one of these is repaired, and
    // rows with a readable start are not read at all.
    QTest::addColumn<QVariant>("storedStart");
    // A null QVariant of string type binds as SQL NULL.
    QTest::newRow("null") << QVariant(QVariant::String);
    QTest::newRow("not a date") << QVariant("soon");
    // A well-formed text naming a day that does not exist.
    QTest::newRow("no such day") << QVariant("2026-02-30 22:30:05.000");
    QTest::newRow("no such hour") << QVariant("2026-03-01 25:30:05.000");
}

void TestStorage::repairsRowsWithoutStart()
{
    QFETCH(QVariant, storedStart);
    QVERIFY(db().insertOrUpdateDevice(device("SN1")));
    CheckInfo broken = record("SN1", "20260301223000");
    // A zero in drops3 makes the repaired value easy to tell apart.
    broken.drops3 = 0;
    broken.remarks = "user mark";
    broken.resourceID = "r-5";
    QVERIFY(db().insertRecord(broken));
    CheckInfo missing = record("SN1", "20260302223000");
    // This second row has no start at all, and no recording file is ever written for it.
    missing.startDateTime = QDateTime();
    QVERIFY(db().insertRecord(missing));
    // Closed so the raw update below is the only connection writing to the file.
    db().close();
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "raw");
        raw.setDatabaseName(m_dir->filePath("DATA/db_o2.db"));
        QVERIFY(raw.open());
        QSqlQuery q(raw);
        // Only the first row gets the broken start taken from the data row.
        q.prepare("update tb_check set startDateTime = ? where checktime = '20260301223000'");
        q.addBindValue(storedStart);
        QVERIFY(q.exec());
        raw.close();
    }
    QSqlDatabase::removeDatabase("raw");
    // Reopening here happens before the recording file exists, so the broken row cannot be
    // repaired yet.
    QVERIFY(db().openAt(m_dir->filePath("DATA")));

    const QString path = m_dir->filePath("DATA/SN1/20260301223000");
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A recording with a summary; the test expects drops3 6 and o2Score 91 back, matching the
    // third and sixth arguments of summary().
    file.write(RecordingWriter::newFormat().kind(4).spo2({97, 96, 95}).summary(96, 95, 6, 2, 0, 91, 60).bytes());
    file.close();

    // Left for later, as the window opens it, the repair waits for its call.
    db().close();
    QVERIFY(db().openAt(m_dir->filePath("DATA"), RecordDatabase::Repair::Later));
    // With Repair::Later the row is still unrepaired until repairPending() is called.
    QCOMPARE(db().record("SN1", "20260301223000").drops3, 0);
    db().repairPending();
    CheckInfo repaired;
    for (const CheckInfo &c : db().allRecords().value("SN1"))
        if (c.checktime == "20260301223000")
            repaired = c;
    // The repaired start is expected from the recording file, not from the row's check time, which
    // names 1 March.
    QCOMPARE(repaired.startDateTime, QDateTime(QDate(2026, 3, 14), QTime(22, 30, 5), Qt::UTC));
    QCOMPARE(repaired.drops3, 6);
    QCOMPARE(repaired.o2Score, 91);
    // Fields the user or the cloud set survive the repair.
    QCOMPARE(repaired.resourceID, QString("r-5"));
    QCOMPARE(repaired.remarks, QString("user mark"));
    // No file to read: the row stays as it was, to be tried again.
    QVERIFY(!db().record("SN1", "20260302223000").startDateTime.isValid());
    QCOMPARE(db().record("SN1", "20260302223000").drops3, missing.drops3);
}

void TestStorage::concurrentUseFromThreeThreads()
{
    QVERIFY(db().insertOrUpdateDevice(device("T0")));
    QVERIFY(db().insertOrUpdateDevice(device("T1")));
    QVERIFY(db().insertOrUpdateDevice(device("T2")));
    // Atomic because all three threads increment it at once.
    std::atomic<int> failures{0};
    QVector<QThread *> threads;
    for (int t = 0; t < 3; ++t) {
        // t is captured by value; each thread writes only its own serial, so the counts per serial
        // are exact.
        threads << QThread::create([&, t] {
            const QString sn = QString("T%1").arg(t);
            for (int i = 0; i < 150; ++i) {
                // One row per hour: i of 0 gives 20260101000000 and i of 25 gives 20260102010000.
                const QString time = QDateTime(QDate(2026, 1, 1), QTime(0, 0)).addSecs(3600 * i).toString("yyyyMMddhhmmss");
                if (!db().insertRecord(record(sn, time)))
                    ++failures;
                // Every insert has to be visible straight away to the thread that made it, with i
                // + 1 rows in all.
                if (db().recordList(sn).size() != i + 1 || !db().device(sn))
                    ++failures;
                // Every 25th round also reads the whole table while the other threads keep
                // writing.
                if (i % 25 == 0 && db().allRecords().isEmpty())
                    ++failures;
            }
        });
        threads.last()->start();
    }
    for (QThread *thread : threads) {
        // Each thread is deleted only after wait() returns.
        thread->wait();
        delete thread;
    }
    QCOMPARE(failures.load(), 0);
    const RecordMap all = db().allRecords();
    for (int t = 0; t < 3; ++t)
        QCOMPARE(all.value(QString("T%1").arg(t)).size(), 150);
}

void TestStorage::unsafeNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    // Letters, digits and an underscore are allowed in a serial.
    QTest::newRow("serial number") << "PC60F_0012a" << true;
    QTest::newRow("check time") << "20260314223005" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("parent inside") << "a..b" << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("drive") << "C:" << false;
    // An embedded NUL character, which QString keeps.
    QTest::newRow("NUL") << QString("ab") + QChar(0) + "c" << false;
    QTest::newRow("newline") << "ab\ncd" << false;
    // The limit is 64 characters: 65 is refused and 64 is accepted.
    QTest::newRow("too long") << QString(65, 'x') << false;
    QTest::newRow("longest allowed") << QString(64, 'x') << true;
}

void TestStorage::unsafeNames()
{
    QFETCH(QString, name);
    QFETCH(bool, safe);
    QCOMPARE(DataDirectory::isSafeName(name), safe);
    const DataDirectory layout("/data");
    // Both paths built from an unsafe serial have to come back empty.
    QCOMPARE(layout.recordPath(name, "20260314223005").has_value(), safe);
    QCOMPARE(layout.deviceDir(name).has_value(), safe);
    // As a check time, only the valid time is accepted; even a name that is safe as a serial, such
    // as PC60F_0012a, is expected to be refused there.
    QVERIFY(!layout.recordPath("SN1", name).has_value() || name == "20260314223005");
}

void TestStorage::damagedFileIsKeptAndTheNightsComeBack_data()
{
    // How much of a good database file is left, or what stands in its place.
    QTest::addColumn<int>("keptBytes");
    QTest::addColumn<QByteArray>("replacement");
    // The first 6000 bytes of the real file are kept and the rest is cut.
    QTest::newRow("cut short") << 6000 << QByteArray();
    // 5000 copies of one byte in place of the file.
    QTest::newRow("random bytes") << 0 << QByteArray(5000, '\x5a');
    QTest::newRow("a text file") << 0 << QByteArray("these are not the nights you are looking for\n");
}

void TestStorage::damagedFileIsKeptAndTheNightsComeBack()
{
    QFETCH(int, keptBytes);
    QFETCH(QByteArray, replacement);
    const QString dir = m_dir->filePath("DATA");
    QVERIFY(db().insertOrUpdateDevice(device("SN1")));
    // Recording files exist only for these two SN1 nights; none of the SN2 rows has one.
    for (const char *time : {"20260301223000", "20260302223000"}) {
        QVERIFY(QDir().mkpath(dir + "/SN1"));
        QFile night(dir + "/SN1/" + time);
        QVERIFY(night.open(QIODevice::WriteOnly));
        night.write(RecordingWriter::newFormat().spo2({97, 96, 95}).bytes());
        night.close();
        QVERIFY(db().insertRecord(record("SN1", time)));
    }
    // Enough rows that the file spans several pages.
    for (int n = 0; n < 200; ++n)
        QVERIFY(db().insertRecord(record("SN2", QString("2025%1").arg(n, 10, 10, QLatin1Char('0')))));
    // The 200 SN2 check times are 2025 followed by n padded to ten digits, so n of 7 gives
    // 20250000000007; closing releases the file before it is damaged.
    db().close();
    const QString path = dir + "/db_o2.db";
    QFile file(path);
    // resize() keeps the first keptBytes bytes; otherwise the whole file is overwritten.
    if (replacement.isEmpty()) {
        QVERIFY(file.resize(keptBytes));
    } else {
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(replacement);
        file.close();
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray damaged = file.readAll();
    file.close();

    // Opening has to fail and report damage without writing anything to the file, as the byte
    // comparison below checks.
    QVERIFY(!db().openAt(dir));
    QVERIFY(db().isDamaged());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), damaged);   // not a byte changed
    file.close();

    // setAside() moves the file to a name beginning with the path and ".damaged-", keeping its
    // bytes, so that the next open starts a new file.
    const QString aside = DatabaseRescue::setAside(dir);
    QVERIFY(aside.startsWith(path + ".damaged-"));
    QFile kept(aside);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), damaged);
    QVERIFY(db().openAt(dir));
    QVERIFY(!db().isDamaged());
    // Only the two SN1 recordings on disk come back; the 200 SN2 rows had no files, so they stay
    // lost.
    QCOMPARE(DatabaseRescue::rebuildIndex(db()), 2);
    QCOMPARE(db().recordList("SN1"), QStringList({"20260302223000", "20260301223000"}));
    // Rebuilding from the recordings also brings back a row for their device.
    QVERIFY(db().device("SN1"));
    QVERIFY(db().record("SN1", "20260301223000").startDateTime.isValid());
}

int main(int argc, char *argv[])
{
    // HOME points to a temporary directory before QCoreApplication exists, and test mode sends
    // QStandardPaths to its test locations, so the tests never touch the user's real files.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    TestStorage t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_storage.moc"
