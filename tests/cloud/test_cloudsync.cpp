/*
 * Tests synchronisation between the local record database and the fake cloud server, end to end.
 * Each test copies a demo data directory, generated once, into a fresh temporary source directory
 * and syncs it through a CloudFixture. Many tests then switch to an empty target directory and
 * sync again to restore. Faults injected on the server by path prefix drive the retry, paging,
 * per-night failure, hostile-name and interruption cases. cleanup also demands that the server
 * refused nothing, so every test checks the client's signing too.
 */
#include "test_cloudsync.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>

#include "cloudfixture.h"
#include "demogenerator.h"
#include "oxidatacontroller.h"
#include "recorddatabase.h"
#include "recordingwriter.h"

using Fault = FakeCloudServer::Fault;
// Declared as a metatype so that Fault can serve as a QFETCH column type.
Q_DECLARE_METATYPE(FakeCloudServer::Fault)

// How a synchronisation is cut short.
enum class Interruption { ServiceFails, ServiceGoesDown, ProgramKilled };
// Declared for the same reason, as a data column of resumesInterruptedSync.
Q_DECLARE_METATYPE(Interruption)

namespace {

// Holds quotes, an ampersand, a percent sign, a backslash, an apostrophe and non-ASCII characters,
// so that escaping anywhere in the upload and download shows up as a changed remark.
const QString quotedRemark = QStringLiteral("she said \"wake me\" & left at 5% \\ 'ok' \u00e9\u6c27");

// Relative path -> bytes of every recording file below a data directory.
QMap<QString, QByteArray> recordingFiles(const QString &root)
{
    // Keys are paths relative to root, so a source tree and a restored target tree compare
    // directly as maps.
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Database files differ between directories even with the same rows; rows are compared
        // separately through rowTexts.
        if (path.endsWith(QLatin1String(".db")))
            continue;
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        files.insert(QDir(root).relativeFilePath(path), file.readAll());
    }
    return files;
}

// One '|'-joined text per night over every compared field, flowid included; sorting makes the
// result independent of device and night order in the map.
QStringList rowTexts(const RecordMap &records)
{
    QStringList rows;
    for (const QVector<CheckInfo> &nights : records) {
        for (const CheckInfo &c : nights) {
            rows << QStringList{c.flowid, c.sn, c.checktime, c.resourceID, c.remarks, c.startDateTime.toString(Qt::ISODate),
                                QString::number(c.duration), QString::number(c.spo2Avg), QString::number(c.spo2Min),
                                QString::number(c.hrAvg), QString::number(c.drops3), QString::number(c.drops4),
                                QString::number(c.o2Score), QString::number(c.few90Duration)}.join('|');
        }
    }
    rows.sort();
    return rows;
}

RecordMap syncedRecords(RecordMap records)
{
    // The map is taken by value, so the caller's map keeps this serial.
    records.remove(QStringLiteral("OU2201004517"));   // a model the cloud does not keep
    return records;
}

QString keyOf(const QJsonObject &cloudRecord)
{
    // Serial followed by the digits of the measure time, e.g. "LS2701000298" with "2024-03-01
    // 22:00:00" gives "LS270100029820240301220000"; the checks below look these keys up by a row's
    // flowid.
    return cloudRecord.value("deviceSn").toString() + cloudRecord.value("measureTime").toString().remove(QRegExp("[^0-9]"));
}

// Key of each night in the account -> the ids the service gave it.
QMultiHash<QString, QString> cloudIds(const QVector<QJsonObject> &records)
{
    // A multi-hash keeps every id when one night was stored twice, which resumesInterruptedSync
    // detects by comparing unique keys with the record count.
    QMultiHash<QString, QString> ids;
    for (const QJsonObject &r : records)
        ids.insert(keyOf(r), QString::number(r.value("id").toInt()));
    return ids;
}

} // namespace

TestCloudSync::TestCloudSync() = default;
TestCloudSync::~TestCloudSync() = default;

void TestCloudSync::initTestCase()
{
    // Generated once, copied for each test: the demo takes seconds, a copy none.
    m_demo = std::make_unique<QTemporaryDir>();
    DemoGenerator demo;
    QVERIFY(demo.generate(m_demo->path()));
    // Closes the shared database so that each test opens its own copy through openAt.
    RecordDatabase::instance().close();
}

void TestCloudSync::openDemo()
{
    // QFile::copy refuses an existing target, so this runs at most once per test, into the fresh
    // directory init creates.
    QDirIterator it(m_demo->path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString to = m_source + '/' + QDir(m_demo->path()).relativeFilePath(from);
        QVERIFY(QDir().mkpath(QFileInfo(to).path()));
        QVERIFY(QFile::copy(from, to));
    }
    // The database opens only after all files are in place under m_source.
    QVERIFY(RecordDatabase::instance().openAt(m_source));
}

void TestCloudSync::init()
{
    // The source and target paths are only named here; openDemo creates the source through mkpath,
    // and openEmpty relies on openAt for the target.
    m_tmp = std::make_unique<QTemporaryDir>();
    m_source = m_tmp->filePath("source");
    m_target = m_tmp->filePath("target");
    m_cloud = std::make_unique<CloudFixture>(CloudTimeouts{1500, 1500});
    // Every test starts logged in; a failed login fails the test before it runs.
    QCOMPARE(m_cloud->login().value(0).toBool(), true);
}

void TestCloudSync::cleanup()
{
    // Checked before the reset, since resetting destroys the server and its refusal list.
    if (m_cloud)
        QCOMPARE(m_cloud->server.refusals(), QStringList());
    m_cloud.reset();
    RecordDatabase::instance().close();
    m_tmp.reset();
}

void TestCloudSync::uploadDemoThenSwitch()
{
    openDemo();
    RecordDatabase &db = RecordDatabase::instance();
    // Index 3 is the fourth night of that recorder; restoresSameFilesAndRows marks the same night
    // and later finds it by its checktime.
    const CheckInfo marked = db.records(QStringLiteral("LS2701000298")).value(3);
    QVERIFY(db.setRecordRemarks(marked.flowid, quotedRemark));
    // After this sync the cloud holds the demo, and openEmpty makes the next sync a restore into
    // m_target.
    QCOMPARE(m_cloud->sync(), std::optional<bool>(true));
    openEmpty();
}

void TestCloudSync::openEmpty()
{
    RecordDatabase::instance().close();
    QVERIFY(RecordDatabase::instance().openAt(m_target));
}

void TestCloudSync::restoresSameFilesAndRows()
{
    openDemo();
    RecordDatabase &db = RecordDatabase::instance();
    const CheckInfo marked = db.records(QStringLiteral("LS2701000298")).value(3);
    QVERIFY(db.setRecordRemarks(marked.flowid, quotedRemark));
    QCOMPARE(m_cloud->sync(), std::optional<bool>(true));

    // Uploaded with the summary of the file and the smallest member id; the
    // model the cloud does not keep stays at home without counting as a failure.
    const QVector<QJsonObject> uploaded = m_cloud->server.records(CloudFixture::userId);
    // The excluded model is removed before counting, so the upload count must equal the local rows
    // of the kept models.
    const RecordMap source = syncedRecords(db.allRecords());
    const QStringList sourceRows = rowTexts(source);
    QCOMPARE(uploaded.size(), sourceRows.size());
    for (const QJsonObject &r : uploaded)
        QVERIFY(r.value("deviceSn").toString() != QLatin1String("OU2201004517"));
    // Exactly two recorders bound, one per kept serial.
    QCOMPARE(m_cloud->server.devices(CloudFixture::userId).size(), 2);
    const QJsonObject first = uploaded.first();
    // fileName of a cloud record is looked up as the local checktime.
    const CheckInfo row = db.record(first.value("deviceSn").toString(), first.value("fileName").toString());
    QCOMPARE(first.value("memberId").toInt(), 7);
    QCOMPARE(first.value("m3PercentOdi").toInt(), row.drops3);
    QCOMPARE(first.value("measureDuration").toInt(), row.duration);
    // The measure time must be the local start time formatted without the ISO 'T'.
    QCOMPARE(first.value("measureTime").toString(), row.startDateTime.toString("yyyy-MM-dd HH:mm:ss"));
    // Files and devices are captured before switching, as openEmpty changes what db returns.
    const QMap<QString, QByteArray> sourceFiles = recordingFiles(m_source);
    const DeviceMap sourceDevices = db.allDevices();

    openEmpty();
    QSignalSpy downloaded(m_cloud->helper.get(), &SyncHelper::recordDownloaded);
    QSignalSpy progress(m_cloud->helper.get(), &SyncHelper::progress);
    QCOMPARE(m_cloud->sync(), std::optional<bool>(true));
    // One recordDownloaded signal per uploaded night, and no more.
    QCOMPARE(downloaded.size(), sourceRows.size());
    QCOMPARE(rowTexts(db.allRecords()), sourceRows);
    QMap<QString, QByteArray> expectedFiles;
    for (auto it = sourceFiles.cbegin(); it != sourceFiles.cend(); ++it) {
        // The excluded model's directory never reached the cloud, so the restored tree lacks it.
        if (!it.key().startsWith(QLatin1String("OU2201004517/")))
            expectedFiles.insert(it.key(), it.value());
    }
    QCOMPARE(recordingFiles(m_target), expectedFiles);
    QCOMPARE(db.record("LS2701000298", marked.checktime).remarks, quotedRemark);
    // Every restored recorder must exist in the source under the same serial, with the same
    // fields.
    for (const DeviceInfoPtr &device : db.allDevices()) {
        const DeviceInfoPtr before = sourceDevices.value(device->serialNumber());
        QVERIFY(before);
        QCOMPARE(device->deviceId(), before->deviceId());
        QCOMPARE(device->branchCode(), before->branchCode());
        QCOMPARE(device->modelName(), before->modelName());
        QCOMPARE(device->softwareVersion(), before->softwareVersion());
    }

    // No local night: the record upload loop says nothing; the download
    // loop runs from 0 to total - 1.
    QList<int> currents;
    for (const QList<QVariant> &p : qAsConst(progress)) {
        QVERIFY(!(p.at(0).value<syncType>() == SyncRecords && p.at(3).value<direction>() == DirectionUpload));
        if (p.at(0).value<syncType>() == SyncRecords)
            currents << p.at(1).toInt();
        // Each progress signal reports a current index below its total, e.g. current 63 of total
        // 64.
        QCOMPARE(p.at(2).toInt() > p.at(1).toInt(), true);
    }
    QCOMPARE(currents.first(), 0);
    QCOMPARE(currents.last(), sourceRows.size() - 1);

    // A second run fetches nothing twice.
    m_cloud->server.clearRequests();
    downloaded.clear();
    QCOMPARE(m_cloud->sync(), std::optional<bool>(true));
    QCOMPARE(downloaded.size(), 0);
    // The condition holds only for a request that is neither a GET nor a record upload, so the
    // second run must download no file and upload no night.
    for (const FakeCloudServer::Request &r : m_cloud->server.requests())
        QVERIFY2(r.method != "GET" && r.path != QLatin1String("/v1/oxygen/upload"), qPrintable(r.path));
}

void TestCloudSync::retriesUploads_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("failures");
    QTest::addColumn<bool>("isSuccess");
    // Three failures still succeed and four fail, so each request is tried up to four times.
    QTest::newRow("device: three failures, fourth attempt") << "/v2/device/binding" << 3 << true;
    QTest::newRow("device: four failures") << "/v2/device/binding" << 4 << false;
    QTest::newRow("record: three failures, fourth attempt") << "/v1/oxygen/upload" << 3 << true;
    QTest::newRow("record: four failures") << "/v1/oxygen/upload" << 4 << false;
}

void TestCloudSync::retriesUploads()
{
    QFETCH(QString, path);
    QFETCH(int, failures);
    QFETCH(bool, isSuccess);
    openDemo();
    // A night only the cloud has: fetched only when the uploads went well.
    const QByteArray night = RecordingWriter::newFormat()
                                 .spo2(QVector<int>(900, 95))
                                 .start(QDateTime(QDate(2001, 3, 1), QTime(22, 0)))
                                 .bytes();
    // Only the path of the address addRecord returns is kept, as requests(path) matches by path.
    const QString cloudOnly = QUrl(m_cloud->server.addRecord(CloudFixture::userId,
        {{"deviceSn", "OM2B01007733"}, {"measureTime", "2001-03-01 22:00:00"}, {"branchCode", "2B010000"}}, night)).path();
    // Http500 for the first `failures` requests on the path, with no answered requests before.
    m_cloud->server.addFault(path, Fault::Http500, failures);
    QCOMPARE(m_cloud->sync(), std::optional<bool>(isSuccess));
    // A failed upload skips the downloads of its step and every later step.
    QCOMPARE(m_cloud->server.requests(cloudOnly).isEmpty(), !isSuccess);
    if (!isSuccess && path.startsWith(QLatin1String("/v2")))
        QVERIFY(m_cloud->server.requests("/v1/oxygen/upload").isEmpty());
    // Nothing stored twice however often it was tried.
    QCOMPARE(m_cloud->server.records(CloudFixture::userId).size() - 1,
             isSuccess || path.startsWith("/v2") ? (isSuccess ? 64 : 0) : 63);
}

void TestCloudSync::refusalsLogTheServerMessage_data()
{
    // Each request kind of a synchronisation, refused with a code and a message.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("entry");
    QTest::newRow("recorder upload") << "/v2/device/binding" << "upload dev info, reply code,500, service busy";
    QTest::newRow("recorder list") << "/v2/device/binding/query/list" << "get dev lst err, reply code, 500, service busy";
    QTest::newRow("file upload") << "/v1/file/fileUpload" << "upload file, reply code, 500, service busy";
    QTest::newRow("record upload") << "/v1/oxygen/upload" << "upload record, reply code,500, service busy";
    QTest::newRow("record list") << "/v1/oxygen/list" << "download record lst err, reply code, 500, service busy";
}

void TestCloudSync::refusalsLogTheServerMessage()
{
    QFETCH(QString, path);
    QFETCH(QString, entry);
    openDemo();
    // 1000 faults outlast every retry, so each attempt on the path gets code 500 with its message.
    m_cloud->server.addFault(path, Fault::BadCode, 1000);
    // Other entries may come too; this one must.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^" + QRegularExpression::escape(entry) + "$"));
    QCOMPARE(m_cloud->sync(), std::optional<bool>(false));
}

void TestCloudSync::pagesRecordList_data()
{
    QTest::addColumn<int>("pageSize");
    // 64 nights at a cap of 25 make three pages: 25, 25 and 14.
    QTest::addColumn<int>("pages");   // what the replies claim; -2 the truth, -1 none
    QTest::addColumn<QList<int>>("asked");
    QTest::addColumn<bool>("isSuccess");
    QTest::newRow("three pages") << 25 << -2 << QList<int>{1, 2, 3} << true;
    // A claimed page count of 0 still allows the first page, then stops.
    QTest::newRow("pages 0 ends after the first") << 25 << 0 << QList<int>{1} << true;
    // With an absurd claim, the fourth page comes back empty and ends the loop.
    QTest::newRow("absurd pages end at an empty page") << 25 << 1000000000 << QList<int>{1, 2, 3, 4} << true;
    // Without "pages" the first page is asked for three times and the sync fails.
    QTest::newRow("no pages fails the list") << 25 << -1 << QList<int>{1, 1, 1} << false;
}

void TestCloudSync::pagesRecordList()
{
    QFETCH(int, pageSize);
    QFETCH(int, pages);
    QFETCH(QList<int>, asked);
    QFETCH(bool, isSuccess);
    uploadDemoThenSwitch();
    m_cloud->server.clearRequests();
    m_cloud->server.setMaxPageSize(pageSize);
    if (pages != -2)
        m_cloud->server.overridePages(pages);
    QCOMPARE(m_cloud->sync(), std::optional<bool>(isSuccess));
    QList<int> currents;
    for (const FakeCloudServer::Request &r : m_cloud->server.requests("/v1/oxygen/list")) {
        currents << r.json.value("current").toInt();
        // The client always asks for 50, so the server's cap of 25 decides the page contents.
        QCOMPARE(r.json.value("size").toInt(), 50);
    }
    QCOMPARE(currents, asked);
}

void TestCloudSync::keepsFetchingWhenOneNightFails_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::newRow("HTTP 500") << Fault::Http500;
    QTest::newRow("time-out") << Fault::Timeout;
}

void TestCloudSync::keepsFetchingWhenOneNightFails()
{
    QFETCH(Fault, fault);
    // Replaces init's fixture with a shorter second timeout value and logs in again.
    m_cloud = std::make_unique<CloudFixture>(CloudTimeouts{1500, 250});
    QCOMPARE(m_cloud->login().value(0).toBool(), true);
    uploadDemoThenSwitch();
    // The eleventh night in the account is made unreachable: every request for its file gets the
    // fault.
    const QJsonObject victim = m_cloud->server.records(CloudFixture::userId).value(10);
    const QString path = QUrl(victim.value("originalFileUrl").toString()).path();
    m_cloud->server.addFault(path, fault, -1);
    QSignalSpy downloaded(m_cloud->helper.get(), &SyncHelper::recordDownloaded);
    QCOMPARE(m_cloud->sync(), std::optional<bool>(false));
    // The other 63 nights still arrive, and the victim's file is asked for four times: one attempt
    // and three retries.
    QCOMPARE(downloaded.size(), 63);
    QCOMPARE(m_cloud->server.requests(path).size(), 4);
    const QString sn = victim.value("deviceSn").toString();
    const QString checkTime = victim.value("fileName").toString();
    QVERIFY(RecordDatabase::instance().record(sn, checkTime).flowid.isEmpty());
    QVERIFY(!QFileInfo::exists(m_target + '/' + sn + '/' + checkTime));
    // Every remaining file of that recorder has its row, and no row lacks its file.
    QCOMPARE(QDir(m_target + '/' + sn).entryList(QDir::Files).size(),
             RecordDatabase::instance().records(sn).size());
}

void TestCloudSync::refusesHostileNames_data()
{
    QTest::addColumn<QString>("sn");
    QTest::addColumn<QString>("measureTime");
    QTest::newRow("serial climbs up") << "../../outside" << "2024-03-01 22:00:00";
    QTest::newRow("serial with separator") << "LS27/../../x" << "2024-03-01 22:00:00";
    // Both hostile serials and hostile times must be refused before any path is built from them.
    QTest::newRow("time climbs up") << "LS2701000298" << "2024-03-01 22:00:00/../../../x";
    QTest::newRow("time not a time") << "LS2701000298" << "..";
}

void TestCloudSync::refusesHostileNames()
{
    QFETCH(QString, sn);
    QFETCH(QString, measureTime);
    uploadDemoThenSwitch();
    const QJsonObject good = m_cloud->server.records(CloudFixture::userId).first();
    QJsonObject hostile = good;
    hostile.insert("deviceSn", sn);
    hostile.insert("measureTime", measureTime);
    // The hostile copy serves the same bytes as a good night, so only its names can make it fail.
    m_cloud->server.addRecord(CloudFixture::userId, hostile, m_cloud->server.file(good.value("originalFileUrl").toString()));
    QSignalSpy downloaded(m_cloud->helper.get(), &SyncHelper::recordDownloaded);
    QCOMPARE(m_cloud->sync(), std::optional<bool>(false));
    // The 64 good nights still download, though the sync reports failure.
    QCOMPARE(downloaded.size(), 64);
    // Nothing was written beside source and target, so no path climbed out of the target.
    QCOMPARE(QDir(m_tmp->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{"source", "target"}));
    QCOMPARE(QDir(m_target).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
             (QStringList{"LS2701000298", "OM2B01007733"}));
    QCOMPARE(recordingFiles(m_target).size(), 64);
}

void TestCloudSync::keepsDeletedNightDeleted()
{
    uploadDemoThenSwitch();
    // Back to the source, where the user deletes one night the cloud still has.
    RecordDatabase::instance().close();
    QVERIFY(RecordDatabase::instance().openAt(m_source));
    const CheckInfo gone = RecordDatabase::instance().records("OM2B01007733").value(2);
    QVERIFY(RecordDatabase::instance().deleteRecord(gone.sn, gone.checktime));
    QFile::remove(m_source + '/' + gone.sn + '/' + gone.checktime);
    m_cloud->server.clearRequests();
    QSignalSpy downloaded(m_cloud->helper.get(), &SyncHelper::recordDownloaded);
    QCOMPARE(m_cloud->sync(), std::optional<bool>(true));
    QCOMPARE(downloaded.size(), 0);
    QVERIFY(RecordDatabase::instance().record(gone.sn, gone.checktime).flowid.isEmpty());
    QVERIFY(!QFileInfo::exists(m_source + '/' + gone.sn + '/' + gone.checktime));
    // The sync did talk to the service, so zero downloads cannot come from an idle run.
    QVERIFY(m_cloud->server.requests().size() > 0);
    for (const FakeCloudServer::Request &r : m_cloud->server.requests())
        QVERIFY(r.method != "GET");
}

// Reopens the database at dir. Each row's file must parse and match its row's start, duration and
// drops3. A row with a resource id must name an id the cloud holds for that very night, so no row
// claims an upload the cloud never stored.
void TestCloudSync::verifyCommittedNights(const QString &dir)
{
    RecordDatabase &db = RecordDatabase::instance();
    db.close();
    QVERIFY(db.openAt(dir));
    const QMultiHash<QString, QString> ids = cloudIds(m_cloud->server.records(CloudFixture::userId));
    for (const QVector<CheckInfo> &nights : db.allRecords()) {
        for (const CheckInfo &row : nights) {
            OxiDataController night;
            QVERIFY2(night.parseFile(dir + '/' + row.sn + '/' + row.checktime, row.branchCode), qPrintable(row.flowid));
            const CheckInfo parsed = night.toCheckInfo(row.sn, row.checktime);
            QCOMPARE(parsed.startDateTime, row.startDateTime);
            QCOMPARE(parsed.duration, row.duration);
            QCOMPARE(parsed.drops3, row.drops3);
            if (!row.resourceID.isEmpty())
                QVERIFY2(ids.contains(row.flowid, row.resourceID), qPrintable(row.flowid + ' ' + row.resourceID));
        }
    }
}

void TestCloudSync::killToolAt(const QString &dir, const QString &pathPrefix, int at)
{
    // Closes the database so that the separate tool process can open the same directory.
    RecordDatabase::instance().close();
    QProcess tool;
    int seen = 0;
    // Killed before the service answers: what the service stored, the program never learnt.
    connect(&m_cloud->server, &FakeCloudServer::received, &tool, [&](const QByteArray &, const QString &path) {
        if (path.startsWith(pathPrefix) && ++seen == at)
            tool.kill();
    });
    tool.start(NOCTURNIX_TOOL, {"sync", "--data-dir", dir, "--user", CloudFixture::email, "--password",
                                CloudFixture::password, "--api-url", m_cloud->server.apiUrl()});
    QVERIFY(tool.waitForStarted());
    // Waits up to 60 seconds; CrashExit then shows the tool was killed rather than finishing.
    QTRY_COMPARE_WITH_TIMEOUT(tool.state(), QProcess::NotRunning, 60000);
    QCOMPARE(tool.exitStatus(), QProcess::CrashExit);
}

void TestCloudSync::resumesInterruptedSync_data()
{
    QTest::addColumn<bool>("isRestore");
    QTest::addColumn<QString>("path");
    QTest::addColumn<Interruption>("interruption");
    QTest::newRow("upload: the service fails from the 20th night")
        << false << "/v1/oxygen/upload" << Interruption::ServiceFails;
    QTest::newRow("upload: the service goes down at the 20th file")
        << false << "/v1/file/fileUpload" << Interruption::ServiceGoesDown;
    QTest::newRow("upload: the program is killed as the 20th night arrives")
        << false << "/v1/oxygen/upload" << Interruption::ProgramKilled;
    QTest::newRow("restore: the service fails from the 20th file") << true << "/files/" << Interruption::ServiceFails;
    QTest::newRow("restore: the program is killed as it asks for the 20th file")
        << true << "/files/" << Interruption::ProgramKilled;
}

void TestCloudSync::resumesInterruptedSync()
{
    QFETCH(bool, isRestore);
    QFETCH(QString, path);
    QFETCH(Interruption, interruption);
    // Restore cases first upload the demo and switch to the empty target, so the interrupted sync
    // is a download.
    if (isRestore)
        uploadDemoThenSwitch();
    else
        openDemo();
    const QString dir = isRestore ? m_target : m_source;

    if (interruption == Interruption::ProgramKilled) {
        killToolAt(dir, path, 20);
        // A failed check inside a helper only returns from the helper, so the test stops here
        // itself.
        if (QTest::currentTestFailed())
            return;
    } else {
        // after = 19 lets 19 requests on the path be answered; from the 20th on, -1 makes every
        // one fail.
        m_cloud->server.addFault(path, interruption == Interruption::ServiceFails ? Fault::Http500 : Fault::Disconnect,
                                 -1, 19);
        QCOMPARE(m_cloud->sync(), std::optional<bool>(false));
    }
    verifyCommittedNights(dir);
    if (QTest::currentTestFailed())
        return;

    m_cloud->server.clearFaults();
    // With the faults gone, a second sync must finish the interrupted work.
    QCOMPARE(m_cloud->sync(), std::optional<bool>(true));
    verifyCommittedNights(dir);
    if (QTest::currentTestFailed())
        return;
    // Each night once in the account, once here, with the same id.
    const QVector<QJsonObject> cloud = m_cloud->server.records(CloudFixture::userId);
    const QMultiHash<QString, QString> ids = cloudIds(cloud);
    // As many unique keys as cloud records means no night was stored twice.
    QCOMPARE(ids.uniqueKeys().size(), cloud.size());
    const RecordMap local = syncedRecords(RecordDatabase::instance().allRecords());
    QStringList localKeys;
    for (const QVector<CheckInfo> &nights : local) {
        for (const CheckInfo &row : nights) {
            localKeys << row.flowid;
            // With unique keys, value returns the night's single id, which the local row must
            // hold.
            QCOMPARE(row.resourceID, ids.value(row.flowid));
        }
    }
    localKeys.sort();
    QStringList cloudKeys = ids.uniqueKeys();
    cloudKeys.sort();
    QCOMPARE(localKeys, cloudKeys);
    // No file without its row either.
    QStringList files = recordingFiles(dir).keys();
    QStringList rows;
    for (const QVector<CheckInfo> &nights : RecordDatabase::instance().allRecords()) {
        for (const CheckInfo &row : nights)
            rows << row.sn + '/' + row.checktime;
    }
    rows.sort();
    QCOMPARE(files, rows);
}
