/*
 * Tests MoveFileThread moving a data directory, the database file plus one folder per serial
 * holding night files, to a new place. moveTree is driven with Steps whose rename, copy,
 * sameFileSystem and freeBytes can be swapped out. This lets otherDisk simulate another file
 * system, a full disk or a corrupting copy without real disks. Each test compares snapshot() of
 * source and destination with an expected Tree: after a failure both must be as before, and after
 * success the source holds nothing. Two tests run the thread itself and wait first for moveFinish,
 * then for the thread to end, before reading outcome().
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include "checkinfo.h"
#include "deviceinfo.h"
#include "movefilethread.h"
#include "recorddatabase.h"
#include "testmain.h"

namespace {

using Tree = QMap<QString, QByteArray>;   // relative path → content; folders end in '/'

bool put(const QString &path, const QByteArray &bytes)
{
    // Creates the parent folders; true only when every byte was written.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

Tree snapshot(const QString &root)
{
    // Maps each entry below root to its path relative to root. A folder gets a trailing slash and
    // empty content, so a missing or extra folder changes the map. An unreadable file gets a
    // marker, so it differs from an empty one.
    Tree tree;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(root).relativeFilePath(path);
        if (it.fileInfo().isDir()) {
            tree.insert(name + QLatin1Char('/'), QByteArray());
            continue;
        }
        QFile f(path);
        tree.insert(name, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>"));
    }
    return tree;
}

QByteArray night(char seed)
{
    // 20000 bytes of the seed with every seventh byte set to its index cut to a char. Nights with
    // different seeds differ, and a single flipped byte changes the content.
    QByteArray bytes(20000, seed);
    for (int i = 0; i < bytes.size(); i += 7)
        bytes[i] = char(i);
    return bytes;
}

// The tree every test starts from: the database and three nights under two serials, 20000 bytes
// each, 80000 bytes of content in all.
const Tree dataDir = {
    {"db_o2.db", night('d')},
    {"SN1/", {}},
    {"SN1/20260301223000", night('a')},
    {"SN1/20260302223000", night('b')},
    {"SN2/", {}},
    {"SN2/20260301223000", night('c')},
};

// The ways otherDisk's steps go wrong. The last two keep the real steps and rely on what the test
// places at the destination.
enum Fault {
    CutShortButDone,   // the copy stops when the disk is full and says it worked
    BreaksWhenFull,    // the copy stops when the disk is full and says so
    FlipsAByte,        // same length, one byte wrong
    NameTaken,         // renames work; a different night of one name waits at the destination
    FileInFolderPlace, // renames work; a plain file stands where a recorder's folder goes
};

// A destination on another file system that takes `room` more bytes.
MoveFileThread::Steps otherDisk(Fault fault, qint64 room)
{
    // NameTaken and FileInFolderPlace get the real steps unchanged.
    MoveFileThread::Steps steps = MoveFileThread::Steps::real();
    if (fault == NameTaken || fault == FileInFolderPlace)
        return steps;
    // Every rename fails, so each file has to be copied as it would be between file systems.
    steps.rename = [](const QString &, const QString &) { return false; };
    // The room left is shared by every copy made through these steps, so it drains from file to
    // file.
    auto left = std::make_shared<qint64>(room);
    steps.copy = [fault, left](const QString &from, const QString &to) {
        QFile in(from), out(to);
        // NewOnly makes the copy fail when its target already exists.
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return false;
        QByteArray bytes = in.readAll();
        if (fault == FlipsAByte) {
            // Flips the lowest bit of the middle byte and keeps the length, so only a content
            // check can find it.
            bytes[bytes.size() / 2] = char(bytes.at(bytes.size() / 2) ^ 1);
            return out.write(bytes) == bytes.size();
        }
        // Writes only what still fits. With 50000 bytes of room, the database and one night take
        // 40000, and the second SN1 night gets 10000 of its 20000 bytes, which is where the
        // disk-full rows expect the move to stop.
        const qint64 fits = qMin<qint64>(*left, bytes.size());
        *left -= fits;
        out.write(bytes.left(int(fits)));
        // CutShortButDone reports success for a short copy, so the mover has to find the shortfall
        // itself.
        return fits == bytes.size() || fault == CutShortButDone;
    };
    return steps;
}

} // namespace

// Each test gets a new scratch directory holding DATA, filled from dataDir, and an empty NEW.
class TestDataMove : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void failedMoveLeavesEverythingAsItWas_data();
    void failedMoveLeavesEverythingAsItWas();
    void copiesAcrossFileSystemsThenRemovesTheOriginals();
    void refusesWhatCannotFitBeforeTouchingAnything();
    void relocatesDatabaseAndRecordings();

private:
    QString source() const { return m_dir->filePath("DATA"); }
    QString destination() const { return m_dir->filePath("NEW"); }

    QScopedPointer<QTemporaryDir> m_dir;
};

void TestDataMove::init()
{
    m_dir.reset(new QTemporaryDir);
    // Only files are written; the folders come from put's mkpath.
    for (auto it = dataDir.cbegin(); it != dataDir.cend(); ++it) {
        if (!it.key().endsWith('/'))
            QVERIFY(put(source() + '/' + it.key(), it.value()));
    }
    QVERIFY(QDir().mkpath(destination()));
}

void TestDataMove::cleanup()
{
    // relocatesDatabaseAndRecordings leaves the singleton open at the new place; closing it keeps
    // the next test from starting with it open.
    RecordDatabase::instance().close();
}

void TestDataMove::failedMoveLeavesEverythingAsItWas_data()
{
    // fault picks the steps, alreadyThere is the destination's content before the move, failure is
    // the expected Failure, and stoppedAt is the path the outcome names, relative to the scratch
    // directory.
    QTest::addColumn<int>("fault");
    QTest::addColumn<Tree>("alreadyThere");
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("stoppedAt");

    // Room for the database, one night and half of the next.
    QTest::newRow("disk full, copy says it worked")
        << int(CutShortButDone) << Tree() << int(MoveFileThread::Failure::CannotCopy) << "DATA/SN1/20260302223000";
    QTest::newRow("disk full, copy says it failed")
        << int(BreaksWhenFull) << Tree() << int(MoveFileThread::Failure::CannotCopy) << "DATA/SN1/20260302223000";
    // The flipped byte is in the first file copied, the database, so the move stops there.
    QTest::newRow("copy with a wrong byte")
        << int(FlipsAByte) << Tree() << int(MoveFileThread::Failure::CannotCopy) << "DATA/db_o2.db";
    // The same serial and check time with other content is a conflict, unlike identical content
    // (see copiesAcrossFileSystemsThenRemovesTheOriginals).
    QTest::newRow("another night of the same name at the destination")
        << int(NameTaken) << Tree({{"SN2/", {}}, {"SN2/20260301223000", "theirs"}})
        << int(MoveFileThread::Failure::NameTaken) << "NEW/SN2/20260301223000";
    // A plain file named like a serial stands where that serial's folder must go.
    QTest::newRow("a file where a recorder folder goes")
        << int(FileInFolderPlace) << Tree({{"SN2", "in the way"}}) << int(MoveFileThread::Failure::NameTaken)
        << "NEW/SN2";
}

void TestDataMove::failedMoveLeavesEverythingAsItWas()
{
    QFETCH(int, fault);
    QFETCH(Tree, alreadyThere);
    QFETCH(int, failure);
    QFETCH(QString, stoppedAt);
    for (auto it = alreadyThere.cbegin(); it != alreadyThere.cend(); ++it) {
        if (!it.key().endsWith('/'))
            QVERIFY(put(destination() + '/' + it.key(), it.value()));
    }

    // 50000 bytes of room, less than the 80000 to move.
    const auto outcome = MoveFileThread::moveTree(source(), destination(), otherDisk(Fault(fault), 50000));

    QCOMPARE(int(outcome.failure), failure);
    QCOMPARE(outcome.path, m_dir->filePath(stoppedAt));
    // A failure undoes its partial work: nothing is counted as stranded, the source is still
    // dataDir, and the destination holds only what was there before.
    QCOMPARE(outcome.stranded, 0);
    QCOMPARE(snapshot(source()), dataDir);
    QCOMPARE(snapshot(destination()), alreadyThere);
}

void TestDataMove::copiesAcrossFileSystemsThenRemovesTheOriginals()
{
    // The same night fetched into both places before is no conflict.
    QVERIFY(put(destination() + "/SN1/20260302223000", dataDir.value("SN1/20260302223000")));
    // A night of another serial at the destination is kept and ends up beside what arrives.
    QVERIFY(put(destination() + "/SN9/20250101220000", "another recorder"));
    Tree expected = dataDir;
    expected.insert("SN9/", {});
    expected.insert("SN9/20250101220000", "another recorder");

    // A megabyte of room holds all 80000 bytes, so BreaksWhenFull never trips. Renames fail, so
    // every file is copied and then its original removed.
    const auto outcome = MoveFileThread::moveTree(source(), destination(), otherDisk(BreaksWhenFull, 1 << 20));

    QVERIFY(outcome.moved());
    QCOMPARE(snapshot(destination()), expected);
    // The originals go only after their copies have landed, leaving nothing below the source.
    QCOMPARE(snapshot(source()), Tree());
}

void TestDataMove::refusesWhatCannotFitBeforeTouchingAnything()
{
    MoveFileThread::Steps steps = otherDisk(BreaksWhenFull, 1 << 20);
    // Forces the path between file systems, where free space is checked before anything is copied.
    steps.sameFileSystem = [](const QString &, const QString &) { return false; };
    // Reports 40000 free bytes against more than 80000 needed, so the mover must refuse with
    // NoSpace.
    steps.freeBytes = [](const QString &) { return qint64(40000); };
    MoveFileThread mover;
    mover.setSource(source());
    mover.setDestination(destination());
    mover.setSteps(steps);
    QSignalSpy finished(&mover, &MoveFileThread::moveFinish);
    mover.start();
    QVERIFY(finished.wait(10000));
    // The signal leaves the thread just before it ends.
    QVERIFY(mover.wait(10000));

    const auto outcome = mover.outcome();
    QCOMPARE(outcome.failure, MoveFileThread::Failure::NoSpace);
    QCOMPARE(outcome.available, qint64(40000));
    // Both numbers are reported, and no copy was begun, as the two snapshots show.
    QVERIFY(outcome.needed > 80000);
    QCOMPARE(snapshot(source()), dataDir);
    QCOMPARE(snapshot(destination()), Tree());
}

void TestDataMove::relocatesDatabaseAndRecordings()
{
    // init wrote plain bytes in place of a database, so they are removed and openAt creates a real
    // one.
    QFile::remove(source() + "/db_o2.db");
    RecordDatabase &db = RecordDatabase::instance();
    QVERIFY(db.openAt(source()));
    DeviceInfo device;
    device.setSerialNumber("SN1");
    device.setBranchCode("2B010000");
    QVERIFY(db.insertOrUpdateDevice(device));
    CheckInfo record;
    record.sn = "SN1";
    record.checktime = "20260301223000";
    record.flowid = record.sn + record.checktime;
    record.startDateTime = QDateTime::fromString(record.checktime, "yyyyMMddhhmmss");
    // A live database at the source with one device and one night; the mover has to carry it along
    // with the files.
    QVERIFY(db.insertRecord(record));

    // Another file system where there is one, so the real copy is taken too.
    QString base = QDir::tempPath();
    // Compares device ids so that /dev/shm is used only when it sits on another file system than
    // the temp folder.
    struct stat a, b;
    if (stat("/dev/shm", &a) == 0 && stat(qPrintable(base), &b) == 0 && a.st_dev != b.st_dev)
        base = "/dev/shm";
    QTemporaryDir target(base + "/nocturnix-move-XXXXXX");
    const QString moved = target.filePath("NEW");

    MoveFileThread mover;
    mover.setSource(source());
    mover.setDestination(moved);
    QSignalSpy finished(&mover, &MoveFileThread::moveFinish);
    mover.start();
    QVERIFY(finished.wait(10000));
    // The signal leaves the thread just before it ends.
    QVERIFY(mover.wait(10000));
    // The mover runs with its real steps.
    QVERIFY(mover.outcome().moved());
    // Closed while the files travel; whoever started the move reopens it.
    QVERIFY(!db.isOpen());

    QVERIFY(db.openAt(moved));
    // The database opened at the new place still knows the night stored before the move.
    QCOMPARE(db.recordList("SN1"), QStringList({"20260301223000"}));
    QCOMPARE(snapshot(source()), Tree());
    // Nights that the database never listed are moved too.
    QCOMPARE(snapshot(moved).value("SN2/20260301223000"), dataDir.value("SN2/20260301223000"));
}

int main(int argc, char *argv[])
{
    return runTests<QCoreApplication, TestDataMove>(argc, argv);
}

#include "test_datamove.moc"
