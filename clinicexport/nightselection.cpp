/*
 * Finds stored nights through the RecordDatabase singleton. night checks one serial number and
 * check time pair. ofRecorder walks one recorder's record list and keeps the nights whose start
 * day falls in a range. ofFile maps a path back to that pair by its folder and file name. Each
 * NightRef it returns carries its recorder's branch code, which is empty when the recorder is
 * unknown, and the path of its recording file.
 */
#include "nightselection.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include "recorddatabase.h"

QDate NightRef::date() const
{
    // The first eight characters of the check time are its day. A shorter or non-numeric check
    // time gives an invalid QDate, which ofRecorder skips.
    return QDate::fromString(checkTime.left(8), QStringLiteral("yyyyMMdd"));
}

namespace NightSelection {

std::optional<NightRef> night(const QString &sn, const QString &checkTime)
{
    RecordDatabase &db = RecordDatabase::instance();
    // A night counts only when its record row has a flowid and its file can be located. If either
    // is missing, there is no night.
    if (db.record(sn, checkTime).flowid.isEmpty())
        return std::nullopt;
    const std::optional<QString> path = db.recordingFile(sn, checkTime);
    if (!path)
        return std::nullopt;
    const DeviceInfoPtr device = db.device(sn);
    return NightRef{sn, checkTime, device ? device->branchCode() : QString(), *path};
}

QVector<NightRef> ofRecorder(const QString &sn, const QDate &from, const QDate &to)
{
    RecordDatabase &db = RecordDatabase::instance();
    const DeviceInfoPtr device = db.device(sn);
    const QString branch = device ? device->branchCode() : QString();
    QVector<NightRef> nights;
    const QStringList times = db.recordList(sn);
    for (const QString &time : times) {
        NightRef ref{sn, time, branch, QString()};
        const QDate day = ref.date();
        // Both ends of the range are inclusive, so from equal to to picks one day. A night whose
        // check time has no readable day is always left out, even when the range is open.
        if (!day.isValid() || (from.isValid() && day < from) || (to.isValid() && day > to))
            continue;
        const std::optional<QString> path = db.recordingFile(sn, time);
        if (!path)
            continue;
        ref.path = *path;
        nights.append(ref);
    }
    // Check times are fixed-width digit strings, so comparing them as text gives time order,
    // oldest first.
    std::sort(nights.begin(), nights.end(),
              [](const NightRef &a, const NightRef &b) { return a.checkTime < b.checkTime; });
    return nights;
}

std::optional<NightRef> ofFile(const QString &path, QString *reason)
{
    const QFileInfo file(path);
    // The name of the folder holding the file is taken as the serial number and the file name as
    // the check time. night then decides whether that pair is really stored.
    const QString sn = file.absoluteDir().dirName();
    std::optional<NightRef> ref = night(sn, file.fileName());
    if (!ref) {
        if (reason)
            *reason = QStringLiteral("%1 is not a night stored in the data directory").arg(path);
        return std::nullopt;
    }
    return ref;
}

} // namespace NightSelection
