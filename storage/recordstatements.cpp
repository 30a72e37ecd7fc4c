/*
 * Builds the verb-less insert statements for the record database's device, check and file tables,
 * and binds a record's values to their named placeholders. Each columns function returns the tail
 * that SqlDialect completes into a full insert. The matching bind function fills every placeholder
 * that tail names, so it must be called on a query prepared from that tail. readRecordingFile
 * supplies the bytes that bindFile stores together with their SHA-256.
 */
#include "recordstatements.h"

#include <QFile>
#include <QSqlQuery>

#include "filedigest.h"
#include "oxidatacontroller.h"
#include "recordrows.h"

using namespace RecordRows;

namespace RecordStatements {

QString deviceColumns()
{
    // The column list and the placeholder list must keep the same count and order; a new column
    // needs an entry in both and a matching bindValue in bindDevice.
    return QStringLiteral(
        "into tb_device (sn, devicename, branchcode, btlversion, appversion, fileversion, devicejson, deviceID) "
        "values (:sn, :name, :branch, :btl, :app, :file, :json, :id)");
}

QString checkColumns()
{
    // Several placeholders are not named after their columns (:start for startDateTime, :rate for
    // SecPerPoint, :spo2max for o2_max), and bindCheck binds by these placeholder names, not by
    // the column names.
    return QStringLiteral(
        "into tb_check (flowid, sn, checktime, duration, startDateTime, SecPerPoint, o2_max, o2_avg, o2_min, hr_max, "
        "hr_avg, hr_min, o2score, few90_duration, drops_3, drops_4, note, remarks, resourceID, deviceID) values "
        "(:flowid, "
        ":sn, :checktime, :duration, :start, :rate, :spo2max, :spo2avg, :spo2min, :hrmax, :hravg, :hrmin, :score, "
        ":few90, :drops3, :drops4, :note, :remarks, :resource, :device)");
}

void bindDevice(QSqlQuery &q, const DeviceInfo &device)
{
    q.bindValue(QStringLiteral(":sn"), device.serialNumber());
    q.bindValue(QStringLiteral(":name"), device.modelName());
    q.bindValue(QStringLiteral(":branch"), device.branchCode());
    q.bindValue(QStringLiteral(":btl"), device.bootloaderVersion());
    q.bindValue(QStringLiteral(":app"), device.softwareVersion());
    q.bindValue(QStringLiteral(":file"), device.fileVersion());
    q.bindValue(QStringLiteral(":json"), device.informationText());
    q.bindValue(QStringLiteral(":id"), device.deviceId());
}

void bindCheck(QSqlQuery &q, const CheckInfo &r)
{
    q.bindValue(QStringLiteral(":flowid"), r.flowid);
    q.bindValue(QStringLiteral(":sn"), r.sn);
    q.bindValue(QStringLiteral(":checktime"), r.checktime);
    q.bindValue(QStringLiteral(":duration"), r.duration);
    // The start time and the rate go through RecordRows' startText and storedRate instead of being
    // bound as they are, so their stored form is decided by those helpers.
    q.bindValue(QStringLiteral(":start"), startText(r.startDateTime));
    q.bindValue(QStringLiteral(":rate"), storedRate(r.secPerPoint));
    q.bindValue(QStringLiteral(":spo2max"), r.spo2Max);
    q.bindValue(QStringLiteral(":spo2avg"), r.spo2Avg);
    q.bindValue(QStringLiteral(":spo2min"), r.spo2Min);
    q.bindValue(QStringLiteral(":hrmax"), r.hrMax);
    q.bindValue(QStringLiteral(":hravg"), r.hrAvg);
    q.bindValue(QStringLiteral(":hrmin"), r.hrMin);
    q.bindValue(QStringLiteral(":score"), r.o2Score);
    q.bindValue(QStringLiteral(":few90"), r.few90Duration);
    q.bindValue(QStringLiteral(":drops3"), r.drops3);
    q.bindValue(QStringLiteral(":drops4"), r.drops4);
    q.bindValue(QStringLiteral(":note"), r.note);
    q.bindValue(QStringLiteral(":remarks"), r.remarks);
    q.bindValue(QStringLiteral(":resource"), r.resourceID);
    q.bindValue(QStringLiteral(":device"), r.deviceID);
}

// A file's whole content, or nothing when it cannot be read or is larger
// than any recording.
std::optional<QByteArray> readRecordingFile(const QString &path)
{
    QFile file(path);
    // The size is checked before anything is read, so a file over maxFileSize is never loaded into
    // memory.
    if (!file.open(QIODevice::ReadOnly) || file.size() > OxiDataController::maxFileSize)
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // A short read, from a read error or a file that shrank, gives nothing rather than part of a
    // recording.
    if (bytes.size() != file.size())
        return std::nullopt;
    return bytes;
}

QString fileColumns()
{
    return QStringLiteral("into tb_file (sn, checktime, sha256, content) values (:sn, :checktime, :sha, :content)");
}

void bindFile(QSqlQuery &q, const QString &sn, const QString &checkTime, const QByteArray &bytes)
{
    q.bindValue(QStringLiteral(":sn"), sn);
    q.bindValue(QStringLiteral(":checktime"), checkTime);
    // The digest comes from the same bytes that are bound as content, so the stored hash always
    // describes the stored blob; it is kept as Latin-1 text for the text sha256 column.
    q.bindValue(QStringLiteral(":sha"), QString::fromLatin1(FileDigest::sha256(bytes)));
    q.bindValue(QStringLiteral(":content"), bytes);
}

} // namespace RecordStatements
