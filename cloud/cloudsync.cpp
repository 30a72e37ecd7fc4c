/*
 * Runs one two-way sync between the local record database and the cloud node. syncDevices uploads
 * the recorders that have no cloud id, then inserts cloud recorders that are missing locally. Only
 * when that pass has no failure does syncRecords do the same for nights. Every database write goes
 * through a RecordDatabase::Batch, which commits from time to time and once more at the end of
 * each pass. Failures are counted in m_uploadFails and m_downloadFails: directly when a request
 * fails after its retries, or through a callback when the batch write fails. Progress is emitted
 * after every item.
 */
#include "cloudsync.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QThread>

#include <algorithm>

#include "branchcodes.h"
#include "cloudlog.h"
#include "cloudtransport.h"
#include "cloudwire.h"
#include "datadirectory.h"
#include "deviceinfo.h"
#include "oxidatacontroller.h"
#include "recorddatabase.h"
#include "recordingstore.h"

namespace {

// Cloud ids can come as strings or as numbers. An unreadable or negative number gives an empty id,
// which every caller treats as no id.
QString idText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    const qint64 id = CloudWire::toInteger(value, -1);
    return id < 0 ? QString() : QString::number(id);
}

// "yyyyMMddhhmmss" <-> "yyyy-MM-dd HH:mm:ss" as plain text: a recorder's
// clock knows no time zone, and a date-time round trip would shift nights
// that start in the hour the clocks go forward.
QString measureTimeOf(const QString &checkTime)
{
    // Cuts the check time into fields by position alone, with no date parsing. A check time
    // shorter than 14 characters gives empty fields.
    return QStringLiteral("%1-%2-%3 %4:%5:%6")
        .arg(checkTime.mid(0, 4), checkTime.mid(4, 2), checkTime.mid(6, 2), checkTime.mid(8, 2), checkTime.mid(10, 2),
             checkTime.mid(12, 2));
}

QString checkTimeOf(const QString &measureTime)
{
    // Each d in the shape must be a digit and every other character must match exactly. The digits
    // are collected in order, so a well-formed time gives 14 digits, and any mismatch or wrong
    // length gives an empty string.
    static const QString shape = QStringLiteral("dddd-dd-dd dd:dd:dd");
    if (measureTime.size() != shape.size())
        return {};
    QString checkTime;
    for (int i = 0; i < shape.size(); ++i) {
        const QChar c = measureTime[i];
        if (shape[i] == QLatin1Char('d')) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return {};
            checkTime += c;
        } else if (c != shape[i]) {
            return {};
        }
    }
    return checkTime;
}

bool needsUpload(const CheckInfo &night)
{
    // A night goes up only when it has no cloud id yet and its branch code maps to a cloud device
    // type. -1 means no such type.
    return night.resourceID.isEmpty() && BranchCodes::cloudDeviceType(night.branchCode) != -1;
}

} // namespace

CloudSync::CloudSync(CloudTransport &transport, const CloudSession &session, RecordDatabase &database,
                     const CloudTimeouts &timeouts, QObject *parent)
    : QObject(parent)
    , m_transport(transport)
    , m_session(session)
    , m_db(database)
    , m_timeouts(timeouts)
{
}

QString CloudSync::nodeUrl(const char *path) const
{
    return m_session.nodeAddress + QLatin1String(path);
}

bool CloudSync::run()
{
    // Records are synced only after the device pass reported no failure, since && skips
    // syncRecords otherwise.
    return syncDevices() && syncRecords();
}

RecordDatabase::Batch::Done CloudSync::failureCountedIn(int &failures)
{
    // The lambda holds the counter by reference, so the counter must live until the batch calls
    // back. Each pass commits the batch before reading its counter.
    return [&failures](RecordDatabase::BatchOutcome outcome) {
        if (outcome == RecordDatabase::BatchOutcome::Failed)
            ++failures;
    };
}

bool CloudSync::syncDevices()
{
    qCDebug(lcCloud) << "start sync devices!";
    m_uploadFails = 0;
    m_downloadFails = 0;
    RecordDatabase::Batch batch(m_db);
    const DeviceMap local = m_db.allDevices();   // keyed, so ordered, by serial number
    int i = 0;
    for (const DeviceInfoPtr &device : local) {
        const int type = BranchCodes::cloudDeviceType(device->branchCode());
        // Only recorders with no cloud id and a cloud device type are uploaded. The others still
        // count toward the progress.
        if (device->deviceId().isEmpty() && type != -1) {
            QString id;
            bool uploaded = false;
            // Up to uploadAttempts tries. The loop stops at the first one that returns true.
            for (int attempt = 0; attempt < uploadAttempts && !uploaded; ++attempt)
                uploaded = uploadDevice(*device, type, id);
            if (uploaded)
                batch.setDeviceCloudId(id, device->serialNumber(), failureCountedIn(m_uploadFails));
            else
                ++m_uploadFails;
        }
        emit progress(SyncDevices, i, local.size(), DirectionUpload);
        qCDebug(lcCloud) << "Upload deviceInfo:" << i + 1 << ",fail count:" << m_uploadFails;
        ++i;
        batch.commitIfDue();
    }
    batch.commit();
    // If any recorder could not go up, the cloud list is never read and the sync stops here.
    if (m_uploadFails != 0)
        return false;

    QVector<DeviceInfo> cloud;
    bool listed = false;
    for (int attempt = 0; attempt < listAttempts && !listed; ++attempt)
        listed = fetchDeviceList(cloud);
    if (!listed)
        return false;
    for (int j = 0; j < cloud.size(); ++j) {
        const DeviceInfo &device = cloud[j];
        // A cloud serial number that is not a safe name is refused and counted as a failure,
        // because stored recordings lie in a folder named after the serial number.
        if (!DataDirectory::isSafeName(device.serialNumber())) {
            cloudLog(QStringLiteral("refused cloud device name %1").arg(DataDirectory::printable(device.serialNumber())));
            ++m_downloadFails;
        } else if (!local.contains(device.serialNumber())) {
            batch.insertDevice(device, failureCountedIn(m_downloadFails));
        }
        emit progress(SyncDevices, j, cloud.size(), DirectionDownload);
        qCDebug(lcCloud) << "download deviceInfo:" << j + 1 << ",fail count:" << m_downloadFails;
        batch.commitIfDue();
    }
    // The recording step reads the recorders, so they are in before it starts.
    batch.commit();
    return m_downloadFails == 0;
}

bool CloudSync::uploadDevice(const DeviceInfo &device, int deviceType, QString &id)
{
    const QJsonObject body{
        {QStringLiteral("userId"), m_session.userId},
        {QStringLiteral("deviceSn"), device.serialNumber()},
        {QStringLiteral("branchCode"), device.branchCode()},
        {QStringLiteral("deviceType"), deviceType},
        {QStringLiteral("hardwareVersion"), device.hardwareVersion()},
        {QStringLiteral("softwareVersion"), device.softwareVersion()},
        {QStringLiteral("bootloaderVersion"), device.bootloaderVersion()},
    };
    const CloudTransport::Result result = m_transport.postJson(
        nodeUrl("/v2/device/binding"), body, CloudWire::signParams(body), true, m_timeouts.shortMs);
    if (!result.isReceived()) {
        cloudLog(QStringLiteral("upload dev info, %1, %2").arg(result.errorNumber()).arg(result.status));
        return false;
    }
    const CloudWire::Reply reply = CloudWire::parseReply(result.body);
    if (!reply.isSuccess()) {
        cloudLog(QStringLiteral("upload dev info, reply code,%1").arg(reply.codeAndMessage()));
        return false;
    }
    // The id may sit in data.id or be data itself. An empty id counts as a failed upload even when
    // the reply code was a success.
    id = reply.data.isObject() ? idText(reply.data.toObject().value(QStringLiteral("id"))) : idText(reply.data);
    if (id.isEmpty()) {
        cloudLog(QStringLiteral("upload dev info, no data"));
        return false;
    }
    return true;
}

bool CloudSync::fetchDeviceList(QVector<DeviceInfo> &devices)
{
    // Cleared first, so a retry after a failed attempt never appends to an earlier partial list.
    devices.clear();
    const QJsonObject body{{QStringLiteral("userId"), m_session.userId}};
    const CloudTransport::Result result = m_transport.postJson(nodeUrl("/v2/device/binding/query/list"), body,
                                                               CloudWire::signParams(body), true, m_timeouts.shortMs);
    if (!result.isReceived()) {
        cloudLog(QStringLiteral("get dev lst err, %1, %2").arg(result.errorNumber()).arg(result.status));
        return false;
    }
    const CloudWire::Reply reply = CloudWire::parseReply(result.body);
    if (!reply.isSuccess()) {
        cloudLog(QStringLiteral("get dev lst err, reply code, %1").arg(reply.codeAndMessage()));
        return false;
    }
    if (!reply.data.isArray()) {
        cloudLog(QStringLiteral("get dev lst err, no data node"));
        return false;
    }
    for (const QJsonValue &value : reply.data.toArray()) {
        const QJsonObject o = value.toObject();
        DeviceInfo device;
        device.setSerialNumber(o.value(QStringLiteral("deviceSn")).toString());
        device.setBranchCode(o.value(QStringLiteral("branchCode")).toString());
        // Recorders whose branch code has no cloud device type are dropped, so syncDevices never
        // inserts them.
        if (BranchCodes::cloudDeviceType(device.branchCode()) == -1)
            continue;
        device.setDeviceId(idText(o.value(QStringLiteral("id"))));
        const QString model = o.value(QStringLiteral("bluetooth")).toString();
        // The model name comes from the bluetooth field. When that is empty, it is derived from
        // the branch code.
        device.setModelName(model.isEmpty() ? BranchCodes::modelName(device.branchCode()) : model);
        device.setBootloaderVersion(o.value(QStringLiteral("bootloaderVersion")).toString());
        device.setSoftwareVersion(o.value(QStringLiteral("softwareVersion")).toString());
        devices << device;
    }
    return true;
}

bool CloudSync::syncRecords()
{
    qCDebug(lcCloud) << "start sync records!";
    m_uploadFails = 0;
    m_downloadFails = 0;
    RecordDatabase::Batch batch(m_db);
    const RecordMap local = m_db.allRecords();
    bool hasUploads = false;
    for (const QVector<CheckInfo> &nights : local)
        hasUploads = hasUploads || std::any_of(nights.cbegin(), nights.cend(), needsUpload);
    // Listed before anything goes up: a night that reached the cloud in a
    // run that stopped before its id was committed here is in the list, and
    // takes its id from there instead of going up twice. What this run
    // uploads is stored here already, so the same list serves the downloads.
    QVector<CloudRecord> cloud;
    if (hasUploads && !fetchRecordList(cloud))
        return false;
    if (!uploadRecords(local, cloud, batch))
        return false;
    // With nothing to upload, the list is fetched only now. uploadRecords went through every night
    // without a request.
    if (!hasUploads && !fetchRecordList(cloud))
        return false;

    // stored holds every local flowid from the snapshot taken before the uploads. Each downloaded
    // night is added too, so a night listed twice in the cloud list is fetched only once.
    QSet<QString> stored;
    for (const QVector<CheckInfo> &nights : local) {
        for (const CheckInfo &night : nights)
            stored.insert(night.flowid);
    }
    // Read once, by check time alone: only a night whose time is among
    // them needs the exact look-up, the rest are not deleted.
    const QStringList deletedList = m_db.deletedList();
    const QSet<QString> deletedTimes(deletedList.cbegin(), deletedList.cend());
    for (int j = 0; j < cloud.size(); ++j) {
        const CloudRecord &record = cloud[j];
        const QString flowid = record.sn + record.checkTime;
        // The cheap set test runs first, so isDeleted is asked only for nights whose check time
        // appears in the deleted list.
        const bool isDeleted = deletedTimes.contains(record.checkTime) && m_db.isDeleted(flowid);
        if (!stored.contains(flowid) && !isDeleted) {
            bool downloaded = false;
            // Each cloud night gets up to downloadAttempts tries. A night that still fails counts
            // once in m_downloadFails, but the loop goes on with the next one.
            for (int attempt = 0; attempt < downloadAttempts && !downloaded; ++attempt)
                downloaded = downloadRecord(record, batch);
            if (downloaded)
                stored.insert(flowid);
            else
                ++m_downloadFails;
        }
        emit progress(SyncRecords, j, cloud.size(), DirectionDownload);
        batch.commitIfDue();
    }
    batch.commit();
    return m_downloadFails == 0;
}

bool CloudSync::uploadRecords(const RecordMap &local, const QVector<CloudRecord> &cloud, RecordDatabase::Batch &batch)
{
    QHash<QString, QString> cloudIds;
    for (const CloudRecord &record : cloud) {
        // When the cloud lists one night twice, the first non-empty id is kept.
        if (!record.id.isEmpty() && !cloudIds.contains(record.sn + record.checkTime))
            cloudIds.insert(record.sn + record.checkTime, record.id);
    }
    int total = 0;
    for (const QVector<CheckInfo> &nights : local)
        total += nights.size();
    int i = 0;
    for (const QVector<CheckInfo> &nights : local) {
        for (const CheckInfo &night : nights) {
            if (needsUpload(night)) {
                // Looked up by flowid. The cloud map is keyed by serial number followed by check
                // time, which is the same key syncRecords builds from records.
                QString id = cloudIds.value(night.flowid);
                // The file goes up once; a retry only repeats what failed after it.
                QString fileUrl;
                // A night the cloud already has takes that id, and the upload loop is skipped.
                bool uploaded = !id.isEmpty();
                // fileUrl lives outside the loop, so an attempt that failed after the file went up
                // reuses its URL instead of uploading the file again.
                for (int attempt = 0; attempt < uploadAttempts && !uploaded; ++attempt)
                    uploaded = uploadRecord(night, BranchCodes::cloudDeviceType(night.branchCode), fileUrl, id);
                if (uploaded)
                    batch.setRecordCloudId(id, night.flowid, failureCountedIn(m_uploadFails));
                else
                    ++m_uploadFails;
            }
            emit progress(SyncRecords, i, total, DirectionUpload);
            qCDebug(lcCloud) << "Upload recordInfo:" << i + 1 << ",fail count:" << m_uploadFails;
            ++i;
            batch.commitIfDue();
        }
    }
    batch.commit();
    return m_uploadFails == 0;
}

bool CloudSync::uploadFile(const QString &name, const QByteArray &bytes, QString &fileUrl)
{
    const CloudTransport::Result result = m_transport.postFile(nodeUrl("/v1/file/fileUpload"), QStringLiteral("fileList"),
                                                               name + QStringLiteral(".dat"), bytes, m_timeouts.shortMs);
    if (!result.isReceived()) {
        cloudLog(QStringLiteral("upload file, %1, %2").arg(result.errorNumber()).arg(result.status));
        return false;
    }
    const CloudWire::Reply reply = CloudWire::parseReply(result.body);
    // at(0) of a missing or empty array gives an empty object, so a reply without a file entry
    // fails below.
    const QJsonObject first = reply.data.toArray().at(0).toObject();
    if (!reply.isSuccess() || first.isEmpty()) {
        cloudLog(QStringLiteral("upload file, reply code, %1").arg(reply.codeAndMessage()));
        return false;
    }
    // The URL is read from the first key of the first entry, whatever that key is called. An empty
    // URL fails.
    fileUrl = first.begin().value().toString();
    return !fileUrl.isEmpty();
}

bool CloudSync::uploadRecord(const CheckInfo &record, int deviceType, QString &fileUrl, QString &id)
{
    const std::optional<QString> path = m_db.recordingFile(record.sn, record.checktime);
    QFile file(path.value_or(QString()));
    // A missing path, a file that won't open or one over maxFileSize fails before anything is
    // read. The log names the path, or the flowid when there is none.
    if (!path || !file.open(QIODevice::ReadOnly) || file.size() > OxiDataController::maxFileSize) {
        cloudLog(QStringLiteral("open file err, %1").arg(path.value_or(record.flowid)));
        return false;
    }
    const QByteArray bytes = file.readAll();
    OxiDataController night;
    // Parsing provides the summary figures sent below. A file that won't parse is never uploaded.
    if (!night.parseBytes(bytes, record.branchCode, *path)) {
        cloudLog(QStringLiteral("upload record, cannot read %1").arg(*path));
        return false;
    }
    if (fileUrl.isEmpty() && !uploadFile(record.checktime, bytes, fileUrl))
        return false;

    const QJsonObject item{
        {QStringLiteral("userId"), m_session.userId},
        {QStringLiteral("memberId"), m_session.memberId.toLongLong()},
        {QStringLiteral("deviceType"), deviceType},
        {QStringLiteral("deviceSn"), record.sn},
        {QStringLiteral("branchCode"), record.branchCode},
        {QStringLiteral("measureTime"), measureTimeOf(record.checktime)},
        {QStringLiteral("measureDuration"), night.duration},
        {QStringLiteral("averageSpo2"), night.spo2Avg},
        {QStringLiteral("lowestSpo2"), night.spo2Min},
        {QStringLiteral("m3PercentOdi"), night.drops3},
        {QStringLiteral("m4PercentOdi"), night.drops4},
        {QStringLiteral("originalFileUrl"), fileUrl},
        {QStringLiteral("maxSpo2"), night.spo2Max},
        {QStringLiteral("averagePr"), night.pulseAvg},
        {QStringLiteral("minPr"), night.pulseMin},
        {QStringLiteral("maxPr"), night.pulseMax},
        {QStringLiteral("fileName"), record.checktime},
        {QStringLiteral("remark"), record.remarks},
        {QStringLiteral("o2Score"), night.o2Score},
    };
    const QJsonObject body{{QStringLiteral("userId"), m_session.userId}, {QStringLiteral("list"), QJsonArray{item}}};
    // The signature is made from body with list as an array. The signed copy then replaces list
    // with the item's compact JSON text inside brackets, while body itself keeps the array.
    QJsonObject signed_ = CloudWire::signParams(body);
    signed_.insert(QStringLiteral("list"), QStringLiteral("[%1]").arg(
        QString::fromUtf8(QJsonDocument(item).toJson(QJsonDocument::Compact))));
    const CloudTransport::Result result =
        m_transport.postJson(nodeUrl("/v1/oxygen/upload"), body, signed_, true, m_timeouts.shortMs);
    if (!result.isReceived()) {
        cloudLog(QStringLiteral("upload record, %1, %2").arg(result.errorNumber()).arg(result.status));
        return false;
    }
    const CloudWire::Reply reply = CloudWire::parseReply(result.body);
    // The id is read from the first element of data before the code is checked. Either an empty id
    // or a failure code makes the attempt fail.
    id = idText(reply.data.toArray().at(0).toObject().value(QStringLiteral("id")));
    if (!reply.isSuccess() || id.isEmpty()) {
        cloudLog(QStringLiteral("upload record, reply code,%1").arg(reply.codeAndMessage()));
        return false;
    }
    return true;
}

bool CloudSync::fetchRecordPage(int page, QVector<CloudRecord> &records, int &pages)
{
    const QJsonObject body{{QStringLiteral("userId"), m_session.userId}, {QStringLiteral("current"), page},
                           {QStringLiteral("size"), pageSize}};
    const CloudTransport::Result result =
        m_transport.postJson(nodeUrl("/v1/oxygen/list"), body, CloudWire::signParams(body), true, m_timeouts.shortMs);
    if (!result.isReceived()) {
        cloudLog(QStringLiteral("download record lst err, %1, %2").arg(result.errorNumber()).arg(result.status));
        return false;
    }
    const CloudWire::Reply reply = CloudWire::parseReply(result.body);
    if (!reply.isSuccess()) {
        cloudLog(QStringLiteral("download record lst err, reply code, %1").arg(reply.codeAndMessage()));
        return false;
    }
    if (!reply.data.isObject()) {
        cloudLog(QStringLiteral("download record lst err, no data node"));
        return false;
    }
    const QJsonObject data = reply.data.toObject();
    if (!data.value(QStringLiteral("pages")).isDouble()) {
        cloudLog(QStringLiteral("download record lst err, no page"));
        return false;
    }
    if (!data.value(QStringLiteral("records")).isArray()) {
        cloudLog(QStringLiteral("download record lst err, no records node"));
        return false;
    }
    // Clamped to 0..maxPages, so a wrong or huge page count never drives more requests than
    // fetchRecordList allows.
    pages = int(qBound<qint64>(0, CloudWire::toInteger(data.value(QStringLiteral("pages"))), maxPages));
    for (const QJsonValue &value : data.value(QStringLiteral("records")).toArray()) {
        const QJsonObject o = value.toObject();
        CloudRecord record;
        record.sn = o.value(QStringLiteral("deviceSn")).toString();
        record.checkTime = checkTimeOf(o.value(QStringLiteral("measureTime")).toString());
        record.id = idText(o.value(QStringLiteral("id")));
        record.fileUrl = o.value(QStringLiteral("originalFileUrl")).toString();
        record.remark = o.value(QStringLiteral("remark")).toString();
        record.branchCode = o.value(QStringLiteral("branchCode")).toString();
        // An unreadable measure time keeps its raw text. downloadRecord then refuses it as a check
        // time, and it counts as a failed night instead of vanishing from the sync.
        if (record.checkTime.isEmpty())   // kept, so that it counts as a failed night
            record.checkTime = o.value(QStringLiteral("measureTime")).toString();
        records << record;
    }
    return true;
}

bool CloudSync::fetchRecordList(QVector<CloudRecord> &records)
{
    records.clear();
    int pages = 0;
    for (int page = 1; page <= maxPages; ++page) {
        QVector<CloudRecord> chunk;
        bool fetched = false;
        for (int attempt = 0; attempt < listAttempts && !fetched; ++attempt)
            fetched = fetchRecordPage(page, chunk, pages);
        if (!fetched)
            return false;
        records += chunk;
        // An empty page is past the end, whatever "pages" claimed.
        if (page >= pages || chunk.isEmpty())
            break;
    }
    return true;
}

bool CloudSync::downloadRecord(const CloudRecord &record, RecordDatabase::Batch &batch)
{
    const DataDirectory dir(m_db.dataDir());
    // The serial number and check time are checked, and a record path must be found for them,
    // before anything is fetched, since together they name where the file will be stored.
    if (!DataDirectory::isSafeName(record.sn) || !DataDirectory::isCheckTime(record.checkTime)
        || !dir.recordPath(record.sn, record.checkTime)) {
        cloudLog(QStringLiteral("refused cloud record name %1 %2")
                     .arg(DataDirectory::printable(record.sn), DataDirectory::printable(record.checkTime)));
        return false;
    }
    // The download is capped at maxFileSize, the same limit uploadRecord applies.
    const CloudTransport::Result result = m_transport.get(record.fileUrl, OxiDataController::maxFileSize,
                                                          m_timeouts.shortMs);
    if (!result.isReceived()) {
        cloudLog(QStringLiteral("download res err, %1, %2, %3, %4")
                     .arg(result.errorNumber()).arg(result.status, record.sn, record.checkTime));
        return false;
    }
    // Copied by value, because the lambda runs when the batch commits, which can be after record
    // is gone.
    const QString sn = record.sn;
    const QString checkTime = record.checkTime;
    const auto committed = [this, sn, checkTime](RecordDatabase::BatchOutcome outcome) {
        // The tree shows a night once its row is there to read.
        if (outcome == RecordDatabase::BatchOutcome::Written) {
            emit recordDownloaded(sn, checkTime);
        } else if (outcome == RecordDatabase::BatchOutcome::Failed) {
            cloudLog(QStringLiteral("write record err, %1%2").arg(sn, checkTime));
            ++m_downloadFails;
        }
    };
    const RecordingStore::StoreResult stored = RecordingStore(m_db).storeCloudRecording(
        record.sn, record.checkTime, record.branchCode, result.body, record.id, record.remark, batch, committed);
    // A failed store returns false, so the caller retries the whole download.
    if (!RecordingStore::isStored(stored)) {
        cloudLog(QStringLiteral("write file err, %1%2: %3").arg(record.sn, record.checkTime, RecordingStore::text(stored)));
        return false;
    }
    return true;
}
