/*
 * Runs CommController against SimRecorder, configured per case with a serial number, branch,
 * framing, encryption and night files. It checks what ends up in the record database, in the
 * per-recorder data folder, and in the signals ControllerLog collects. init() gives each test a
 * fresh data directory and database; controller() builds the controller and its log lazily, and
 * cleanup() discards them, so every case starts with an unidentified recorder. Downloads run
 * synchronously with downloadHere() or queued with downloadOnDeviceThread(); both return the
 * latest downloadEnd code.
 */
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "appconfig.h"
#include "commcontroller.h"
#include "downloadfixture.h"
#include "recorddatabase.h"

using SimRecorder::Bridge;

class TestDownload : public QObject
{
    Q_OBJECT

private:
    // Given to both the controller's link and SimRecorder (see initTestCase), so both read the
    // same time.
    FakeClock m_clock;
    QTemporaryDir m_home;
    // Recreated by init(); held in a unique_ptr so cleanup() can delete it, and with it the
    // directory, after the database closes.
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<CommController> m_controller;
    // Created together with the controller, so controller() must run before m_log is read.
    std::unique_ptr<ControllerLog> m_log;
    // Returned by the controller's now function; tests move it forward to see whether a later ping
    // writes the recorder's clock again.
    QDateTime m_now = QDateTime(QDate(2026, 3, 15), QTime(7, 45, 12));

    // The first call in a test builds and wires the controller; later calls return the same one.
    CommController &controller()
    {
        if (m_controller)
            return *m_controller;
        m_controller = std::make_unique<CommController>();
        m_controller->setLinkClock(m_clock);
        m_controller->setInterval(200);
        m_controller->setNow([this] { return m_now; });
        m_log = std::make_unique<ControllerLog>();
        ControllerLog *log = m_log.get();
        // Wired before any operation, so no signal from the first ping or download is lost.
        connect(m_controller.get(), &DeviceController::updateDownloadProgressBar, log, &ControllerLog::onProgress);
        connect(m_controller.get(), &DeviceController::fileDownloadSuccess, log, &ControllerLog::onStored);
        connect(m_controller.get(), &DeviceController::fileStoreProblem, log, &ControllerLog::onProblem);
        connect(m_controller.get(), &DeviceController::pingResult, log, &ControllerLog::onPing);
        connect(m_controller.get(), &DeviceController::downloadEnd, log, &ControllerLog::onEnd);
        return *m_controller;
    }

    // The window's road: a queued request to the device thread, the results
    // coming back queued.
    int downloadOnDeviceThread()
    {
        // Counted before the request, so an end from an earlier run is not taken for this one;
        // with no log yet the count is 0.
        const int before = m_log ? m_log->ends.size() : 0;
        QMetaObject::invokeMethod(&controller(), "startDownload", Qt::QueuedConnection);
        // Waits up to 20000 ms while processing events, which delivers both the queued call and
        // the queued results; -1 on timeout.
        if (!QTest::qWaitFor([&] { return m_log->ends.size() > before; }, 20000))
            return -1;
        return m_log->ends.last();
    }

    int downloadHere()
    {
        // Blocks until the run is over, so its end signal is already logged; -1 if no run has
        // ended yet.
        controller().startDownload();
        return m_log->ends.isEmpty() ? -1 : m_log->ends.last();
    }

    // Nights are stored in one folder per serial number under the data directory, named by check
    // time.
    QString pathOf(const QString &sn, const QString &name) const { return m_data->path() + "/" + sn + "/" + name; }

    static SimRecorder::Config recorderWith(int framing, bool aes, const QMap<QString, QByteArray> &files)
    {
        // Framing 1 is the legacy recorder with branch 2B010000, any other framing the current one
        // with 2D010001; 128-byte chunks split each night into several.
        SimRecorder::Config c = recorder(Bridge::Own, framing, aes);
        c.serialNumber = QStringLiteral("SN0042");
        c.branchCode = framing == 1 ? QStringLiteral("2B010000") : QStringLiteral("2D010001");
        c.files = files;
        c.chunkSize = 128;
        return c;
    }

private slots:
    void initTestCase()
    {
        // The simulated recorder reads the time and sleeps through m_clock as well.
        SimRecorder::setClock([this] { return m_clock.nowMs(); }, [this](int ms) { m_clock.sleepMs(ms); });
    }

    void init()
    {
        m_data = std::make_unique<QTemporaryDir>();
        // Every test starts with an empty database in its own directory.
        QVERIFY(RecordDatabase::instance().openAt(m_data->path()));
    }

    void cleanup()
    {
        // Teardown reverses init(): controller and log first, then the database closes, then the
        // directory is deleted.
        m_controller.reset();
        m_log.reset();
        RecordDatabase::instance().close();
        m_data.reset();
    }

    void storesEveryNightWhole_data();
    void storesEveryNightWhole();
    void progressCountsHundredthsOfFiles();
    void nameListedTwiceIsFetchedOnce();
    void tombstonesAreAskedPerRecorder_data();
    void tombstonesAreAskedPerRecorder();
    void legacyCheckSkipsUnfinishedNights_data();
    void legacyCheckSkipsUnfinishedNights();
    void listedNightsNotHandedOverAreNamed_data();
    void listedNightsNotHandedOverAreNamed();
    void recorderGoneAfterARefusalNamesTheRest();
    void unreadableFileListIsNoNothingNew_data();
    void unreadableFileListIsNoNothingNew();
    void stopBetweenNightsIsNoSuccess();
    void refusedInsertLeavesNoFile();
    void unreadableNightKeepsFileAndRow();
    void refusedRecorderLeavesNoTrace();
    void noRecorder();
    void clockIsSetForANewOrUnidentifiedRecorder_data();
    void clockIsSetForANewOrUnidentifiedRecorder();
    void settingsOperations_data();
    void settingsOperations();
    void nightsNotStoredAreWhatAResetWouldLose();
};

void TestDownload::storesEveryNightWhole_data()
{
    QTest::addColumn<int>("framing");
    QTest::addColumn<bool>("aes");
    // Each framing is run both plain and encrypted.
    QTest::newRow("legacy, plain") << 1 << false;
    QTest::newRow("legacy, encrypted") << 1 << true;
    QTest::newRow("current, plain") << 2 << false;
    QTest::newRow("current, encrypted") << 2 << true;
}

void TestDownload::storesEveryNightWhole()
{
    QFETCH(int, framing);
    QFETCH(bool, aes);
    QMap<QString, QByteArray> files;
    for (int hour : {21, 22, 23})
        files.insert(checkTime(hour), night(framing, hour));
    SimRecorder::configure(recorderWith(framing, aes, files));

    QCOMPARE(downloadOnDeviceThread(), int(CommController::Downloaded));
    QCOMPARE(m_log->pings, QVector<bool>{true});
    // QMap keeps its keys sorted, so files.keys() is the order the nights are expected to be
    // stored in.
    QCOMPARE(m_log->stored, QStringList(files.keys()));
    RecordDatabase &db = RecordDatabase::instance();
    for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
        QCOMPARE(fileBytes(pathOf("SN0042", it.key())), it.value());
        const CheckInfo row = db.record("SN0042", it.key());
        QCOMPARE(row.flowid, "SN0042" + it.key());
        QVERIFY2(row.startDateTime.isValid(), "stored with its summary");
    }
    // The recorder's branch is kept both per device and in AppConfig.
    QCOMPARE(db.device("SN0042")->branchCode(), SimRecorder::config().branchCode);
    QCOMPARE(AppConfig::instance().branchCode(), SimRecorder::config().branchCode);

    // Everything is stored now: a second run finds nothing new, after the
    // recorder was identified.
    QCOMPARE(downloadOnDeviceThread(), int(CommController::NothingNew));
    // The second run pings and identifies the recorder again before finding nothing new.
    QCOMPARE(m_log->pings, (QVector<bool>{true, true}));
}

void TestDownload::progressCountsHundredthsOfFiles()
{
    QMap<QString, QByteArray> files;
    for (int hour : {21, 22, 23})
        files.insert(checkTime(hour), night(2, hour));
    SimRecorder::configure(recorderWith(2, false, files));
    QCOMPARE(downloadHere(), 0);

    QVector<int> second;
    int last = -1;
    for (const ControllerLog::Progress &p : qAsConst(m_log->progress)) {
        // Three files × 100 = 300; each file covers a span of 100.
        QCOMPARE(p.max, 300);
        QVERIFY2(p.value >= last, "progress never goes back");
        last = p.value;
        if (p.fileName == checkTime(22))
            second.append(p.value);
    }
    QCOMPARE(last, 300);
    QVERIFY(second.size() >= 3);
    QCOMPARE(second.at(0), 100);   // started
    QVERIFY(second.at(1) > 100);   // first chunk
    QVERIFY(second.at(1) < 200);
}

void TestDownload::nameListedTwiceIsFetchedOnce()
{
    const QString a = checkTime(21);
    const QString b = checkTime(22);
    SimRecorder::Config c = recorderWith(2, false, {{a, night(2, 21)}, {b, night(2, 22)}});
    // The name a is listed twice but counts once: the maximum is 200 and only two nights' worth of
    // chunks are served.
    c.listedNames = QStringList{a, b, a};
    SimRecorder::configure(c);

    QCOMPARE(downloadHere(), 0);
    QCOMPARE(m_log->stored, (QStringList{a, b}));
    QCOMPARE(m_log->progress.last().max, 200);
    // Rounds up to whole 128-byte chunks.
    const int chunksPerNight = (night(2, 21).size() + 127) / 128;
    QCOMPARE(SimRecorder::state().chunksServed, 2 * chunksPerNight);
}

void TestDownload::tombstonesAreAskedPerRecorder_data()
{
    QTest::addColumn<QString>("tombstoneSn");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<int>("end");
    // The tombstone is keyed by serial plus check time, so the same check time under another
    // serial does not block the night.
    QTest::newRow("deleted night of this recorder stays away") << "SN0042" << QStringList{checkTime(22)}
                                                               << int(CommController::Downloaded);
    QTest::newRow("another recorder's deleted night of the same second")
        << "SN0777" << QStringList{checkTime(21), checkTime(22)} << int(CommController::Downloaded);
}

void TestDownload::tombstonesAreAskedPerRecorder()
{
    QFETCH(QString, tombstoneSn);
    QFETCH(QStringList, stored);
    QFETCH(int, end);
    const QString deleted = checkTime(21);
    // Argument order is flowid, check time, serial.
    QVERIFY(RecordDatabase::instance().addTombstone(tombstoneSn + deleted, deleted, tombstoneSn));
    SimRecorder::configure(recorderWith(2, false, {{deleted, night(2, 21)}, {checkTime(22), night(2, 22)}}));

    QCOMPARE(downloadHere(), end);
    QCOMPARE(m_log->stored, stored);
    // A file exists only for the nights that were stored.
    QCOMPARE(QFileInfo::exists(pathOf("SN0042", deleted)), stored.contains(deleted));
    // Once it is gone, the recorder's remaining copy never comes back.
    QCOMPARE(downloadHere(), int(CommController::NothingNew));
}

void TestDownload::legacyCheckSkipsUnfinishedNights_data()
{
    QTest::addColumn<bool>("withFinished");
    QTest::addColumn<int>("end");
    QTest::newRow("unfinished beside a finished one") << true << int(CommController::Downloaded);
    QTest::newRow("only an unfinished one") << false << int(CommController::NothingNew);
}

void TestDownload::legacyCheckSkipsUnfinishedNights()
{
    QFETCH(bool, withFinished);
    QFETCH(int, end);
    QByteArray unfinished = night(1, 21);
    unfinished[1] = 1;   // the recorder is still writing it
    QMap<QString, QByteArray> files{{checkTime(21), unfinished}};
    if (withFinished)
        files.insert(checkTime(22), night(1, 22));
    SimRecorder::configure(recorderWith(1, false, files));

    QCOMPARE(downloadHere(), end);
    QCOMPARE(m_log->stored, withFinished ? QStringList{checkTime(22)} : QStringList());
    // The unfinished night leaves no file in either row.
    QVERIFY(!QFileInfo::exists(pathOf("SN0042", checkTime(21))));
}

void TestDownload::listedNightsNotHandedOverAreNamed_data()
{
    QTest::addColumn<int>("framing");
    QTest::addColumn<bool>("withDeliverable");
    QTest::newRow("legacy: check refused, beside a night it hands over") << 1 << true;
    QTest::newRow("current: transfer refused, beside a night it hands over") << 2 << true;
    QTest::newRow("legacy: the only night listed") << 1 << false;
    QTest::newRow("current: the only night listed") << 2 << false;
}

void TestDownload::listedNightsNotHandedOverAreNamed()
{
    QFETCH(int, framing);
    QFETCH(bool, withDeliverable);
    const QString missing = checkTime(21);
    const QString present = checkTime(22);
    QMap<QString, QByteArray> files;
    if (withDeliverable)
        files.insert(present, night(framing, 22));
    SimRecorder::Config c = recorderWith(framing, false, files);
    // Listed first: what follows it is still fetched.
    c.listedNames = withDeliverable ? QStringList{missing, present} : QStringList{missing};
    SimRecorder::configure(c);

    // TransferNotStarted is returned even when another night was stored.
    QCOMPARE(downloadHere(), int(CommController::TransferNotStarted));
    QCOMPARE(m_log->problems, QStringList{missing});
    QCOMPARE(m_log->stored, withDeliverable ? QStringList{present} : QStringList());
    if (withDeliverable)
        QCOMPARE(fileBytes(pathOf("SN0042", present)), night(framing, 22));
    QVERIFY(!QFileInfo::exists(pathOf("SN0042", missing)));

    // Still missing the next time, and still said.
    QCOMPARE(downloadHere(), int(CommController::TransferNotStarted));
    // Problems pile up across runs because the log lives as long as the controller.
    QCOMPARE(m_log->problems, (QStringList{missing, missing}));
}

void TestDownload::recorderGoneAfterARefusalNamesTheRest()
{
    const QString missing = checkTime(21);
    const QString present = checkTime(22);
    SimRecorder::Config c = recorderWith(2, false, {{present, night(2, 22)}});
    c.listedNames = QStringList{missing, present};
    SimRecorder::configure(c);
    // Once identified, the recorder answers no ping any more.
    connect(&controller(), &DeviceController::pingResult, this, [] { SimRecorder::config().refused.insert(0xE0); },
            Qt::DirectConnection);

    // Once the recorder stops answering, every name still listed is reported, missing and present
    // alike, and not one chunk is served.
    QCOMPARE(downloadHere(), int(CommController::TransferNotStarted));
    QCOMPARE(m_log->problems, (QStringList{missing, present}));
    QVERIFY(m_log->stored.isEmpty());
    QCOMPARE(SimRecorder::state().chunksServed, 0);
}

void TestDownload::unreadableFileListIsNoNothingNew_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("no answer") << "silent";
    QTest::newRow("count and size disagree") << "count";
}

void TestDownload::unreadableFileListIsNoNothingNew()
{
    QFETCH(QString, fault);
    SimRecorder::Config c = recorderWith(2, false, {{checkTime(21), night(2, 21)}});
    // Two ways to break the list: the recorder refuses one command, or the count is off from the
    // list's size by one.
    if (fault == "silent")
        c.refused.insert(0xF1);
    else
        c.fileListCountDelta = 1;
    SimRecorder::configure(c);

    QCOMPARE(downloadHere(), int(CommController::NoFileList));
    // The ping still succeeded; only the list failed.
    QCOMPARE(m_log->pings, QVector<bool>{true});
    QVERIFY(m_log->stored.isEmpty());
}

void TestDownload::stopBetweenNightsIsNoSuccess()
{
    QMap<QString, QByteArray> files;
    for (int hour : {21, 22, 23})
        files.insert(checkTime(hour), night(2, hour));
    SimRecorder::configure(recorderWith(2, false, files));
    // Direct connection: stop runs inside the first fileDownloadSuccess, before the second night
    // starts.
    connect(&controller(), &DeviceController::fileDownloadSuccess, this, [this] { m_controller->stop(false); },
            Qt::DirectConnection);

    // The first night stays stored, but the run reports failure.
    QCOMPARE(downloadHere(), int(CommController::DownloadFailed));
    QCOMPARE(m_log->stored, QStringList{checkTime(21)});
}

void TestDownload::refusedInsertLeavesNoFile()
{
    const QString refused = checkTime(21);
    const QString fine = checkTime(22);
    SimRecorder::configure(recorderWith(2, false, {{refused, night(2, 21)}, {fine, night(2, 22)}}));
    // Uses the database's own connection, so the trigger applies to the controller's inserts.
    QSqlQuery trigger(QSqlDatabase::database(RecordDatabase::connectionName()));
    // The SQLite trigger aborts only the tb_check insert for the refused night's check time.
    QVERIFY(trigger.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON tb_check WHEN NEW.checktime = '%1' "
                                        "BEGIN SELECT RAISE(ABORT, 'disk full'); END").arg(refused)));

    // The other night is stored; the run does not pass for a success.
    QCOMPARE(downloadHere(), int(CommController::DownloadFailed));
    QCOMPARE(m_log->stored, QStringList{fine});
    QCOMPARE(m_log->problems, QStringList{refused});
    // Neither file nor row remains, so the night counts as not stored and a later run fetches it
    // again.
    QVERIFY(!QFileInfo::exists(pathOf("SN0042", refused)));
    QVERIFY(RecordDatabase::instance().record("SN0042", refused).flowid.isEmpty());

    QVERIFY(trigger.exec(QStringLiteral("DROP TRIGGER refuse")));
    // With the trigger gone, the earlier refused night is stored with its bytes intact.
    QCOMPARE(downloadHere(), int(CommController::Downloaded));
    QCOMPARE(m_log->stored.last(), refused);
    QCOMPARE(fileBytes(pathOf("SN0042", refused)), night(2, 21));
}

void TestDownload::unreadableNightKeepsFileAndRow()
{
    const QString name = checkTime(21);
    // 700 bytes of 0x7f that the parser cannot read as a night.
    const QByteArray garbage(700, '\x7f');
    SimRecorder::configure(recorderWith(2, false, {{name, garbage}}));

    // An unreadable night still counts as downloaded: the problem is reported, but file and row
    // are kept.
    QCOMPARE(downloadHere(), int(CommController::Downloaded));
    QCOMPARE(m_log->problems, QStringList{name});
    QCOMPARE(m_log->stored, QStringList{name});
    QCOMPARE(fileBytes(pathOf("SN0042", name)), garbage);
    QCOMPARE(RecordDatabase::instance().record("SN0042", name).flowid, "SN0042" + name);
}

void TestDownload::refusedRecorderLeavesNoTrace()
{
    SimRecorder::Config c = recorderWith(2, false, {{checkTime(21), night(2, 21)}});
    c.branchCode = QStringLiteral("24010009");
    SimRecorder::configure(c);

    // The recorder with branch 24010009 is refused: ping gives 6.
    QCOMPARE(controller().pingDevice(), 6);
    QCOMPARE(m_log->pings, QVector<bool>{false});
    QCOMPARE(downloadHere(), int(CommController::DownloadFailed));
    QVERIFY(RecordDatabase::instance().device("SN0042").isNull());
    QVERIFY(!QFileInfo::exists(pathOf("SN0042", checkTime(21))));
    // The refused recorder's clock was never written.
    QVERIFY(SimRecorder::state().clock.isNull());
}

void TestDownload::noRecorder()
{
    SimRecorder::Config c = recorderWith(2, false, {});
    c.plugged = false;
    SimRecorder::configure(c);
    // pingDevice gives 1 with nothing plugged; the download's own ping adds a second false.
    QCOMPARE(controller().pingDevice(), 1);
    QCOMPARE(downloadHere(), int(CommController::NoRecorder));
    QCOMPARE(m_log->pings, (QVector<bool>{false, false}));
}

void TestDownload::clockIsSetForANewOrUnidentifiedRecorder_data()
{
    QTest::addColumn<int>("framing");
    QTest::newRow("legacy: SetTIME text") << 1;
    QTest::newRow("current: clock command") << 2;
}

void TestDownload::clockIsSetForANewOrUnidentifiedRecorder()
{
    QFETCH(int, framing);
    SimRecorder::configure(recorderWith(framing, false, {}));
    // The first successful ping of a new recorder writes m_now to its clock.
    QCOMPARE(controller().pingDevice(), 0);
    QCOMPARE(SimRecorder::state().clock, m_now);
    if (framing == 1)
        QCOMPARE(SimRecorder::state().paramTexts, QStringList{"{\"SetTIME\":\"2026-03-15,07:45:12\"}"});

    const QDateTime first = m_now;
    m_now = m_now.addSecs(3600);
    QCOMPARE(controller().pingDevice(), 0);
    // The same recorder an hour later: its clock is not written again.
    QCOMPARE(SimRecorder::state().clock, first);

    // Another recorder plugged in, also when a download identified it first.
    SimRecorder::config().serialNumber = QStringLiteral("SN0099");
    // The result does not matter; the download only serves to identify the new serial.
    downloadHere();
    QCOMPARE(controller().pingDevice(), 0);
    QCOMPARE(SimRecorder::state().clock, m_now);

    // The same recorder again after a ping that could not identify it.
    const quint8 information = framing == 1 ? 0x14 : 0xE1;
    SimRecorder::config().refused.insert(information);
    // With the information command refused, ping gives 2, and the next ping writes the clock
    // again.
    QCOMPARE(controller().pingDevice(), 2);
    SimRecorder::config().refused.remove(information);
    m_now = m_now.addSecs(60);
    QCOMPARE(controller().pingDevice(), 0);
    QCOMPARE(SimRecorder::state().clock, m_now);
}

void TestDownload::settingsOperations_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("branch");
    QTest::addColumn<int>("replySize");
    QTest::addColumn<int>("expected");
    // replySize is the length of the recorder's answer; one byte short makes getConfig give 6.
    QTest::newRow("block A read") << "getConfig" << "2D010001" << 40 << 0;
    QTest::newRow("block A reply one byte short") << "getConfig" << "2D010001" << 39 << 6;
    QTest::newRow("block B read") << "getConfig" << "2C100000" << 26 << 0;
    QTest::newRow("block B reply one byte short") << "getConfig" << "2C100002" << 25 << 6;
    // A current recorder whose branch has no settings block gives 6 even with a full reply.
    QTest::newRow("current recorder without settings") << "getConfig" << "21010000" << 40 << 6;
    QTest::newRow("set parameter") << "setParam" << "2D010001" << 40 << 0;
    QTest::newRow("factory reset") << "factoryReset" << "2D010001" << 40 << 0;
    // Parameter text sent to a current recorder gives 5.
    QTest::newRow("parameter text on a current recorder") << "syncParam" << "2D010001" << 40 << 5;
}

void TestDownload::settingsOperations()
{
    QFETCH(QString, operation);
    QFETCH(QString, branch);
    QFETCH(int, replySize);
    QFETCH(int, expected);
    SimRecorder::Config c = recorderWith(2, false, {});
    c.branchCode = branch;
    QByteArray payload(replySize, '\0');
    // Each byte holds its offset plus one, so a byte copied from the wrong place shows.
    for (int i = 0; i < replySize; ++i)
        payload[i] = char(i + 1);
    c.configPayload = payload;
    SimRecorder::configure(c);
    QCOMPARE(controller().pingDevice(), 0);

    int result = -1;
    if (operation == "getConfig")
        result = controller().getConfig();
    else if (operation == "setParam")
        result = controller().setParam(2, 91, 0, 0, 0);
    else if (operation == "factoryReset")
        result = controller().factoryReset();
    else
        result = controller().syncParam("{\"SetOxiThr\":\"90\"}", true);
    QCOMPARE(result, expected);

    if (operation == "getConfig" && result == 0) {
        const QByteArray block = controller().usesConfigBlockA() ? controller().configBlockA() : controller().configBlockB();
        // Block A keeps the first 12 bytes; block B the first 9 plus the byte at offset 17, 10 in
        // all.
        const QByteArray want = controller().usesConfigBlockA() ? payload.left(12) : payload.left(9) + payload.mid(17, 1);
        QCOMPARE(block, want);
    }
    if (operation == "setParam")
        QCOMPARE(SimRecorder::state().setParams, QList<QByteArray>{QByteArray::fromHex("020000005b000000")});
    if (operation == "factoryReset")
        QCOMPARE(SimRecorder::state().factoryResets, 1);
}

// Told before a factory reset: stored and deliberately removed nights do
// not count, a recorder that cannot be read is no zero.
void TestDownload::nightsNotStoredAreWhatAResetWouldLose()
{
    SimRecorder::configure(recorderWith(2, false, {{checkTime(20), night(2, 20)}}));
    QCOMPARE(downloadHere(), int(CommController::Downloaded));
    // Night 21 is tombstoned before its file appears on the recorder.
    QVERIFY(RecordDatabase::instance().addTombstone("SN0042" + checkTime(21), checkTime(21), "SN0042"));
    for (int hour : {21, 22, 23})
        SimRecorder::config().files.insert(checkTime(hour), night(2, hour));
    QCOMPARE(controller().pingDevice(), 0);
    // Four nights on the recorder: 20 is stored and 21 tombstoned, which leaves 22 and 23.
    QCOMPARE(controller().nightsNotStored(), 2);

    QCOMPARE(downloadHere(), int(CommController::Downloaded));
    QCOMPARE(controller().nightsNotStored(), 0);

    SimRecorder::config().plugged = false;
    // -1 when the recorder cannot be read, not 0.
    QCOMPARE(controller().nightsNotStored(), -1);
}

int main(int argc, char *argv[])
{
    // Lives until qExec returns; HOME points at it, so anything written to the user's home lands
    // in a temporary directory.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    // Set before the application is created, so standard locations resolve to test ones from the
    // start.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    // Refused key exchanges of plain recorders are expected here.
    QLoggingCategory::setFilterRules(QStringLiteral("nocturnix.*.debug=false\nnocturnix.protocol.warning=false"));
    TestDownload test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_download.moc"
