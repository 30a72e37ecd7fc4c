#include "recordingstore.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTime>

#include <optional>

#include "branchcodes.h"
#include "datadirectory.h"
#include "deviceinfo.h"
#include "loghelper.h"
#include "outputfile.h"
#include "oxidatacontroller.h"
#include "recorddatabase.h"
#include "storagelog.h"

using StoreResult = RecordingStore::StoreResult;

namespace {

void appLog(const QString &message)
{
    qCWarning(lcStorage).noquote() << message;
    LogHelper::instance()->write(message);
}

// Recorder clocks know no daylight saving, so date and time are checked
// apart: 02:30 on the night the clocks go forward is a real start.
bool isValidCheckTime(const QString &name)
{
    return DataDirectory::isCheckTime(name)
        && QDate::fromString(name.left(8), QStringLiteral("yyyyMMdd")).isValid()
        && QTime::fromString(name.mid(8), QStringLiteral("hhmmss")).isValid();
}

// The row of a downloaded file that does not parse: the key and no start,
// so that the repair at the next open reads the file again. The fields of a
// failed parse are partly filled and must not pass for a summary.
CheckInfo unreadRow(const QString &sn, const QString &checkTime, const QString &branchCode)
{
    CheckInfo row;
    row.flowid = sn + checkTime;
    row.sn = sn;
    row.checktime = checkTime;
    row.branchCode = branchCode;
    row.o2Score = 255;
    return row;
}

// The old format has no magic number, so nearly any file of 40 bytes
// parses; an import takes only what a recorder could have written.
bool isPlausible(const OxiDataController &night)
{
    return night.startDateTime.isValid() && night.duration > 0 && !night.points.isEmpty();
}

std::optional<StoreResult> readSource(const QString &path, QByteArray &bytes)
{
    // Directories, pipes and devices are no recordings; /dev/zero would never end.
    const QFileInfo info(path);
    if (!info.exists())
        return StoreResult::ReadFailed;
    if (!info.isFile())
        return StoreResult::NotARecording;
    if (info.size() > OxiDataController::maxFileSize)
        return StoreResult::NotARecording;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return StoreResult::ReadFailed;
    bytes = file.read(OxiDataController::maxFileSize + 1);
    if (bytes.size() != file.size() || bytes.size() > OxiDataController::maxFileSize)
        return StoreResult::ReadFailed;
    return std::nullopt;
}

// Checked once more under its final name: a file the disk could not hold
// whole must not stand for a night.
bool isWholeUnder(const QString &path, qint64 size)
{
    if (QFileInfo(path).size() == size)
        return true;
    appLog(QStringLiteral("cannot write %1: %2 of %3 bytes on disk").arg(path).arg(QFileInfo(path).size()).arg(size));
    QFile::remove(path);
    return false;
}

// Written beside the target and renamed at the end: an interrupted copy
// never leaves half a recording under a check-time name.
bool writeWhole(const QString &path, const QByteArray &bytes)
{
    const QString dir = QFileInfo(path).path();
    if (!QDir().mkpath(dir)) {
        appLog(QStringLiteral("cannot create %1").arg(dir));
        return false;
    }
    OutputFile file(path);
    if (file.write(bytes) != OutputFile::Written) {
        appLog(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

// Whole under its name as well, but not forced to disk: the batch its row
// waits in syncs the disk once, before the rows of many files commit.
bool writeUnsynced(const QString &path, const QByteArray &bytes)
{
    const QString dir = QFileInfo(path).path();
    if (!QDir().mkpath(dir)) {
        appLog(QStringLiteral("cannot create %1").arg(dir));
        return false;
    }
    QFile part(path + QStringLiteral(".part"));
    const bool isWritten = part.open(QIODevice::WriteOnly | QIODevice::Truncate) && part.write(bytes) == bytes.size()
        && part.flush();
    part.close();
    // What lies under the name has no row: at most the file of an interrupted run.
    if (!isWritten || (QFile::exists(path) && !QFile::remove(path)) || !part.rename(path)) {
        appLog(QStringLiteral("cannot write %1: %2").arg(path, part.errorString()));
        part.remove();
        return false;
    }
    return isWholeUnder(path, bytes.size());
}

DeviceInfo recorderOf(const QString &sn, const QString &branchCode)
{
    DeviceInfo device;
    device.setSerialNumber(sn);
    device.setBranchCode(branchCode);
    device.setModelName(BranchCodes::modelName(branchCode));
    return device;
}

StoreResult resultOf(RecordDatabase::NightOutcome outcome)
{
    switch (outcome) {
    case RecordDatabase::NightOutcome::Written:
        return StoreResult::Stored;
    case RecordDatabase::NightOutcome::AlreadyStored:
        return StoreResult::AlreadyStored;
    case RecordDatabase::NightOutcome::Deleted:
        return StoreResult::Deleted;
    case RecordDatabase::NightOutcome::Failed:
        break;
    }
    return StoreResult::DatabaseFailed;
}

} // namespace

RecordingStore::RecordingStore(RecordDatabase &database)
    : m_db(database)
{
}

StoreResult RecordingStore::registerDownloaded(const QString &sn, const QString &checkTime, const QString &branchCode)
{
    if (!DataDirectory::isSafeName(sn))
        return StoreResult::UnsafeName;
    const std::optional<QString> path = DataDirectory(m_db.dataDir()).recordPath(sn, checkTime);
    if (!path)
        return StoreResult::NotACheckTime;
    if (m_db.isDeleted(sn + checkTime)) {
        // The download skips deleted nights; should one arrive anyway, its
        // file goes as well, or it would lie in the tree without a row.
        QFile::remove(*path);
        return StoreResult::Deleted;
    }
    // Replacing the row would clear its remarks and cloud ids.
    if (!m_db.record(sn, checkTime).flowid.isEmpty())
        return StoreResult::AlreadyStored;

    OxiDataController night;
    CheckInfo row;
    if (night.parseFile(*path, branchCode)) {
        row = night.toCheckInfo(sn, checkTime);
    } else {
        appLog(QStringLiteral("(%1)(%2) stored without summary, repaired at the next start").arg(*path, branchCode));
        row = unreadRow(sn, checkTime, branchCode);
    }
    if (m_db.isServer()) {
        // The download's file is the cache's copy; the server keeps the
        // night. Should the server fail, the night stays on the recorder and
        // comes again with the next download.
        QByteArray bytes;
        if (readSource(*path, bytes))
            return StoreResult::ReadFailed;
        const StoreResult result = resultOf(m_db.storeNight(row, nullptr, bytes));
        if (result == StoreResult::Deleted)
            QFile::remove(*path);
        return result;
    }
    return m_db.insertRecord(row) ? StoreResult::Stored : StoreResult::DatabaseFailed;
}

StoreResult RecordingStore::importFile(const QString &sn, const QString &branchCode, const QString &sourcePath)
{
    if (!DataDirectory::isSafeName(sn))
        return StoreResult::UnsafeName;
    const QString checkTime = QFileInfo(sourcePath).fileName();
    if (!isValidCheckTime(checkTime))
        return StoreResult::NotACheckTime;
    const std::optional<QString> path = DataDirectory(m_db.dataDir()).recordPath(sn, checkTime);
    if (!path)
        return StoreResult::UnsafeName;

    // The branch code decides how the file is decoded; the report decodes it
    // again with the stored recorder's code, so both must be the same.
    const DeviceInfoPtr device = m_db.device(sn);
    if (branchCode.isEmpty() || (device && !device->branchCode().isEmpty() && device->branchCode() != branchCode))
        return StoreResult::WrongBranchCode;

    // Refused before anything is read or written.
    if (m_db.isDeleted(sn + checkTime))
        return StoreResult::Deleted;
    const bool hasRow = !m_db.record(sn, checkTime).flowid.isEmpty();
    // A server keeps the file with the row; the data directory is its cache.
    if (hasRow && (m_db.isServer() || QFileInfo(*path).isFile()))
        return StoreResult::AlreadyStored;

    QByteArray bytes;
    if (const std::optional<StoreResult> failed = readSource(sourcePath, bytes))
        return *failed;
    OxiDataController night;
    if (!night.parseBytes(bytes, branchCode, sourcePath) || !isPlausible(night))
        return StoreResult::NotARecording;

    if (m_db.isServer()) {
        const DeviceInfo added = recorderOf(sn, branchCode);
        const StoreResult result =
            resultOf(m_db.storeNight(night.toCheckInfo(sn, checkTime), device ? nullptr : &added, bytes));
        // The cached copy only saves a fetch; without it the night is stored all the same.
        if (result == StoreResult::Stored)
            writeWhole(*path, bytes);
        return result;
    }

    if (!writeWhole(*path, bytes))
        return StoreResult::WriteFailed;
    // The row keeps its remarks and cloud ids; only its file was missing.
    if (hasRow)
        return StoreResult::FileRestored;

    return addRows(night.toCheckInfo(sn, checkTime), branchCode, !device.isNull(), *path);
}

StoreResult RecordingStore::storeCloudRecording(const QString &sn, const QString &checkTime,
                                                const QString &cloudBranchCode, const QByteArray &bytes,
                                                const QString &cloudId, const QString &remarks,
                                                RecordDatabase::Batch &batch, Done done)
{
    if (!DataDirectory::isSafeName(sn))
        return StoreResult::UnsafeName;
    if (!isValidCheckTime(checkTime))
        return StoreResult::NotACheckTime;
    const std::optional<QString> path = DataDirectory(m_db.dataDir()).recordPath(sn, checkTime);
    if (!path)
        return StoreResult::UnsafeName;
    // The stored recorder's code decodes its nights; the cloud's serves one not yet known.
    const DeviceInfoPtr device = m_db.device(sn);
    const QString branch = device && !device->branchCode().isEmpty() ? device->branchCode() : cloudBranchCode;
    if (branch.isEmpty())
        return StoreResult::WrongBranchCode;
    // A tombstone is looked for at the commit, which then takes the file away again.
    if (!m_db.record(sn, checkTime).flowid.isEmpty())
        return StoreResult::AlreadyStored;
    if (bytes.size() > OxiDataController::maxFileSize)
        return StoreResult::NotARecording;

    OxiDataController night;
    if (!night.parseBytes(bytes, branch, *path) || !isPlausible(night))
        return StoreResult::NotARecording;
    if (!writeUnsynced(*path, bytes))
        return StoreResult::WriteFailed;
    CheckInfo row = night.toCheckInfo(sn, checkTime);
    row.resourceID = cloudId;
    row.remarks = remarks;
    // A recorder the cloud's device list lacks comes with its night, in the
    // same commit; its next nights queue it again, and the commit keeps the first.
    if (!device)
        batch.insertDevice(recorderOf(sn, branch));
    RecordDatabase &db = m_db;
    const QString file = *path;
    batch.insertRecord(row, file, [&db, file, sn, checkTime, done](RecordDatabase::BatchOutcome outcome) {
        using Outcome = RecordDatabase::BatchOutcome;
        // No file without its row; but one that came meanwhile keeps it.
        if (outcome == Outcome::Deleted || (outcome == Outcome::Failed && db.record(sn, checkTime).flowid.isEmpty()))
            QFile::remove(file);
        if (done)
            done(outcome);
    });
    return StoreResult::Stored;
}

StoreResult RecordingStore::addRows(const CheckInfo &row, const QString &branchCode, bool isDeviceKnown,
                                    const QString &path)
{
    // A known recorder's row may carry versions and a cloud id: never rewritten here.
    if (!isDeviceKnown) {
        const DeviceInfo added = recorderOf(row.sn, branchCode);
        if (!m_db.insertOrUpdateDevice(added)) {
            QFile::remove(path);
            appLog(QStringLiteral("(%1) import of %2 failed: recorder not written").arg(row.sn, row.checktime));
            return StoreResult::DatabaseFailed;
        }
    }
    if (!m_db.insertRecord(row)) {
        // Whole or nothing: no file without its row, no recorder without nights.
        QFile::remove(path);
        if (!isDeviceKnown)
            m_db.deleteDevice(row.sn);
        appLog(QStringLiteral("(%1) import of %2 failed: record not written").arg(row.sn, row.checktime));
        return StoreResult::DatabaseFailed;
    }
    return StoreResult::Stored;
}

QString RecordingStore::text(StoreResult result)
{
    switch (result) {
    case StoreResult::Stored:
        return QCoreApplication::translate("RecordingStore", "stored");
    case StoreResult::FileRestored:
        return QCoreApplication::translate("RecordingStore", "the stored night's missing file was put back");
    case StoreResult::AlreadyStored:
        return QCoreApplication::translate("RecordingStore", "already stored");
    case StoreResult::Deleted:
        return QCoreApplication::translate("RecordingStore", "deleted before, it stays deleted");
    case StoreResult::UnsafeName:
        return QCoreApplication::translate("RecordingStore", "the serial number cannot name a directory");
    case StoreResult::NotACheckTime:
        return QCoreApplication::translate("RecordingStore", "the file name is not a start time (yyyyMMddhhmmss)");
    case StoreResult::WrongBranchCode:
        return QCoreApplication::translate("RecordingStore", "the branch code is empty or not the stored recorder's");
    case StoreResult::ReadFailed:
        return QCoreApplication::translate("RecordingStore", "the file cannot be read");
    case StoreResult::NotARecording:
        return QCoreApplication::translate("RecordingStore", "not a readable recording");
    case StoreResult::WriteFailed:
        return QCoreApplication::translate("RecordingStore", "the file cannot be written into the data directory");
    case StoreResult::DatabaseFailed:
        return QCoreApplication::translate("RecordingStore", "the database did not take the record");
    }
    return {};
}

bool RecordingStore::isStored(StoreResult result)
{
    return result == StoreResult::Stored || result == StoreResult::FileRestored;
}

bool RecordingStore::isDeliberateSkip(StoreResult result)
{
    return result == StoreResult::AlreadyStored || result == StoreResult::Deleted;
}
