/*
 * Copies one data directory's SQLite store into a server-side RecordDatabase and leaves the local
 * store unchanged. readLocal first loads every local table into a LocalStore through a read-only
 * connection. copy then pushes tombstones and recorders, walks the nights in sn and checktime
 * order, and for each night reads the recording file, stores the night, checks the server's
 * SHA-256 and adds the night's patient; completion entries come last. Rows are only added where
 * the server lacks them, and the Step callback reports progress and can cancel between nights.
 */
#include "servercopy.h"

#include <QFile>
#include <QMap>
#include <QSharedPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVector>

#include "datadirectory.h"
#include "filedigest.h"
#include "patientinfo.h"
#include "recorddatabase.h"
#include "recordrows.h"
#include "recordstatements.h"
#include "storagelog.h"

using namespace RecordRows;

namespace {

// The whole local store is held in memory, so the SQLite connection is closed and removed before
// any server write happens.
struct LocalStore
{
    QMap<QString, DeviceInfoPtr> devices;
    QVector<CheckInfo> nights;
    QMap<QString, QSharedPointer<PatientInfo>> patients;   // by flowid
    QVector<QSharedPointer<PatientInfo>> searchEntries;
    // The sn and checktime of each night removed locally, taken from tb_deleted.
    QVector<RecordKey> tombstones;
};

bool readLocal(const QString &dataDir, LocalStore &store)
{
    // A named connection stays apart from the program's default connection and can be removed by
    // name once the read is done.
    const QString name = QStringLiteral("NocturnixServerCopySource");
    bool isRead = false;
    {
        QSqlDatabase source = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        source.setDatabaseName(DataDirectory(dataDir).databasePath());
        // Read only: the copy must leave this computer's store as it was.
        source.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        // A missing database file leaves isRead false, so copy reports the store as not opened.
        if (QFile::exists(source.databaseName()) && source.open()) {
            QSqlQuery q(source);
            q.setForwardOnly(true);
            // isRead is chained through every select: one failure skips the later selects and
            // fails the whole read, and copy then writes nothing.
            isRead = q.exec(QStringLiteral("select * from tb_device"));
            while (isRead && q.next()) {
                const DeviceInfoPtr device = deviceFromRow(q);
                store.devices.insert(device->serialNumber(), device);
            }
            isRead = isRead && q.exec(QStringLiteral("select * from tb_check order by sn, checktime"));
            if (isRead) {
                // The column positions are looked up once from the result's record and then reused
                // for every row.
                const CheckColumns columns(q.record());
                while (q.next())
                    store.nights.append(checkFromRow(q, columns, true));
            }
            isRead = isRead && q.exec(QStringLiteral("select * from tb_patientcheck"));
            while (isRead && q.next()) {
                QSharedPointer<PatientInfo> patient(new PatientInfo);
                fillPatient(q, *patient);
                // QMap::insert replaces an earlier patient with the same flowid, so the last row
                // read for a flowid is kept.
                store.patients.insert(q.value(QStringLiteral("flowid")).toString(), patient);
            }
            isRead = isRead && q.exec(QStringLiteral("select * from tb_patientsearch"));
            while (isRead && q.next()) {
                QSharedPointer<PatientInfo> patient(new PatientInfo);
                fillPatient(q, *patient);
                store.searchEntries.append(patient);
            }
            isRead = isRead && q.exec(QStringLiteral("select sn, checktime from tb_deleted"));
            while (isRead && q.next())
                store.tombstones.append({q.value(0).toString(), q.value(1).toString()});
        }
        source.close();
    }
    QSqlDatabase::removeDatabase(name);
    return isRead;
}

} // namespace

ServerCopy::Summary ServerCopy::copy(const QString &localDataDir, RecordDatabase &server, const Step &step)
{
    Summary summary;
    LocalStore local;
    // On any of these failures opened is false and nothing is written to the server.
    if (!server.isServer() || !server.isOpen() || !readLocal(localDataDir, local)) {
        summary.opened = false;
        return summary;
    }
    // total counts every local night, including nights that later end up in failures.
    summary.total = local.nights.size();
    const DataDirectory dir(localDataDir);

    // A night removed here stays removed on the server, unless the server
    // has it: there another workstation keeps it.
    for (const RecordKey &gone : qAsConst(local.tombstones)) {
        // An empty flowid from server.record is taken to mean the server lacks the night. Only
        // then is the removal recorded there, with sn followed by checktime as its key.
        if (server.record(gone.sn, gone.checkTime).flowid.isEmpty())
            server.addTombstone(gone.sn + gone.checkTime, gone.checkTime, gone.sn);
    }
    // Recorders are sent before any night, and a recorder the server already knows is left as it
    // is.
    for (const DeviceInfoPtr &device : qAsConst(local.devices)) {
        if (!server.device(device->serialNumber()))
            server.insertOrUpdateDevice(*device);
    }

    for (int i = 0; i < local.nights.size(); ++i) {
        // The callback gets the number of nights done so far. Returning false marks the summary
        // cancelled, keeps the counts reached so far and skips the final step call.
        if (step && !step(i, summary.total)) {
            summary.cancelled = true;
            return summary;
        }
        const CheckInfo &night = local.nights.at(i);
        const std::optional<QString> path = dir.recordPath(night.sn, night.checktime);
        // A night with no recording path, or with a file that cannot be read or is too large, is
        // reported as FileUnreadable.
        const std::optional<QByteArray> bytes = path ? RecordStatements::readRecordingFile(*path) : std::nullopt;
        if (!bytes) {
            summary.failures.append({night.sn, night.checktime, Problem::FileUnreadable});
            continue;
        }
        const DeviceInfoPtr device = local.devices.value(night.sn);
        // The device is null when the night's recorder is not in the local tb_device.
        switch (server.storeNight(night, device ? device.data() : nullptr, *bytes)) {
        case RecordDatabase::NightOutcome::Written:
            ++summary.copied;
            break;
        case RecordDatabase::NightOutcome::AlreadyStored:
            ++summary.alreadyThere;
            break;
        // Deleted and Failed go on to the next night and skip the hash check and the patient.
        // Written and AlreadyStored fall through to the check, so a night can be counted as copied
        // or alreadyThere and also appear as FileDiffers.
        case RecordDatabase::NightOutcome::Deleted:
            ++summary.deleted;
            continue;
        case RecordDatabase::NightOutcome::Failed:
            summary.failures.append({night.sn, night.checktime, Problem::NotTaken});
            continue;
        }
        const QByteArray sha = FileDigest::sha256(*bytes);
        if (server.recordingSha256(night.sn, night.checktime) != sha) {
            summary.failures.append({night.sn, night.checktime, Problem::FileDiffers});
            continue;
        }
        PatientInfo there;
        const QSharedPointer<PatientInfo> patient = local.patients.value(night.flowid);
        // The local patient is saved only when the server has none for that flowid.
        if (patient && !server.patientOfRecord(night.flowid, there))
            server.savePatientOfRecord(night.flowid, *patient);
    }
    for (const QSharedPointer<PatientInfo> &entry : qAsConst(local.searchEntries)) {
        PatientInfo there;
        // Entries are matched by name and birthday text, which form tb_patientsearch's key.
        if (!server.searchPatient(entry->name(), entry->birthdayText(), there))
            server.saveSearchPatient(*entry);
    }
    // The final call reports total of total, and its return value is ignored.
    if (step)
        step(summary.total, summary.total);
    return summary;
}
