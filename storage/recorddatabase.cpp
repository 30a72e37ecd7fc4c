/*
 * Keeps the one process-wide connection to the recordings database and every read and write the
 * program makes on it: devices in tb_device, nights in tb_check, deleted nights in tb_deleted, the
 * patient of each night in tb_patientcheck and completion entries in tb_patientsearch. openAt
 * names the directory, opens and probes the file, then runs the schema script and the column
 * rename, and repairs broken rows at once or on a later repairPending call. Every query runs with
 * m_mutex held; methods ending in Locked expect the caller to hold it, so several can be combined
 * inside one locked call or one transaction. Each successful change is announced through
 * notifyLocked with a word naming what changed.
 */
#include "recorddatabase.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextStream>

#include "datadirectory.h"
#include "deviceinfo.h"
#include "branchcodes.h"
#include "oxidatacontroller.h"
#include "patientinfo.h"
#include "recordrows.h"
#include "recordstatements.h"
#include "storagelog.h"

using namespace RecordRows;
using namespace RecordStatements;
using SqlDialect::Driver;

RecordDatabase &RecordDatabase::instance()
{
    // Closed until someone names its directory: a first touch must never
    // create or upgrade a database the user did not ask for.
    static RecordDatabase database;
    // A function-local static, built on the first call and shared by every thread from then on.
    return database;
}

QString RecordDatabase::connectionName()
{
    // One fixed name, so the process holds at most one connection of this class in Qt's registry.
    return QStringLiteral("OxvaneConnection");
}

// Must be called with m_mutex held. Clearing m_opened here means any failure further on in openAt
// leaves the store reported closed.
void RecordDatabase::beginOpenLocked(const QString &dataDir, Driver driver, const StorageLocation &location)
{
    m_opened = false;
    m_damaged = false;
    m_repairPending = false;
    m_dataDir = dataDir;
    m_driver = driver;
    m_location = location;
    m_lastError.clear();
}

void RecordDatabase::finishOpen(Repair when)
{
    // Runs outside the lock; repair's own calls each take m_mutex, and m_opened is set only after
    // they are done.
    if (when == Repair::Now)
        repair();
    QMutexLocker lock(&m_mutex);
    m_opened = true;
    // Repair::Later leaves the work for repairPending, which then runs it once.
    m_repairPending = when == Repair::Later;
}

bool RecordDatabase::openAt(const QString &dataDir, Repair when)
{
    // Registers the compiled-in resources before any ":/" path is read.
    Q_INIT_RESOURCE(resources);
    {
        QMutexLocker lock(&m_mutex);
        beginOpenLocked(dataDir, Driver::Sqlite, StorageLocation::thisComputer());
        if (!useConnection(SqlDialect::qtDriver(m_driver)))
            return false;
        m_db.setHostName(QStringLiteral("Oxvane"));
        m_db.setUserName(QStringLiteral("nocturnix"));
        m_db.setPassword(QStringLiteral("nocturnix"));
        // Another process (the command-line tool) may hold the file for a moment.
        m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        // Creates the directory when it is missing; SQLite then creates an empty database file on
        // open.
        QDir().mkpath(dataDir);
        const QString path = DataDirectory(dataDir).databasePath();
        m_db.setDatabaseName(path);
        if (!m_db.open()) {
            m_lastError = m_db.lastError().text();
            qCDebug(lcStorage) << path << "open db failed" << m_lastError;
            return false;
        }
        // A file that is no database or is cut short is marked damaged and closed, so isDamaged
        // can tell it apart from a driver or permission failure, which leaves m_lastError set
        // instead.
        if (!readsAsDatabase()) {
            m_damaged = true;
            m_db.close();
            return false;
        }
    }
    // Each of these takes m_mutex on its own; the schema must be in place before the column rename
    // reads tb_check.
    runSchemaScript();
    renameHighestSpo2Column();
    finishOpen(when);
    return true;
}

// A connection belongs to the thread that made it; ours is reached through
// the handle we keep, never looked up by name elsewhere.
bool RecordDatabase::useConnection(const QString &driver)
{
    // The handle is kept when the same driver is asked for again; otherwise the old connection is
    // dropped from the registry and a new one added under the same name.
    if (!m_db.isValid() || m_db.driverName() != driver) {
        // The handle is let go first: Qt warns about a connection still in use when it is removed
        // while a QSqlDatabase copy still refers to it.
        m_db = QSqlDatabase();
        if (QSqlDatabase::contains(connectionName()))
            QSqlDatabase::removeDatabase(connectionName());
        m_db = QSqlDatabase::addDatabase(driver, connectionName());
    }
    // Closed in every case, so the database name set by openAt takes effect on the next open.
    m_db.close();
    // addDatabase returns an invalid handle when the driver plugin is absent.
    if (!m_db.isValid()) {
        m_lastError = QStringLiteral("the Qt SQL driver %1 is not installed").arg(driver);
        qCWarning(lcStorage).noquote() << m_lastError;
        return false;
    }
    return true;
}

void RecordDatabase::repairPending()
{
    {
        QMutexLocker lock(&m_mutex);
        if (!m_repairPending)
            return;
        // Cleared before repair runs, so a second call, or one from another thread, finds nothing
        // to do.
        m_repairPending = false;
    }
    repair();
}

// SQLite opens any file lazily; its first read tells whether the file is a
// database at all (SQLITE_NOTADB) and whether it is whole (SQLITE_CORRUPT:
// a file cut short fails here already). The schema script would otherwise
// fail statement by statement and the program show an empty store.
bool RecordDatabase::readsAsDatabase()
{
    QSqlQuery probe(m_db);
    if (probe.exec(QStringLiteral("select count(*) from sqlite_master")))
        return true;
    const QString code = probe.lastError().nativeErrorCode();
    qCWarning(lcStorage) << m_db.databaseName() << "is not a readable database:" << probe.lastError().text();
    // "11" and "26" are the SQLite codes named above; any other error code lets the open go on.
    return code != QLatin1String("11") && code != QLatin1String("26");
}

bool RecordDatabase::isDamaged() const
{
    QMutexLocker lock(&m_mutex);
    return m_damaged;
}

void RecordDatabase::close()
{
    QMutexLocker lock(&m_mutex);
    // Driver and location go back to their defaults, while m_dataDir and m_damaged keep their
    // values.
    m_opened = false;
    m_driver = Driver::Sqlite;
    m_location = StorageLocation::thisComputer();
    if (m_db.isValid()) {
        m_db.close();
        m_db = QSqlDatabase();
    }
    // The handle is released above, before the registry entry goes.
    if (QSqlDatabase::contains(connectionName())) {
        QSqlDatabase::removeDatabase(connectionName());
        qCDebug(lcStorage) << "db remove";
    }
}

bool RecordDatabase::isOpen() const
{
    QMutexLocker lock(&m_mutex);
    return m_opened;
}

QString RecordDatabase::dataDir() const
{
    QMutexLocker lock(&m_mutex);
    return m_dataDir;
}

bool RecordDatabase::exec(QSqlQuery &query, const char *failure)
{
    if (query.exec())
        return true;
    // Logs the caller's label, the driver's error and the statement text; the caller only sees
    // false.
    qCDebug(lcStorage) << failure << query.lastError().text() << query.lastQuery();
    return false;
}

void RecordDatabase::runSchemaScript()
{
    QFile script(QStringLiteral(":/ddl/db_sleepreort_ddl.sql"));
    if (!script.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCDebug(lcStorage) << "schema script missing";
        return;
    }
    // Splitting on every ';' means no statement in the script may hold a ';' of its own, in a
    // string literal or a trigger body.
    const QStringList statements = QTextStream(&script).readAll().split(QLatin1Char(';'));
    QMutexLocker lock(&m_mutex);
    for (const QString &statement : statements) {
        if (statement.trimmed().isEmpty())
            continue;
        // Adding a column that exists already fails, as it should on a current file.
        QSqlQuery query(m_db);
        // The result is ignored on purpose, so one failing statement does not stop the rest.
        query.exec(statement);
    }
}

// The highest SpO2 column is o2_max, the name other programs reading
// db_o2.db look for. A file whose seventh tb_check column (between
// SecPerPoint and o2_avg) carries another name, as earlier builds of ours
// wrote it, has it renamed back in place, found by its neighbours rather
// than by that name, with every value kept.
void RecordDatabase::renameHighestSpo2Column()
{
    QMutexLocker lock(&m_mutex);
    QSqlQuery info(m_db);
    if (!info.exec(QStringLiteral("pragma table_info(tb_check)")))
        return;
    QStringList columns;
    // Column 1 of table_info is the column name; the list keeps the table's column order.
    while (info.next())
        columns.append(info.value(1).toString());
    // Nothing happens when o2_max exists already or when the neighbours at positions 5 and 7 do
    // not match; a table with columns ..., SecPerPoint, o2_hi, o2_avg has o2_hi renamed.
    if (columns.contains(QLatin1String("o2_max")) || columns.size() < 8
        || columns.at(5) != QLatin1String("SecPerPoint") || columns.at(7) != QLatin1String("o2_avg"))
        return;
    // A column name cannot be bound; it comes from the file itself and is quoted.
    QString old = columns.at(6);
    // Doubling quotes keeps a name such as a"b inside the quoted identifier as "a""b".
    old.replace(QLatin1Char('"'), QLatin1String("\"\""));
    QSqlQuery rename(m_db);
    if (!rename.exec(QStringLiteral("alter table tb_check rename column \"%1\" to o2_max").arg(old)))
        qCDebug(lcStorage) << "highest SpO2 column not renamed" << rename.lastError().text();
}

// Only the rows whose start does not name a date and time: every start is
// read and checked here, the rest of a row only where the check fails.
// Reading every whole row at every open cost a large share of the start-up
// of a big data directory.
QVector<CheckInfo> RecordDatabase::rowsWithoutStart()
{
    QMutexLocker lock(&m_mutex);
    QSqlQuery scan(m_db);
    scan.setForwardOnly(true);
    QVector<qint64> broken;
    // Forward-only, so only one row at a time is held while every start is scanned.
    if (!scan.exec(QStringLiteral("select rowid, startDateTime from tb_check"))) {
        qCDebug(lcStorage) << "query starts failed:" << scan.lastError().text();
        return {};
    }
    while (scan.next()) {
        if (!isStartText(scan.value(1)))
            broken.append(scan.value(0).toLongLong());
    }
    QVector<CheckInfo> rows;
    QSqlQuery q(m_db);
    // The inner join drops a broken row whose sn has no device row: q.next() finds nothing and the
    // loop goes on.
    q.prepare(QStringLiteral("select c.*, d.branchcode from tb_check c join tb_device d on d.sn = c.sn "
                             "where c.rowid = :id"));
    for (const qint64 id : broken) {
        q.bindValue(QStringLiteral(":id"), id);
        if (!exec(q, "query row to repair failed:") || !q.next())
            continue;
        // Fetched by rowid one at a time, so only the few broken rows are read whole.
        CheckInfo row = checkFromRow(q, CheckColumns(q.record()), true);
        row.branchCode = q.value(q.record().indexOf(QStringLiteral("branchcode"))).toString();
        rows.append(row);
    }
    return rows;
}

void RecordDatabase::repair()
{
    // rowsWithoutStart returns its whole list before the loop starts, so no lock is held while
    // files are parsed.
    for (const CheckInfo &old : rowsWithoutStart()) {
        // A row whose recording file cannot be found stays as it is.
        const std::optional<QString> path = recordingFile(old.sn, old.checktime);
        if (!path)
            continue;
        OxiDataController night;
        // A file that still cannot be read keeps its row as it is: the
        // repair comes back at the next open, and nothing is overwritten.
        if (!night.parseFile(*path, old.branchCode))
            continue;
        CheckInfo fresh = night.toCheckInfo(old.sn, old.checktime);
        // The parsed night brings fresh measurements; cloud ids, note and remarks come from the
        // old row, which the insert below replaces by flowid.
        fresh.resourceID = old.resourceID;
        fresh.deviceID = old.deviceID;
        fresh.note = old.note;
        fresh.remarks = old.remarks;
        // insertRecord refuses a tombstoned flowid, so a night deleted meanwhile is not brought
        // back.
        insertRecord(fresh);
    }

    const DeviceMap devices = allDevices();
    for (const DeviceInfoPtr &stored : devices) {
        // Only devices without a model name are rebuilt; the rest are left alone.
        if (!stored->modelName().isEmpty())
            continue;
        DeviceInfo rebuilt(*stored);
        if (!stored->informationText().isEmpty())
            rebuilt.setInformationText(stored->informationText());
        if (rebuilt.modelName().isEmpty())
            rebuilt.setModelName(BranchCodes::modelName(rebuilt.branchCode()));
        // Rewriting an unknown model again would only reorder the device list.
        if (!rebuilt.modelName().isEmpty())
            insertOrUpdateDevice(rebuilt);
    }
}

bool RecordDatabase::insertOrUpdateDevice(const DeviceInfo &device)
{
    QMutexLocker lock(&m_mutex);
    QSqlQuery q(m_db);
    // An upsert keyed on sn: a known serial number has its row replaced, a new one is added.
    q.prepare(SqlDialect::insertOrReplace(m_driver, deviceColumns(), QStringLiteral("sn")));
    bindDevice(q, device);
    if (!exec(q, "insert device failed:"))
        return false;
    notifyLocked(QStringLiteral("device"));
    return true;
}

bool RecordDatabase::deleteDevice(const QString &sn)
{
    QMutexLocker lock(&m_mutex);
    QSqlQuery q(m_db);
    // Only the tb_device row goes; rows in tb_check with this sn stay.
    q.prepare(QStringLiteral("delete from tb_device where sn = :sn"));
    q.bindValue(QStringLiteral(":sn"), sn);
    return exec(q, "delete device failed:");
}

DeviceInfoPtr RecordDatabase::device(const QString &sn)
{
    // One connection runs one statement at a time, so get device takes the
    // same lock as everything else; the all-records walk, which holds the
    // lock already, calls the unlocked form.
    QMutexLocker lock(&m_mutex);
    return deviceLocked(sn);
}

DeviceInfoPtr RecordDatabase::deviceLocked(const QString &sn)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("select * from tb_device where sn = :sn"));
    q.bindValue(QStringLiteral(":sn"), sn);
    // An empty pointer both when the query fails and when no device has this serial number.
    if (!exec(q, "query single device failed:") || !q.next())
        return {};
    return deviceFromRow(q);
}

QStringList RecordDatabase::deviceSerialList()
{
    QMutexLocker lock(&m_mutex);
    QSqlQuery q(m_db);
    QStringList list;
    // Newest row first; a device written again can move to the front, as the note in repair says.
    if (!q.prepare(QStringLiteral("select sn from tb_device order by rowid desc")) || !exec(q, "query device list failed:"))
        return list;
    while (q.next())
        list << q.value(0).toString();
    return list;
}

DeviceMap RecordDatabase::allDevices()
{
    QMutexLocker lock(&m_mutex);
    QSqlQuery q(m_db);
    DeviceMap devices;
    if (!q.prepare(QStringLiteral("select * from tb_device")) || !exec(q, "query local device list failed:"))
        return devices;
    while (q.next()) {
        const DeviceInfoPtr d = deviceFromRow(q);
        // Keyed by serial number, so allRecords can take its device list from these keys.
        devices.insert(d->serialNumber(), d);
    }
    return devices;
}

bool RecordDatabase::insertRecord(const CheckInfo &r)
{
    QMutexLocker lock(&m_mutex);
    // value_or(true): when the tombstone lookup itself fails, the insert is refused rather than
    // risk reviving a deleted night.
    if (hasTombstoneLocked(r.flowid).value_or(true))
        return false;

    QSqlQuery q(m_db);
    // Keyed on flowid, so importing the same night again replaces its row instead of adding a
    // second one.
    q.prepare(SqlDialect::insertOrReplace(m_driver, checkColumns(), QStringLiteral("flowid")));
    bindCheck(q, r);
    if (!exec(q, "insert record failed:"))
        return false;
    notifyLocked(QStringLiteral("record"));
    return true;
}

QStringList RecordDatabase::recordList(const QString &sn)
{
    QMutexLocker lock(&m_mutex);
    return recordListLocked(sn);
}

QStringList RecordDatabase::recordListLocked(const QString &sn)
{
    QSqlQuery q(m_db);
    QStringList list;
    // checktime is compared as text, so the order is newest first only as far as the stored texts
    // sort that way.
    q.prepare(QStringLiteral("select checktime from tb_check where sn = :sn order by checktime desc"));
    q.bindValue(QStringLiteral(":sn"), sn);
    if (!exec(q, "query device file list faile:"))
        return list;
    while (q.next())
        list << q.value(0).toString();
    return list;
}

QVector<RecordLabel> RecordDatabase::recordLabels(const QString &sn)
{
    QMutexLocker lock(&m_mutex);
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    QVector<RecordLabel> labels;
    q.prepare(QStringLiteral("select checktime, remarks from tb_check where sn = :sn order by checktime desc"));
    q.bindValue(QStringLiteral(":sn"), sn);
    if (!exec(q, "query record labels failed:"))
        return labels;
    while (q.next())
        labels.append({q.value(0).toString(), q.value(1).toString()});
    return labels;
}

CheckInfo RecordDatabase::record(const QString &sn, const QString &checkTime)
{
    QMutexLocker lock(&m_mutex);
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("select * from tb_check where flowid = :flowid"));
    // A flowid is the serial number followed by the check time: sn "X7" and time "T1" look up
    // "X7T1".
    q.bindValue(QStringLiteral(":flowid"), sn + checkTime);
    if (!exec(q, "query record data failed:") || !q.next())
        return {};
    // An empty CheckInfo when the query fails or no row matches.
    return checkFromRow(q, CheckColumns(q.record()), false);
}

QVector<CheckInfo> RecordDatabase::records(const QString &sn)
{
    QMutexLocker lock(&m_mutex);
    QSqlQuery q(m_db);
    QVector<CheckInfo> list;
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("select * from tb_check where sn = :sn order by checktime desc"));
    q.bindValue(QStringLiteral(":sn"), sn);
    if (!exec(q, "query device records failed:"))
        return list;
    // The column positions are read once from the result and reused for every row.
    const CheckColumns columns(q.record());
    while (q.next())
        list.append(checkFromRow(q, columns, false));
    return list;
}

RecordMap RecordDatabase::allRecords()
{
    // Called before taking the lock, since allDevices takes m_mutex itself; only nights whose sn
    // is in tb_device are returned.
    const QStringList serials = allDevices().keys();
    QMutexLocker lock(&m_mutex);
    RecordMap records;
    for (const QString &sn : serials) {
        // The branch code lives with the device: one lookup per recorder.
        const DeviceInfoPtr device = deviceLocked(sn);
        // A device deleted between the two reads gives an empty branch code rather than a skipped
        // recorder.
        const QString branch = device ? device->branchCode() : QString();
        QSqlQuery q(m_db);
        q.prepare(QStringLiteral("select * from tb_check where sn = :sn"));
        q.bindValue(QStringLiteral(":sn"), sn);
        if (!exec(q, "query record list failed:"))
            continue;
        // The map entry is created even when a recorder has no nights, so each listed device
        // appears with a possibly empty list.
        QVector<CheckInfo> &list = records[sn];
        const CheckColumns columns(q.record());
        while (q.next()) {
            list.append(checkFromRow(q, columns, true));
            list.last().branchCode = branch;
        }
    }
    return records;
}

bool RecordDatabase::deleteRecord(const QString &sn, const QString &checkTime)
{
    return deleteRecords({RecordKey{sn, checkTime}});
}

bool RecordDatabase::deleteRecords(const QVector<RecordKey> &keys)
{
    QMutexLocker lock(&m_mutex);
    // Tombstones first, all in one transaction: a crash in between must not
    // leave a recording gone from the table but free to come back.
    m_db.transaction();
    bool ok = true;
    for (const RecordKey &key : keys)
        ok = ok && deleteRecordLocked(key);
    if (ok)
        notifyLocked(QStringLiteral("delete"));
    if (!ok) {
        m_db.rollback();
        return false;
    }
    return commitLocked("remove not committed:");
}

bool RecordDatabase::commitLocked(const char *failure)
{
    if (m_db.commit())
        return true;
    qCDebug(lcStorage) << failure << m_db.lastError().text();
    // A failed commit is rolled back here, so the caller never leaves a transaction open.
    m_db.rollback();
    return false;
}

bool RecordDatabase::deleteRecordLocked(const RecordKey &key)
{
    // An empty check time stands for every night of the device; each night gets its own tombstone.
    const QStringList checkTimes = key.checkTime.isEmpty() ? recordListLocked(key.sn) : QStringList{key.checkTime};
    bool ok = true;
    for (const QString &time : checkTimes) {
        // Order per night: lock the row, drop its patient, write the tombstone; the tb_check rows
        // go only after every tombstone is in place.
        ok = ok && lockNightLocked(key.sn + time);
        ok = ok && deletePatientLocked(key.sn + time);
        ok = ok && addTombstoneLocked(key.sn + time, time, key.sn);
    }
    // Only the Postgres dialect keeps recording files in tb_file, which go with their nights.
    if (m_driver == Driver::Postgres) {
        QSqlQuery files(m_db);
        if (key.checkTime.isEmpty()) {
            files.prepare(QStringLiteral("delete from tb_file where sn = :sn"));
        } else {
            files.prepare(QStringLiteral("delete from tb_file where sn = :sn and checktime = :checktime"));
            files.bindValue(QStringLiteral(":checktime"), key.checkTime);
        }
        files.bindValue(QStringLiteral(":sn"), key.sn);
        ok = ok && exec(files, "delete recording file failed:");
    }
    QSqlQuery q(m_db);
    if (key.checkTime.isEmpty()) {
        q.prepare(QStringLiteral("delete from tb_check where sn = :sn"));
    } else {
        q.prepare(QStringLiteral("delete from tb_check where sn = :sn and checktime = :checktime"));
        q.bindValue(QStringLiteral(":checktime"), key.checkTime);
    }
    q.bindValue(QStringLiteral(":sn"), key.sn);
    return ok && exec(q, "delete check record failed:");
}

bool RecordDatabase::addTombstone(const QString &flowid, const QString &checkTime, const QString &sn)
{
    QMutexLocker lock(&m_mutex);
    return addTombstoneLocked(flowid, checkTime, sn);
}

bool RecordDatabase::addTombstoneLocked(const QString &flowid, const QString &checkTime, const QString &sn)
{
    QSqlQuery q(m_db);
    // An upsert on flowid, so deleting a night that already has a tombstone does not fail.
    q.prepare(SqlDialect::insertOrReplace(
        m_driver, QStringLiteral("into tb_deleted (flowid, checktime, sn) values (:flowid, :checktime, :sn)"),
        QStringLiteral("flowid")));
    q.bindValue(QStringLiteral(":flowid"), flowid);
    q.bindValue(QStringLiteral(":checktime"), checkTime);
    q.bindValue(QStringLiteral(":sn"), sn);
    return exec(q, "insert record failed:");
}

bool RecordDatabase::isDeleted(const QString &flowid)
{
    QMutexLocker lock(&m_mutex);
    // Unlike insertRecord, a failed lookup here reads as "not deleted".
    return hasTombstoneLocked(flowid).value_or(false);
}

std::optional<bool> RecordDatabase::hasTombstoneLocked(const QString &flowid)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("select flowid from tb_deleted where flowid = :flowid"));
    q.bindValue(QStringLiteral(":flowid"), flowid);
    // std::nullopt means the lookup failed, which the callers tell apart from "no tombstone".
    if (!exec(q, "query exist tb_deleted data failed:"))
        return std::nullopt;
    return q.next();
}

QStringList RecordDatabase::deletedList()
{
    QMutexLocker lock(&m_mutex);
    QSqlQuery q(m_db);
    QStringList list;
    // Only check times are listed, from every device together.
    if (!q.prepare(QStringLiteral("select checktime from tb_deleted order by checktime desc"))
        || !exec(q, "query Deleted Record list failed:"))
        return list;
    while (q.next())
        list << q.value(0).toString();
    return list;
}

bool RecordDatabase::savePatientOfRecord(const QString &flowid, const PatientInfo &patient)
{
    QMutexLocker lock(&m_mutex);
    if (!savePatientLocked(flowid, patient))
        return false;
    notifyLocked(QStringLiteral("patient"));
    return true;
}

RecordDatabase::PatientSave RecordDatabase::savePatientIfUnchanged(const QString &flowid, const PatientInfo *seen,
                                                                   const PatientInfo &patient, PatientInfo &storedNow)
{
    QMutexLocker lock(&m_mutex);
    if (!m_db.transaction()) {
        qCDebug(lcStorage) << "patient save transaction failed:" << m_db.lastError().text();
        return PatientSave::Failed;
    }
    // Starts from the defaults, so on ChangedMeanwhile storedNow holds what is stored now, or the
    // defaults when no patient row exists.
    storedNow.reset();
    // The night is locked before the read, so no other writer can change the patient between the
    // comparison and the save on dialects that give a lock statement.
    if (!lockNightLocked(flowid)) {
        m_db.rollback();
        return PatientSave::Failed;
    }
    bool readFailed = false;
    const bool hasRow = patientLocked(flowid, storedNow, &readFailed);
    if (readFailed) {
        m_db.rollback();
        return PatientSave::Failed;
    }
    // seen is the version the caller read, null for "no patient row". A row that appeared,
    // vanished or now differs in any stored detail makes the save stop unchanged.
    if (hasRow != (seen != nullptr) || (hasRow && !storedNow.sameDetails(*seen))) {
        m_db.rollback();
        return PatientSave::ChangedMeanwhile;
    }
    if (!savePatientLocked(flowid, patient)) {
        m_db.rollback();
        return PatientSave::Failed;
    }
    notifyLocked(QStringLiteral("patient"));
    // The notification goes out before the commit; a failed commit still reports Failed.
    return commitLocked("patient save not committed:") ? PatientSave::Saved : PatientSave::Failed;
}

bool RecordDatabase::savePatientLocked(const QString &flowid, const PatientInfo &patient)
{
    QSqlQuery q(m_db);
    // Keyed on flowid: one patient row per night, replaced on every save.
    q.prepare(SqlDialect::insertOrReplace(
        m_driver,
        QStringLiteral("into tb_patientcheck (flowid, name, userid, sex, birthday, height, weight, physician, "
                       "remarks, unit) values (:flowid, :name, :userid, :sex, :birthday, :height, :weight, "
                       ":physician, :remarks, :unit)"),
        QStringLiteral("flowid")));
    q.bindValue(QStringLiteral(":flowid"), flowid);
    bindPatient(q, patient);
    return exec(q, "insert or update patient failed:");
}

bool RecordDatabase::deletePatientOfRecord(const QString &flowid)
{
    QMutexLocker lock(&m_mutex);
    if (!deletePatientLocked(flowid))
        return false;
    notifyLocked(QStringLiteral("patient"));
    return true;
}

bool RecordDatabase::lockNightLocked(const QString &flowid)
{
    const QString statement = SqlDialect::lockNight(m_driver);
    // A dialect without a lock statement counts the lock as taken.
    if (statement.isEmpty())
        return true;
    QSqlQuery q(m_db);
    q.prepare(statement);
    q.bindValue(QStringLiteral(":flowid"), flowid);
    return exec(q, "night lock failed:");
}

bool RecordDatabase::deletePatientLocked(const QString &flowid)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("delete from tb_patientcheck where flowid = :flowid"));
    q.bindValue(QStringLiteral(":flowid"), flowid);
    return exec(q, "delete patient failed:");
}

bool RecordDatabase::patientOfRecord(const QString &flowid, PatientInfo &patient)
{
    QMutexLocker lock(&m_mutex);
    return patientLocked(flowid, patient);
}

bool RecordDatabase::patientLocked(const QString &flowid, PatientInfo &patient, bool *failed)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("select * from tb_patientcheck where flowid = :flowid"));
    q.bindValue(QStringLiteral(":flowid"), flowid);
    const bool ran = exec(q, "query patient info failed:");
    // Lets callers tell "query failed" from "no row"; both return false.
    if (failed)
        *failed = !ran;
    if (!ran || !q.next())
        return false;
    fillPatient(q, patient);
    return true;
}

bool RecordDatabase::saveSearchPatient(const PatientInfo &patient)
{
    QMutexLocker lock(&m_mutex);
    QSqlQuery q(m_db);
    // Keyed on name and birthday together: saving the same person again replaces the entry, while
    // the same name with another birthday adds one.
    q.prepare(SqlDialect::insertOrReplace(
        m_driver,
        QStringLiteral("into tb_patientsearch (name, userid, sex, birthday, height, weight, physician, remarks, "
                       "unit) values (:name, :userid, :sex, :birthday, :height, :weight, :physician, :remarks, :unit)"),
        QStringLiteral("name, birthday")));
    bindPatient(q, patient);
    return exec(q, "insert or update search patient failed:");
}

bool RecordDatabase::searchPatient(const QString &name, const QString &birthday, PatientInfo &patient)
{
    QMutexLocker lock(&m_mutex);
    QSqlQuery q(m_db);
    // Exact match on both fields; birthday is compared as the stored "yyyy/MM/dd" text.
    q.prepare(QStringLiteral("select * from tb_patientsearch where name = :name and birthday = :birthday"));
    q.bindValue(QStringLiteral(":name"), name);
    q.bindValue(QStringLiteral(":birthday"), birthday);
    if (!exec(q, "query single search patient failed:") || !q.next())
        return false;
    fillPatient(q, patient);
    return true;
}

PatientSearchList RecordDatabase::searchPatientList()
{
    QMutexLocker lock(&m_mutex);
    QSqlQuery q(m_db);
    PatientSearchList list;
    // Only the three columns the completion list shows are read, not the whole entry.
    if (!q.prepare(QStringLiteral("select name, sex, birthday from tb_patientsearch"))
        || !exec(q, "query search patient list failed:"))
        return list;
    while (q.next())
        list.append({q.value(0).toString(), q.value(1).toInt(), q.value(2).toString()});
    return list;
}

bool RecordDatabase::setDeviceCloudId(const QString &id, const QString &sn)
{
    QMutexLocker lock(&m_mutex);
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("update tb_device set deviceID = :id where sn = :sn"));
    q.bindValue(QStringLiteral(":id"), id);
    q.bindValue(QStringLiteral(":sn"), sn);
    // Succeeds even when no device has this serial number; no notification is sent.
    return exec(q, "insert device failed:");
}

bool RecordDatabase::setRecordCloudId(const QString &id, const QString &flowid)
{
    QMutexLocker lock(&m_mutex);
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("update tb_check set resourceID = :id where flowid = :flowid"));
    q.bindValue(QStringLiteral(":id"), id);
    q.bindValue(QStringLiteral(":flowid"), flowid);
    return exec(q, "insert record failed:");
}

bool RecordDatabase::setRecordRemarks(const QString &flowid, const QString &remarks)
{
    QMutexLocker lock(&m_mutex);
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("update tb_check set remarks = :remarks where flowid = :flowid"));
    q.bindValue(QStringLiteral(":remarks"), remarks);
    q.bindValue(QStringLiteral(":flowid"), flowid);
    // Exactly one row must change, so an unknown flowid returns false and nothing is announced.
    if (!exec(q, "insert record failed:") || q.numRowsAffected() != 1)
        return false;
    notifyLocked(QStringLiteral("remarks"));
    return true;
}

bool RecordDatabase::forgetDeviceCloudIds()
{
    QMutexLocker lock(&m_mutex);
    QSqlQuery q(m_db);
    // Clears the cloud id of every device at once.
    return q.prepare(QStringLiteral("update tb_device set deviceID = ''")) && exec(q, "insert record failed:");
}

bool RecordDatabase::forgetRecordCloudIds()
{
    QMutexLocker lock(&m_mutex);
    QSqlQuery q(m_db);
    // Clears both cloud ids on every night.
    return q.prepare(QStringLiteral("update tb_check set deviceID = '', resourceID = ''"))
        && exec(q, "insert record failed:");
}
