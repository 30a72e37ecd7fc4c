/*
 * Tests RecordingStore's imports against a RecordDatabase opened in a new temporary directory for
 * each test. init opens the database under DATA in that directory and cleanup closes it, so every
 * test starts with no device, row, tombstone or stored file. Source recordings are built with
 * RecordingWriter and written by source() under src beside DATA. Each test compares the
 * StoreResult of importFile or registerDownloaded with the files and rows left afterwards. The
 * refusal tests use snapshot() to prove that nothing outside the database's own files changed.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

#include "deviceinfo.h"
#include "oxidatacontroller.h"
#include "patientinfo.h"
#include "recorddatabase.h"
#include "recordingstore.h"
#include "recordingwriter.h"
#include "test_import.h"

using StoreResult = RecordingStore::StoreResult;
// Registers StoreResult as a meta-type so it can be a QTest data column, fetched with QFETCH and
// compared by QCOMPARE.
Q_DECLARE_METATYPE(StoreResult)

namespace {

// Serial that every test imports under; the stored night's folder is named after it.
const QString sn = QStringLiteral("SN0001");
// Fourteen-digit name of the source files, which importFile takes as the night's check time.
// Stored nights are kept under this name and the flowid is sn followed by it.
const QString checkTime = QStringLiteral("20260314223005");
// Branch code given with most imports; refusesAnotherBranchCode pairs it with a different stored
// one.
const QString wrist = QStringLiteral("2B010000");

RecordDatabase &db()
{
    // The database is a singleton, so init and cleanup must open and close it around each test.
    return RecordDatabase::instance();
}

// Twenty minutes at 4 s with a short dip.
QByteArray night()
{
    // spo2Runs takes value and count pairs: 150 samples at 97, six dipping samples, then 150 more
    // at 97, 306 in all. Each call builds the same bytes, so tests compare a stored file with a
    // fresh night().
    return RecordingWriter::newFormat().spo2(spo2Runs({{97, 150}, {95, 2}, {93, 2}, {93, 2}, {97, 150}})).bytes();
}

QByteArray readAll(const QString &path)
{
    // An empty array when the file cannot be opened, so a missing file never equals non-empty
    // expected content.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // Creates the parent folders first; the result is true only when every byte was written.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

DeviceInfo storedDevice(const QString &branch)
{
    // A fully filled device row for sn with the given branch code. Tests seed it before an import
    // to see which fields the import keeps and whether the branch code is accepted.
    DeviceInfo d;
    d.setSerialNumber(sn);
    d.setBranchCode(branch);
    d.setModelName(QStringLiteral("Bedside unit"));
    d.setSoftwareVersion(QStringLiteral("3.0.1"));
    d.setBootloaderVersion(QStringLiteral("1.1"));
    d.setFileVersion(QStringLiteral("3"));
    d.setDeviceId(QStringLiteral("cloud-77"));
    return d;
}

} // namespace

void TestRecordingStore::init()
{
    // A new scratch directory per test, so no file or database from one test reaches the next.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    QVERIFY(db().openAt(dataDir()));
}

void TestRecordingStore::cleanup()
{
    // Closing lets the next init open the singleton at that test's own scratch directory.
    db().close();
}

QString TestRecordingStore::dataDir() const
{
    return m_dir->filePath(QStringLiteral("DATA"));
}

QString TestRecordingStore::recordPath(const QString &serial, const QString &time) const
{
    // A stored night lives at DATA/<serial>/<check time>, with no extension.
    return dataDir() + QLatin1Char('/') + serial + QLatin1Char('/') + time;
}

// Source files live beside the data directory, never in it.
QString TestRecordingStore::source(const QString &name, const QByteArray &bytes)
{
    // A failed write is fatal, because callers pass the returned path on without checking it.
    const QString path = m_dir->filePath(QStringLiteral("src/") + name);
    if (!writeFile(path, bytes))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Every path below the scratch directory except the database's own files.
QStringList TestRecordingStore::snapshot() const
{
    QStringList paths;
    // Hidden entries are listed too, so a leftover temporary file from a copy would show up.
    QDirIterator it(m_dir->path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The database file and any file whose name starts with it change on every query, so they
        // are left out.
        if (!QFileInfo(path).fileName().startsWith(QLatin1String("db_o2.db")))
            paths << path;
    }
    // Sorted so that two snapshots compare equal whatever order the directory is walked in.
    paths.sort();
    return paths;
}

void TestRecordingStore::importStoresFileAndRows_data()
{
    // Five file layouts the store must accept, each with the branch code it is given and the model
    // name the new device row is then expected to carry.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("branch");
    QTest::addColumn<QString>("model");

    QTest::newRow("new format without summary") << night() << wrist << "Pelsin O2 Peak";
    QTest::newRow("new format with summary")
        << RecordingWriter::newFormat().kind(4).spo2(QVector<int>(300, 96)).summary(96, 91, 4, 2, 30, 88, 61).bytes()
        << "2B010002" << "Pelsin O2 Peak Plus";
    // Interval 2 and a first sample value of zero throughout: a pulse-only night still counts as a
    // recording.
    QTest::newRow("pulse-only, zero marks no SpO2")
        << RecordingWriter::newFormat().kind(7).interval(2).samples(QVector<RawSample>(500, {0, 121, 3})).bytes()
        << "27010005" << "Lullen S1";
    QTest::newRow("old three-byte ring")
        << RecordingWriter::oldFormat().threeByte().samples(QVector<RawSample>(400, {95, 58, 0x81})).bytes()
        << "22010100" << "Pelsin O2 Ultra";
    QTest::newRow("old five-byte") << RecordingWriter::oldFormat().spo2(QVector<int>(400, 94)).bytes() << wrist
                                   << "Pelsin O2 Peak";
}

void TestRecordingStore::importStoresFileAndRows()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, branch);
    QFETCH(QString, model);
    // The source is named by the check time, which is where importFile takes the night's key from.
    const QString from = source(checkTime, bytes);

    QCOMPARE(RecordingStore(db()).importFile(sn, branch, from), StoreResult::Stored);

    // The stored copy matches byte for byte and the source stays in place, so an import copies and
    // does not move.
    QCOMPARE(readAll(recordPath(sn, checkTime)), bytes);
    QCOMPARE(readAll(from), bytes);
    // The copy went through a temporary file that must not stay behind.
    QCOMPARE(QDir(dataDir() + "/" + sn).entryList(QDir::Files | QDir::Hidden), QStringList{checkTime});

    // The row is checked against a separate parse of the same bytes, so its fields must come from
    // the parser and not from defaults.
    OxiDataController parsed;
    QVERIFY(parsed.parseBytes(bytes, branch, from));
    const CheckInfo row = db().record(sn, checkTime);
    // The flowid is the serial followed by the check time.
    QCOMPARE(row.flowid, sn + checkTime);
    QCOMPARE(row.startDateTime, parsed.startDateTime);
    QCOMPARE(row.duration, parsed.duration);
    QCOMPARE(row.spo2Avg, parsed.spo2Avg);
    QCOMPARE(row.hrAvg, parsed.pulseAvg);
    QCOMPARE(row.drops3, parsed.drops3);

    // A new recorder gets a device row with the given branch code and the model name that belongs
    // to it.
    const DeviceInfoPtr device = db().device(sn);
    QVERIFY(device);
    QCOMPARE(device->branchCode(), branch);
    QCOMPARE(device->modelName(), model);
}

void TestRecordingStore::storedNightIsLeftAlone()
{
    // The same store serves both imports. The second carries other content (900 samples at 91)
    // under the same serial and check time.
    RecordingStore store(db());
    QCOMPARE(store.importFile(sn, wrist, source(checkTime, night())), StoreResult::Stored);
    PatientInfo patient;
    patient.setName(QStringLiteral("Kept"));
    // A patient tied to the row shows whether the second import touches what hangs off the stored
    // night.
    QVERIFY(db().savePatientOfRecord(sn + checkTime, patient));
    const CheckInfo before = db().record(sn, checkTime);

    const QByteArray other = RecordingWriter::newFormat().spo2(QVector<int>(900, 91)).bytes();
    // AlreadyStored leaves the stored night exactly as it was: the file, the row's duration and
    // the patient are all kept.
    QCOMPARE(store.importFile(sn, wrist, source(checkTime, other)), StoreResult::AlreadyStored);

    QCOMPARE(readAll(recordPath(sn, checkTime)), night());
    QCOMPARE(db().record(sn, checkTime).duration, before.duration);
    PatientInfo kept;
    QVERIFY(db().patientOfRecord(sn + checkTime, kept));
    QCOMPARE(kept.name(), QStringLiteral("Kept"));
}

void TestRecordingStore::deletedNightStaysDeleted_data()
{
    // Two ways a night can be deleted: after a real import, or by a tombstone alone that has no
    // file or row behind it.
    QTest::addColumn<bool>("importFirst");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("deleted after import") << true << night();
    // Refused before the file is read: it may well be unreadable.
    QTest::newRow("tombstone only, unreadable source") << false << QByteArray("not a recording");
}

void TestRecordingStore::deletedNightStaysDeleted()
{
    // Both ways leave a tombstone for the flowid. The tombstone alone must turn every later import
    // away.
    QFETCH(bool, importFirst);
    QFETCH(QByteArray, bytes);
    RecordingStore store(db());
    if (importFirst) {
        QCOMPARE(store.importFile(sn, wrist, source(checkTime, night())), StoreResult::Stored);
        // What deleting in the record tree does: rows and tombstone, then the file.
        QVERIFY(db().deleteRecord(sn, checkTime));
        QVERIFY(QFile::remove(recordPath(sn, checkTime)));
    } else {
        QVERIFY(db().addTombstone(sn + checkTime, checkTime, sn));
    }

    const QString from = source(checkTime, bytes);
    // Three attempts show the refusal holds on repeat and writes no file or row between attempts.
    for (int attempt = 0; attempt < 3; ++attempt)
        QCOMPARE(store.importFile(sn, wrist, from), StoreResult::Deleted);

    QVERIFY(db().recordList(sn).isEmpty());
    QVERIFY(!QFileInfo::exists(recordPath(sn, checkTime)));
}

void TestRecordingStore::refusesUnsafeNames_data()
{
    // Serials that could name a path outside DATA, or that are empty or hold a control character,
    // give UnsafeName. File names that are not fourteen digits of a valid date and time give
    // NotACheckTime.
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<StoreResult>("expected");

    QTest::newRow("serial climbs out") << "../escape" << checkTime << StoreResult::UnsafeName;
    QTest::newRow("serial is a path") << "a/b" << checkTime << StoreResult::UnsafeName;
    QTest::newRow("serial is dot-dot") << ".." << checkTime << StoreResult::UnsafeName;
    QTest::newRow("serial with backslashes") << "x\\..\\y" << checkTime << StoreResult::UnsafeName;
    QTest::newRow("serial with a line break") << "SN\n1" << checkTime << StoreResult::UnsafeName;
    QTest::newRow("serial empty") << "" << checkTime << StoreResult::UnsafeName;
    QTest::newRow("name of 13 digits") << sn << "2026031422300" << StoreResult::NotACheckTime;
    QTest::newRow("name with month 13") << sn << "20261314223005" << StoreResult::NotACheckTime;
    QTest::newRow("name with an extension") << sn << "20260314223005.dat" << StoreResult::NotACheckTime;
    QTest::newRow("name is a word") << sn << "night" << StoreResult::NotACheckTime;
}

void TestRecordingStore::refusesUnsafeNames()
{
    QFETCH(QString, serial);
    QFETCH(QString, fileName);
    QFETCH(StoreResult, expected);
    // The source is a valid night, so only the serial or the name decides the result.
    const QString from = source(fileName, night());
    // Taken after the source is written, so the later comparison sees only what the import itself
    // adds.
    const QStringList before = snapshot();

    QCOMPARE(RecordingStore(db()).importFile(serial, wrist, from), expected);

    QCOMPARE(snapshot(), before);
    // A refused name adds no device row either.
    QVERIFY(db().deviceSerialList().isEmpty());
}

void TestRecordingStore::refusesWhatIsNoRecording_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("setup");  // 0 a file of these bytes, 1 a directory, 2 nothing
    QTest::addColumn<StoreResult>("expected");

    // Plain text, repeated three times, with nothing of a recording in it.
    const QByteArray text = QByteArray("These are minutes of a meeting, not a night of a recorder.\n").repeated(3);
    QTest::newRow("text file") << text << 0 << StoreResult::NotARecording;
    QTest::newRow("empty file") << QByteArray() << 0 << StoreResult::NotARecording;
    // 240 zero bytes: an old-style header whose start date is zero.
    QTest::newRow("old header with a zero date") << QByteArray(240, '\0') << 0 << StoreResult::NotARecording;
    QTest::newRow("old header without samples")
        << RecordingWriter::oldFormat().samples({}).bytes() << 0 << StoreResult::NotARecording;
    // A checksum one off, or a sampling interval of zero, makes an otherwise well-formed
    // new-format file fail to parse.
    QTest::newRow("new format, checksum off by one")
        << RecordingWriter::newFormat().spo2({97, 96}).checksumDelta(1).bytes() << 0 << StoreResult::NotARecording;
    QTest::newRow("new format, interval 0")
        << RecordingWriter::newFormat().spo2({97, 96}).interval(0).bytes() << 0 << StoreResult::NotARecording;
    QTest::newRow("directory") << QByteArray() << 1 << StoreResult::NotARecording;
    // A path that does not exist gives ReadFailed, unlike a directory at the same path, which
    // gives NotARecording.
    QTest::newRow("missing file") << QByteArray() << 2 << StoreResult::ReadFailed;
}

void TestRecordingStore::refusesWhatIsNoRecording()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, setup);
    QFETCH(StoreResult, expected);
    // For setup 2 this stays a path at which nothing is created.
    QString from = m_dir->filePath(QStringLiteral("src/") + checkTime);
    if (setup == 0)
        from = source(checkTime, bytes);
    else if (setup == 1)
        QVERIFY(QDir().mkpath(from));

    QCOMPARE(RecordingStore(db()).importFile(sn, wrist, from), expected);

    // Whatever the refusal, no stored file, row or device row is left behind.
    QVERIFY(!QFileInfo::exists(recordPath(sn, checkTime)));
    QVERIFY(db().recordList(sn).isEmpty());
    QVERIFY(!db().device(sn));
}

void TestRecordingStore::keepsAStoredRecordersRow()
{
    // The stored device row has the same branch code, so the import is accepted.
    QVERIFY(db().insertOrUpdateDevice(storedDevice(wrist)));

    QCOMPARE(RecordingStore(db()).importFile(sn, wrist, source(checkTime, night())), StoreResult::Stored);

    const DeviceInfoPtr device = db().device(sn);
    QVERIFY(device);
    // The import adds the night but keeps the stored model, versions and device id rather than
    // rewriting them from the branch code.
    QCOMPARE(device->modelName(), QStringLiteral("Bedside unit"));
    QCOMPARE(device->softwareVersion(), QStringLiteral("3.0.1"));
    QCOMPARE(device->bootloaderVersion(), QStringLiteral("1.1"));
    QCOMPARE(device->deviceId(), QStringLiteral("cloud-77"));
    QCOMPARE(db().recordList(sn), QStringList{checkTime});
}

void TestRecordingStore::refusesAnotherBranchCode_data()
{
    QTest::addColumn<QString>("storedBranch");  // empty: no device row
    QTest::addColumn<QString>("givenBranch");
    QTest::newRow("not the stored recorder's") << "22010100" << wrist;
    QTest::newRow("empty for a new recorder") << "" << "";
}

// A branch code that differs from the stored device's, or an empty one for a serial with no device
// row, is refused before anything is written.
void TestRecordingStore::refusesAnotherBranchCode()
{
    QFETCH(QString, storedBranch);
    QFETCH(QString, givenBranch);
    if (!storedBranch.isEmpty())
        QVERIFY(db().insertOrUpdateDevice(storedDevice(storedBranch)));

    QCOMPARE(RecordingStore(db()).importFile(sn, givenBranch, source(checkTime, night())),
             StoreResult::WrongBranchCode);

    QVERIFY(!QFileInfo::exists(recordPath(sn, checkTime)));
    QVERIFY(db().recordList(sn).isEmpty());
    // The device count shows that a stored row survives and that no new one appears.
    QCOMPARE(db().deviceSerialList().size(), storedBranch.isEmpty() ? 0 : 1);
}

void TestRecordingStore::putsBackAMissingFile()
{
    QVERIFY(db().insertOrUpdateDevice(storedDevice(wrist)));
    // A row with no file behind it, carrying values the parser would never produce: a duration of
    // 1234 and a remark.
    CheckInfo row;
    row.flowid = sn + checkTime;
    row.sn = sn;
    row.checktime = checkTime;
    row.duration = 1234;
    row.remarks = QStringLiteral("keep me");
    QVERIFY(db().insertRecord(row));

    // FileRestored writes the file back and keeps the row as it was: its remarks and its hand-set
    // duration are not replaced by parsed values.
    QCOMPARE(RecordingStore(db()).importFile(sn, wrist, source(checkTime, night())), StoreResult::FileRestored);

    QCOMPARE(readAll(recordPath(sn, checkTime)), night());
    const CheckInfo kept = db().record(sn, checkTime);
    QCOMPARE(kept.remarks, QStringLiteral("keep me"));
    QCOMPARE(kept.duration, 1234);
}

void TestRecordingStore::unreadableDownloadIsRepairedLater_data()
{
    // Both files fail to parse. The second fails only after its start was decoded, so a row must
    // not take fields from a partial parse.
    QTest::addColumn<QByteArray>("broken");
    QTest::newRow("checksum off by one") << RecordingWriter::newFormat().spo2({97, 96}).checksumDelta(1).bytes();
    // Fails after the start was decoded: a row from these fields would never be repaired.
    QTest::newRow("unknown channel layout") << RecordingWriter::newFormat().spo2({97, 96}).layout(5).bytes();
}

void TestRecordingStore::unreadableDownloadIsRepairedLater()
{
    QFETCH(QByteArray, broken);
    QVERIFY(db().insertOrUpdateDevice(storedDevice(wrist)));
    // registerDownloaded takes a file that already sits at the record path, as a download leaves
    // it.
    QVERIFY(writeFile(recordPath(sn, checkTime), broken));

    // An unreadable download still gets a row, but with an invalid start time, which marks it for
    // the repair.
    QCOMPARE(RecordingStore(db()).registerDownloaded(sn, checkTime, wrist), StoreResult::Stored);
    QCOMPARE(db().recordList(sn), QStringList{checkTime});
    QVERIFY(!db().record(sn, checkTime).startDateTime.isValid());

    // The file is readable by the next start; the repair fills the row.
    QVERIFY(writeFile(recordPath(sn, checkTime), night()));
    // Reopening the database at the same directory is the next start at which the repair runs.
    db().close();
    QVERIFY(db().openAt(dataDir()));
    OxiDataController parsed;
    // The expected values come from parsing the now readable night directly; the source name
    // passed here is arbitrary.
    QVERIFY(parsed.parseBytes(night(), wrist, QStringLiteral("night")));
    const CheckInfo repaired = db().record(sn, checkTime);
    QCOMPARE(repaired.startDateTime, parsed.startDateTime);
    QCOMPARE(repaired.duration, parsed.duration);
    QCOMPARE(repaired.drops3, parsed.drops3);
}

void TestRecordingStore::deletedDownloadLeavesNoFile()
{
    // A tombstone exists for the flowid before the download arrives.
    QVERIFY(db().addTombstone(sn + checkTime, checkTime, sn));
    QVERIFY(writeFile(recordPath(sn, checkTime), night()));

    // The downloaded file is removed from the record path and gets no row.
    QCOMPARE(RecordingStore(db()).registerDownloaded(sn, checkTime, wrist), StoreResult::Deleted);

    QVERIFY(!QFileInfo::exists(recordPath(sn, checkTime)));
    QVERIFY(db().recordList(sn).isEmpty());
}
