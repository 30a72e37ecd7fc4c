// RecordDatabase::Batch: the synchronisation's writes, gathered and
// committed together.
#include "recorddatabase.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include <utility>

#include "recordstatements.h"
#include "storagelog.h"

#if defined(Q_OS_LINUX)
#include <fcntl.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <io.h>
#else
#include <unistd.h>
#endif

using namespace RecordStatements;

namespace {

// Forces written recordings to disk before rows that stand for them
// commit: a power cut must not leave a row over an empty file. One sync of
// the file system serves a whole batch where the system offers it.
bool syncToDisk(const QString &dataDir, const QStringList &files)
{
#if defined(Q_OS_LINUX)
    // On Linux one syncfs on the data directory flushes every dirty file of that file system at
    // once, so the list of files is not needed here.
    Q_UNUSED(files)
    const int fd = ::open(QFile::encodeName(dataDir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A data directory that cannot be opened counts as not synced, and writeBatch then writes none
    // of the batch's rows.
    if (fd < 0)
        return false;
    // syncfs returns 0 on success; the descriptor is closed whichever way it went.
    const bool isSynced = ::syncfs(fd) == 0;
    ::close(fd);
    return isSynced;
#else
    // Without syncfs each listed file is opened and flushed on its own, so a batch of ten new
    // recordings costs ten flushes.
    Q_UNUSED(dataDir)
    for (const QString &path : files) {
        QFile file(path);
        // ExistingOnly makes a file that has gone fail the sync instead of being created empty
        // under a row.
        if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
            return false;
#if defined(Q_OS_WIN)
        // _commit is the Windows counterpart of fsync; the first file that fails ends the loop and
        // fails the whole batch.
        if (::_commit(file.handle()) != 0)
#else
        if (::fsync(file.handle()) != 0)
#endif
            return false;
    }
    // Also reached with an empty list, which counts as synced.
    return true;
#endif
}

} // namespace

// One queued write of a Batch; kind says which fields matter: device for InsertDevice, record and
// file for InsertRecord, id and key for the two cloud id kinds. The other fields stay
// default-constructed.
struct RecordDatabase::PendingWrite
{
    enum Kind { InsertDevice, DeviceCloudId, InsertRecord, RecordCloudId };
    Kind kind;
    DeviceInfo device;
    CheckInfo record;
    QString id;
    QString key;    // sn or flowid of a cloud id
    QString file;   // the unsynced recording below a new row
};

QVector<RecordDatabase::BatchOutcome> RecordDatabase::writeBatch(const QString &dataDir,
                                                                 const QVector<PendingWrite> &writes)
{
    // Every outcome starts as Failed, so each early return below reports all writes as not stored.
    QVector<BatchOutcome> outcomes(writes.size(), BatchOutcome::Failed);
    QStringList files;
    for (const PendingWrite &w : writes) {
        if (!w.file.isEmpty())
            files << w.file;
    }
    // Read before m_mutex is taken: isServer() locks the same non-recursive mutex and would block
    // if called under it.
    const bool isServerStore = isServer();
    // Outside the lock: a sync of the disk may take a while. On a server
    // the files go into the same transaction as their rows; the data
    // directory holds only a cache.
    if (!isServerStore && !files.isEmpty() && !syncToDisk(dataDir, files)) {
        qCDebug(lcStorage) << "recordings not synced to disk, their rows not written" << dataDir;
        return outcomes;
    }

    // Taken only after the sync, so other threads are not kept waiting on the disk.
    QMutexLocker lock(&m_mutex);
    // Moved or closed meanwhile: these rows belong to another directory's files.
    if (!m_opened || m_dataDir != dataDir) {
        qCDebug(lcStorage) << "batch of" << dataDir << "not written, the database is" << m_dataDir;
        return outcomes;
    }
    // No transaction means no statement has run, and every outcome stays Failed.
    if (!m_db.transaction()) {
        qCDebug(lcStorage) << "batch transaction failed:" << m_db.lastError().text();
        return outcomes;
    }
    QSqlQuery insertDevice(m_db);
    QSqlQuery deviceId(m_db);
    QSqlQuery tombstone(m_db);
    QSqlQuery insertCheck(m_db);
    QSqlQuery checkId(m_db);
    QSqlQuery insertFile(m_db);
    // Each statement is prepared once and rebound per write; the insert-or-ignore forms leave an
    // existing row with the same sn, flowid or sn and checktime untouched.
    insertDevice.prepare(SqlDialect::insertOrIgnore(m_driver, deviceColumns(), QStringLiteral("sn")));
    deviceId.prepare(QStringLiteral("update tb_device set deviceID = :id where sn = :sn"));
    tombstone.prepare(QStringLiteral("select flowid from tb_deleted where flowid = :flowid"));
    insertCheck.prepare(SqlDialect::insertOrIgnore(m_driver, checkColumns(), QStringLiteral("flowid")));
    insertFile.prepare(SqlDialect::insertOrIgnore(m_driver, fileColumns(), QStringLiteral("sn, checktime")));
    checkId.prepare(QStringLiteral("update tb_check set resourceID = :id where flowid = :flowid"));

    // No affected rows means an insert met an existing key or an update found no row; both report
    // Unchanged.
    const auto changed = [](QSqlQuery &q) {
        return q.numRowsAffected() > 0 ? BatchOutcome::Written : BatchOutcome::Unchanged;
    };
    bool isWritten = true;
    // The loop ends at the first failed statement; the writes after it keep their Failed outcome.
    for (int i = 0; i < writes.size() && isWritten; ++i) {
        const PendingWrite &w = writes[i];
        BatchOutcome &outcome = outcomes[i];
        switch (w.kind) {
        case PendingWrite::InsertDevice:
            bindDevice(insertDevice, w.device);
            isWritten = exec(insertDevice, "insert device failed:");
            outcome = changed(insertDevice);
            break;
        case PendingWrite::DeviceCloudId:
            deviceId.bindValue(QStringLiteral(":id"), w.id);
            deviceId.bindValue(QStringLiteral(":sn"), w.key);
            isWritten = exec(deviceId, "insert device failed:");
            outcome = changed(deviceId);
            break;
        case PendingWrite::InsertRecord:
            tombstone.bindValue(QStringLiteral(":flowid"), w.record.flowid);
            // The tombstone is read inside this transaction, so a deletion committed before this
            // batch keeps the night from being inserted.
            isWritten = exec(tombstone, "query exist tb_deleted data failed:");
            // A tombstone is not a failure: isWritten stays true and the following writes go on.
            if (isWritten && tombstone.next()) {
                outcome = BatchOutcome::Deleted;
                break;
            }
            bindCheck(insertCheck, w.record);
            isWritten = isWritten && exec(insertCheck, "insert record failed:");
            outcome = changed(insertCheck);
            // On a server the file's bytes go into tb_file only for a newly inserted row; a night
            // whose row was already there keeps its stored file.
            if (isWritten && isServerStore && outcome == BatchOutcome::Written && !w.file.isEmpty()) {
                const std::optional<QByteArray> bytes = readRecordingFile(w.file);
                // A recording that cannot be read fails the whole batch, not just this night.
                isWritten = bytes.has_value();
                if (isWritten) {
                    bindFile(insertFile, w.record.sn, w.record.checktime, *bytes);
                    isWritten = exec(insertFile, "insert recording file failed:");
                }
            }
            break;
        case PendingWrite::RecordCloudId:
            checkId.bindValue(QStringLiteral(":id"), w.id);
            checkId.bindValue(QStringLiteral(":flowid"), w.key);
            isWritten = exec(checkId, "insert record failed:");
            outcome = changed(checkId);
            break;
        }
    }
    // Queued only when every statement ran; it leaves with the commit or is dropped by the
    // rollback.
    if (isWritten)
        notifyLocked(QStringLiteral("batch"));
    // Whole or nothing: a failed statement may have ended the transaction
    // already, and what followed it would stand outside.
    if (!isWritten || !m_db.commit()) {
        qCDebug(lcStorage) << "batch not committed:" << m_db.lastError().text();
        // Rolled back also after a failed commit, so the connection is ready for the next
        // statement.
        m_db.rollback();
        // Deleted and Unchanged outcomes become Failed too, since nothing of the batch stands.
        outcomes.fill(BatchOutcome::Failed);
    }
    return outcomes;
}

// The data directory is captured here: should the database move or reopen elsewhere, writeBatch
// refuses these writes. maxRows is at least 1, so a zero or negative limit commits each write
// alone.
RecordDatabase::Batch::Batch(RecordDatabase &database, int maxRows, int maxMs)
    : m_db(database)
    , m_dataDir(database.dataDir())
    , m_maxRows(qMax(1, maxRows))
    , m_maxMs(maxMs)
{
}

RecordDatabase::Batch::~Batch()
{
    // Whatever still waits is committed; the result is dropped, but each done() still hears its
    // outcome.
    commit();
}

void RecordDatabase::Batch::add(PendingWrite &&write, Done done)
{
    // The clock starts with the first write after a commit, so maxMs counts from the oldest
    // waiting write.
    if (m_writes.isEmpty())
        m_age.start();
    m_writes.append(std::move(write));
    m_done.append(std::move(done));
}

void RecordDatabase::Batch::insertDevice(const DeviceInfo &device, Done done)
{
    // Brace order follows PendingWrite: kind, device, record, id, key, file.
    add({PendingWrite::InsertDevice, device, {}, {}, {}, {}}, std::move(done));
}

void RecordDatabase::Batch::setDeviceCloudId(const QString &id, const QString &sn, Done done)
{
    add({PendingWrite::DeviceCloudId, {}, {}, id, sn, {}}, std::move(done));
}

void RecordDatabase::Batch::insertRecord(const CheckInfo &record, const QString &unsyncedFile, Done done)
{
    add({PendingWrite::InsertRecord, {}, record, {}, {}, unsyncedFile}, std::move(done));
}

void RecordDatabase::Batch::setRecordCloudId(const QString &id, const QString &flowid, Done done)
{
    add({PendingWrite::RecordCloudId, {}, {}, id, flowid, {}}, std::move(done));
}

bool RecordDatabase::Batch::commitIfDue()
{
    // With the defaults, the 100th waiting write commits at once, and a single write that has
    // waited 1000 ms commits on the next call; with nothing waiting the clock is not read.
    if (m_writes.size() >= m_maxRows || (!m_writes.isEmpty() && m_age.elapsed() >= m_maxMs))
        return commit();
    return true;
}

bool RecordDatabase::Batch::commit()
{
    if (m_writes.isEmpty())
        return true;
    // Taken out first: a done() may queue the next writes.
    const QVector<PendingWrite> writes = std::exchange(m_writes, {});
    const QVector<Done> done = std::exchange(m_done, {});
    const QVector<Outcome> outcomes = m_db.writeBatch(m_dataDir, writes);
    bool isCommitted = true;
    for (int i = 0; i < outcomes.size(); ++i) {
        // Only a Failed outcome makes commit() report false; Unchanged and Deleted count as
        // stored.
        isCommitted = isCommitted && outcomes[i] != Outcome::Failed;
        // A default Done is empty and is skipped.
        if (done[i])
            done[i](outcomes[i]);
    }
    return isCommitted;
}
