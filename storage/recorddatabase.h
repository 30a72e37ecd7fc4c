#pragma once

#include <QElapsedTimer>
#include <QMap>
#include <QMutex>
#include <QSharedPointer>
#include <QSqlDatabase>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

#include "checkinfo.h"
#include "deviceinfo.h"
#include "patientsearchentry.h"
#include "sqldialect.h"
#include "storagelocation.h"

class PatientInfo;
class QSqlQuery;

using DeviceMap = QMap<QString, DeviceInfoPtr>;

// One night as the record tree shows it.
struct RecordLabel
{
    QString checkTime;
    QString remarks;
};

// One night, or with an empty check time every night of a recorder.
struct RecordKey
{
    QString sn;
    QString checkTime;
};
using RecordMap = QMap<QString, QVector<CheckInfo>>;  // sn -> that recorder's records

// The SQLite file "db_o2.db" in the data directory, or a clinic's
// PostgreSQL server: recorders, record summaries, patient details,
// completion entries and tombstones of deleted recordings; on a server also
// the recording files, of which the data directory then holds a cache. One
// process-wide instance, closed until the program opens it at an explicit
// data directory or server; safe from the GUI, device, sync and
// data-move threads. Every statement runs under one mutex on one
// connection, every value is bound; failures go to the debug output and
// come back as false or an empty result.
class RecordDatabase
{
public:
    static RecordDatabase &instance();

    enum class Repair { Now, Later };

    // Opens "db_o2.db" in dataDir, creating the directory and file if
    // needed, upgrading the schema and repairing rows; with Repair::Later
    // the rows wait for repairPending(), so a window can appear first.
    bool openAt(const QString &dataDir, Repair repair = Repair::Now);
    // The repair an open left for later, if any; once.
    void repairPending();

    // Opens a clinic server's store, creating or upgrading its tables;
    // cacheDir is this workstation's data directory, which keeps copies of
    // the recording files. An empty password leaves it to libpq (PGPASSWORD,
    // ~/.pgpass). lastError() tells why an open failed.
    bool openServer(const StorageLocation &location, const QString &cacheDir, Repair repair = Repair::Now,
                    const QString &password = QString());
    // Empty when a connection to the server opens with these credentials;
    // otherwise the server's or libpq's reason. Nothing is created or written.
    static QString testConnection(const StorageLocation &location, const QString &password = QString());
    QString lastError() const;
    bool isServer() const;
    StorageLocation location() const;

    void close();
    bool isOpen() const;
    // The last openAt() failed because the file is no database or is cut
    // short, rather than because it could not be opened at all. A damaged
    // file is left exactly as it was.
    bool isDamaged() const;
    QString dataDir() const;

    bool insertOrUpdateDevice(const DeviceInfo &device);
    bool deleteDevice(const QString &sn);
    DeviceInfoPtr device(const QString &sn);
    QStringList deviceSerialList();   // most recently written first
    DeviceMap allDevices();

    // False, and nothing written, when the recording was deleted before.
    bool insertRecord(const CheckInfo &record);
    QStringList recordList(const QString &sn);   // check times, newest first
    // Check time and remark of one recorder's nights, newest first, in one query.
    QVector<RecordLabel> recordLabels(const QString &sn);
    // Cloud ids stay empty; a missing record has an empty flowid.
    CheckInfo record(const QString &sn, const QString &checkTime);
    // Every record of one recorder, newest first, in one query; the same
    // values as record() gives per check time.
    QVector<CheckInfo> records(const QString &sn);
    RecordMap allRecords();
    // An empty checkTime removes every record of the device. Tombstones keep
    // the recordings from coming back with the next download.
    bool deleteRecord(const QString &sn, const QString &checkTime);
    // Several at once, in one transaction: all of them or none.
    bool deleteRecords(const QVector<RecordKey> &keys);
    bool addTombstone(const QString &flowid, const QString &checkTime, const QString &sn);
    // True when this one recording has a tombstone; false also when the query fails.
    bool isDeleted(const QString &flowid);
    QStringList deletedList();   // check times of every device, newest first

    bool savePatientOfRecord(const QString &flowid, const PatientInfo &patient);
    bool deletePatientOfRecord(const QString &flowid);
    enum class PatientSave { Saved, ChangedMeanwhile, Failed };
    // Saves the night's patient only while the stored details are still
    // those the editor started from (seen; null when there was no row).
    // The check and the write are one transaction under the night's lock,
    // so an edit saved by another workstation in between is never replaced
    // unnoticed: ChangedMeanwhile leaves the row alone and fills storedNow.
    PatientSave savePatientIfUnchanged(const QString &flowid, const PatientInfo *seen,
                                       const PatientInfo &patient, PatientInfo &storedNow);
    // True and the patient filled when the recording has details.
    bool patientOfRecord(const QString &flowid, PatientInfo &patient);
    bool saveSearchPatient(const PatientInfo &patient);
    bool searchPatient(const QString &name, const QString &birthday, PatientInfo &patient);
    PatientSearchList searchPatientList();

    bool setDeviceCloudId(const QString &id, const QString &sn);
    bool setRecordCloudId(const QString &id, const QString &flowid);
    // The user's mark of one recording; nothing else of the row changes.
    bool setRecordRemarks(const QString &flowid, const QString &remarks);
    bool forgetDeviceCloudIds();
    bool forgetRecordCloudIds();

    // What became of storing a night with its file.
    enum class NightOutcome { Written, AlreadyStored, Deleted, Failed };
    // Server only: the recorder's row when newDevice is given and it has
    // none, the night's row and the file's bytes with their SHA-256, in one
    // transaction: all of it or, when the connection drops, none. A night
    // with a row or a tombstone is left as it is.
    NightOutcome storeNight(const CheckInfo &row, const DeviceInfo *newDevice, const QByteArray &bytes);
    // The night's recording file, ready to read: on this computer its place
    // in the data directory; on a server the cached copy, fetched again when
    // it is missing or its bytes do not match the stored SHA-256. Nothing
    // for a name that cannot be a path, or a night the server has no file of.
    std::optional<QString> recordingFile(const QString &sn, const QString &checkTime);
    // Server only: the stored SHA-256 of a night's file, in hex; empty when none.
    QByteArray recordingSha256(const QString &sn, const QString &checkTime);

    static QString connectionName();

    class Batch;
    // What became of one write of a Batch.
    enum class BatchOutcome {
        Written,
        Unchanged,   // the row was there already, or is gone for an update
        Deleted,     // the night has a tombstone by now
        Failed,      // not written: the commit, or a file below it, failed
    };

private:
    RecordDatabase() = default;
    RecordDatabase(const RecordDatabase &) = delete;
    RecordDatabase &operator=(const RecordDatabase &) = delete;

    bool readsAsDatabase();
    bool runServerSchema();
    void notifyLocked(const QString &what);
    bool useConnection(const QString &driver);
    // The state of a new open, under the lock: closed, undamaged, nothing pending.
    void beginOpenLocked(const QString &dataDir, SqlDialect::Driver driver, const StorageLocation &location);
    // The rows repaired now or marked for later, and the store open.
    void finishOpen(Repair when);
    void runSchemaScript();
    void renameHighestSpo2Column();
    void repair();
    QVector<CheckInfo> rowsWithoutStart();
    bool exec(QSqlQuery &query, const char *failure);
    // A commit that fails is logged and rolled back, so the connection is
    // ready for the next statement.
    bool commitLocked(const char *failure);
    DeviceInfoPtr deviceLocked(const QString &sn);
    QStringList recordListLocked(const QString &sn);
    bool deleteRecordLocked(const RecordKey &key);
    bool addTombstoneLocked(const QString &flowid, const QString &checkTime, const QString &sn);
    // Nothing when the query fails.
    std::optional<bool> hasTombstoneLocked(const QString &flowid);
    bool deletePatientLocked(const QString &flowid);
    bool patientLocked(const QString &flowid, PatientInfo &patient, bool *failed = nullptr);
    bool savePatientLocked(const QString &flowid, const PatientInfo &patient);
    // Until the transaction ends, other writers of the night wait; a no-op
    // on this computer, whose file has one writer at a time anyway.
    bool lockNightLocked(const QString &flowid);

    struct PendingWrite;
    QVector<BatchOutcome> writeBatch(const QString &dataDir, const QVector<PendingWrite> &writes);

    mutable QMutex m_mutex;
    QSqlDatabase m_db;
    QString m_dataDir;
    SqlDialect::Driver m_driver = SqlDialect::Driver::Sqlite;
    StorageLocation m_location;
    QString m_lastError;
    bool m_opened = false;
    bool m_damaged = false;
    bool m_repairPending = false;
};

// The writes of a long run (a synchronisation) gathered and committed
// together: one transaction for many rows instead of one per row, which
// costs a sync of the disk each. The writes wait in memory and the lock is
// taken only while they are written, so no transaction stays open across a
// network wait and other threads go on between commits. A write counts only
// once its commit reports it; the destructor commits what is left. One
// thread's: the synchronisation's.
class RecordDatabase::Batch
{
public:
    using Outcome = BatchOutcome;
    using Done = std::function<void(Outcome)>;

    static constexpr int defaultRows = 100;
    static constexpr int defaultMs = 1000;

    explicit Batch(RecordDatabase &database, int maxRows = defaultRows, int maxMs = defaultMs);
    ~Batch();
    Batch(const Batch &) = delete;
    Batch &operator=(const Batch &) = delete;

    // A recorder row unless one exists by the commit.
    void insertDevice(const DeviceInfo &device, Done done = {});
    void setDeviceCloudId(const QString &id, const QString &sn, Done done = {});
    // A night's row unless it has a row or a tombstone by the commit.
    // unsyncedFile: its recording, written but not yet forced to disk;
    // it is, before the row commits.
    void insertRecord(const CheckInfo &record, const QString &unsyncedFile, Done done = {});
    void setRecordCloudId(const QString &id, const QString &flowid, Done done = {});

    // Commits when maxRows writes wait or maxMs passed since the first of them.
    bool commitIfDue();
    // False when the waiting writes were not stored; each done() has been
    // called, after the lock was let go, when this returns.
    bool commit();

private:
    void add(PendingWrite &&write, Done done);

    RecordDatabase &m_db;
    QString m_dataDir;
    int m_maxRows;
    int m_maxMs;
    QVector<PendingWrite> m_writes;
    QVector<Done> m_done;
    QElapsedTimer m_age;   // since the oldest waiting write
};
