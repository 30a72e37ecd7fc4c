/*
 * Runs recorder operations over a Communication link on a thread of its own and reports outcomes
 * through signals and integer codes. The constructor moves the controller onto m_thread, so its
 * queued slots run there. Each operation opens the link and closes it again, mostly through the
 * OpenLink guard. A download identifies the recorder, rejects refused branch codes and writes the
 * device row. It then lists the files that are neither stored nor deleted, fetches them one by one
 * while driving a progress bar of 100 units per file, and registers each one with RecordingStore.
 * stop raises flags on both controller and link and quits the thread, and the download loop checks
 * m_stop between files.
 */
#include "commcontroller.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtMath>

#include "appconfig.h"
#include "branchcodes.h"
#include "communication.h"
#include "loghelper.h"
#include "protocollog.h"
#include "recorddatabase.h"
#include "recordingstore.h"

namespace {

void appLog(const QString &message)
{
    LogHelper::instance()->write(message);
}

// Closes the link on every way out of an operation.
class OpenLink
{
public:
    // The link is opened in the constructor, and the destructor closes it even when opening
    // failed.
    explicit OpenLink(Communication &comm)
        : m_comm(comm)
        , m_open(comm.openDevice())
    {
    }
    ~OpenLink() { m_comm.closeDevice(); }
    bool isOpen() const { return m_open; }

private:
    Communication &m_comm;
    bool m_open;
};

} // namespace

// Unknown codes, 0 included, give an empty string.
QString CommController::endMessage(int code)
{
    // The window's context: one set of translations for window and tool.
    switch (code) {
    case Downloaded: return QCoreApplication::translate("MainWindow", "All file downloaded.");
    case NoRecorder: return QCoreApplication::translate("MainWindow", "Can not connect to device.");
    case NoInformation: return QCoreApplication::translate("MainWindow", "Can not get device information.");
    case FileNotCreated: return QCoreApplication::translate("MainWindow", "Create file failed.");
    case TransferNotStarted: return QCoreApplication::translate("MainWindow", "Can not get file information.");
    case NothingNew: return QCoreApplication::translate("MainWindow", "No data.");
    case DownloadFailed: return QCoreApplication::translate("MainWindow", "Download failed.");
    case NoFileList: return QCoreApplication::translate("MainWindow", "Can not get the device's record list.");
    default: return QString();
    }
}

CommController::CommController(QObject *parent)
    : DeviceController(parent)
    , m_comm(new Communication(this))
    , m_now([] { return QDateTime::currentDateTime(); })
{
    // The thread is a member, not a child: a child would move into itself.
    connect(m_comm, &Communication::downloadProgress, this, &CommController::getDownloadProgress,
            Qt::DirectConnection);
    connect(&m_thread, &QThread::finished, this, &CommController::onThreadExit, Qt::DirectConnection);
    // From here on, queued calls to the controller's slots run on m_thread, while the direct
    // connections above run in whichever thread emits.
    moveToThread(&m_thread);
    m_thread.start(QThread::InheritPriority);
}

// Stops the thread and waits for it before the members are destroyed.
CommController::~CommController()
{
    stop(true);
    qCDebug(lcProtocol) << "CommController terminate";
}

void CommController::setLinkClock(LinkClock &clock)
{
    m_comm->setClock(clock);
}

void CommController::setInterval(int milliseconds)
{
    m_comm->setInterval(milliseconds);
}

ConstDeviceInfoPtr CommController::deviceInfo() const
{
    return m_comm->deviceInfo();
}

QStringList CommController::paramStrings() const
{
    return m_comm->paramStrings();
}

QByteArray CommController::configBlockA() const
{
    return m_comm->configBlockA();
}

QByteArray CommController::configBlockB() const
{
    return m_comm->configBlockB();
}

bool CommController::usesConfigBlockA() const
{
    return BranchCodes::usesConfigBlockA(deviceInfo()->branchCode());
}

bool CommController::usesConfigBlockB() const
{
    return BranchCodes::usesConfigBlockB(deviceInfo()->branchCode());
}

// Does nothing when the thread is not running; with wait false it returns while the thread may
// still be finishing.
void CommController::stop(bool wait)
{
    if (!m_thread.isRunning())
        return;
    m_stop = true;
    m_comm->setStop(true);
    m_thread.quit();
    if (wait)
        m_thread.wait();
}

bool CommController::isFinished() const
{
    return m_thread.isFinished() || !m_thread.isRunning();
}

// Forcible end of the thread, waited on, and only when it is still running.
void CommController::terminate()
{
    if (!m_thread.isRunning())
        return;
    m_thread.terminate();
    m_thread.wait();
}

void CommController::onThreadExit()
{
    qCDebug(lcProtocol) << "thread exit";
}

// An empty code is neither saved nor announced.
void CommController::noteBranchCode(const QString &branchCode)
{
    if (branchCode.isEmpty())
        return;
    AppConfig::instance().setBranchCode(branchCode);
    emit findBranchCode();
}

// Returns 0, NoRecorder, NoInformation or DownloadFailed, and every path emits pingResult. The
// inner scope closes the link before the clock is set, because syncTime opens it again.
int CommController::pingDevice()
{
    // Empty after a failed identification, so the recorder found next gets
    // its clock set even when it is the one set before.
    const QString before = deviceInfo()->serialNumber();
    int aes = -1;
    {
        OpenLink link(*m_comm);
        if (!link.isOpen()) {
            appLog(QStringLiteral("open dev failed."));
            emit pingResult(false, false);
            return NoRecorder;
        }
        if (!m_comm->getDeviceInfo()) {
            qCDebug(lcProtocol) << "get device information failed.";
            appLog(QStringLiteral("get device information failed."));
            emit pingResult(false, false);
            return NoInformation;
        }
        const QString code = deviceInfo()->branchCode();
        if (BranchCodes::isRefused(code)) {
            appLog(QStringLiteral("unknown dev."));
            emit pingResult(false, false);
            return DownloadFailed;
        }
        noteBranchCode(code);
        // Read while the link is still open; only 1 counts as encrypted in pingResult.
        aes = m_comm->isAESComm();
    }
    setClockOfNewRecorder(before);
    emit pingResult(true, aes == 1);
    return 0;
}

void CommController::setClockOfNewRecorder(const QString &snBeforePing)
{
    // The second test: a download may have identified a new recorder before
    // its first ping.
    const QString sn = deviceInfo()->serialNumber();
    // Pinging the same recorder twice syncs its clock on the first ping and skips on the second.
    if (sn == snBeforePing && sn == m_clockSetFor)
        return;
    // Recorded before the sync, so a failed sync is not retried on the next ping of the same
    // recorder.
    m_clockSetFor = sn;
    qCDebug(lcProtocol) << "[INFO]" << "auto sync time";
    if (syncTime(m_now()) != 0)
        qCDebug(lcProtocol) << "[ERR]" << "auto sync time err";
}

void CommController::startDownload()
{
    appLog(QStringLiteral("start download."));
    // The directory comes from the open database, so downloaded files land where storeDownloaded
    // looks for them.
    m_comm->setDataDirectory(RecordDatabase::instance().dataDir());
    const int code = download();
    // Closed before the end is reported: the window may call into the link
    // from its own thread as soon as it hears of it.
    m_comm->closeDevice();
    emit downloadEnd(code);
}

// Returns a controller code or, for other transfer failures, the Communication result itself. The
// link is left open here, and startDownload closes it.
int CommController::download()
{
    if (!m_comm->openDevice()) {
        appLog(QStringLiteral("open dev failed."));
        emit pingResult(false, m_comm->isAESComm() == 1);
        return NoRecorder;
    }
    if (!m_comm->getDeviceInfo()) {
        qCDebug(lcProtocol) << "get device information failed.";
        appLog(QStringLiteral("get device information failed."));
        return NoInformation;
    }
    const ConstDeviceInfoPtr info = deviceInfo();
    const QString sn = info->serialNumber();
    const QString branchCode = info->branchCode();
    // Checked before the device row is written: a refused recorder must not
    // appear in the tree as an empty device.
    if (BranchCodes::isRefused(branchCode))
        return DownloadFailed;
    // Written before the file list is read, so the recorder appears even when nothing new is
    // fetched.
    RecordDatabase::instance().insertOrUpdateDevice(*info);
    emit pingResult(true, m_comm->isAESComm() == 1);
    noteBranchCode(branchCode);

    QStringList names;
    QStringList notFetched;
    // Without the list nothing is known to be stored already: never "nothing new".
    if (!downloadList(sn, names, notFetched))
        return NoFileList;
    // An empty list means NothingNew only when nothing was reported as not fetched.
    if (names.isEmpty())
        return notFetched.isEmpty() ? NothingNew : TransferNotStarted;
    m_fileCount = names.size();
    // Each file spans 100 units, so three files run from 0 to 300.
    emit updateDownloadProgressBar(QString(), 0, m_fileCount * 100);

    bool allStored = true;
    int next = 0;
    // A stop is checked before each file and leaves next short of names.size().
    for (; next < names.size() && !m_stop; ++next) {
        m_fileName = names.at(next);
        m_fileIndex = next;
        qCDebug(lcProtocol) << "[INFO] start download:" << m_fileName;
        const int result = m_comm->downloadFile(m_fileName, m_fileName);
        if (result == Communication::DownloadStartFailed) {
            // One night the recorder will not hand over must not keep the
            // others back; a recorder that went away keeps them all.
            reportNotFetched(sn, m_fileName, notFetched);
            if (m_stop)
                break;
            // A recorder that still answers a ping is taken to have refused only this file.
            if (m_comm->ping(false))
                continue;
            for (const QString &name : names.mid(next + 1))
                reportNotFetched(sn, name, notFetched);
            return TransferNotStarted;
        }
        if (result != Communication::DownloadOk)
            return result;
        // storeDownloaded runs for every file, and once any store fails allStored stays false.
        allStored = storeDownloaded(sn, m_fileName, branchCode) && allStored;
    }
    // Stopped part-way: the nights left on the recorder were not fetched.
    if (next < names.size() || !allStored)
        return DownloadFailed;
    // Even with every fetched file stored, any file reported as not fetched turns the result into
    // TransferNotStarted.
    return notFetched.isEmpty() ? Downloaded : TransferNotStarted;
}

bool CommController::downloadList(const QString &sn, QStringList &names, QStringList &notFetched)
{
    QStringList listed;
    if (!m_comm->getFileList(listed)) {
        appLog(QStringLiteral("get device record list failed."));
        return false;
    }

    const QStringList wanted = notStored(sn, listed);
    qCDebug(lcProtocol) << "download list" << wanted;
    // Only protocol 1 checks each file before fetching it; other protocols take every wanted name.
    if (m_comm->protocolType() != 1) {
        names = wanted;
        return true;
    }

    for (const QString &name : qAsConst(wanted)) {
        int error = 0;
        if (m_comm->checkFile(name, error))
            names.append(name);
        else if (error != 0)
            reportNotFetched(sn, name, notFetched);
        // Otherwise the recorder is still writing it: fetched once it is done.
    }
    return true;
}

QStringList CommController::notStored(const QString &sn, const QStringList &listed)
{
    RecordDatabase &db = RecordDatabase::instance();
    // The stored list is read once; duplicate names in the recorder's list are dropped through
    // wanted.
    const QStringList stored = db.recordList(sn);
    // Tombstones are asked per recording: two recorders may well hold
    // nights that started in the same second.
    QStringList wanted;
    for (const QString &name : listed) {
        if (wanted.contains(name) || stored.contains(name) || db.isDeleted(sn + name))
            continue;
        wanted.append(name);
    }
    return wanted;
}

// Returns -1 when no recorder has been identified or the list cannot be read; otherwise, how many
// listed files are neither stored nor deleted.
int CommController::nightsNotStored()
{
    const ConstDeviceInfoPtr info = deviceInfo();
    if (!info || info->serialNumber().isEmpty())
        return -1;
    OpenLink link(*m_comm);
    QStringList listed;
    if (!link.isOpen() || !m_comm->getFileList(listed))
        return -1;
    return notStored(info->serialNumber(), listed).size();
}

// Appending the name makes the download end in TransferNotStarted unless something worse is
// returned.
void CommController::reportNotFetched(const QString &sn, const QString &name, QStringList &notFetched)
{
    notFetched.append(name);
    appLog(QStringLiteral("(%1)(%2) listed but not downloaded").arg(sn, name));
    emit fileStoreProblem(sn, name, tr("%1 is listed by the device but could not be downloaded; it is tried again "
                                       "with the next download.").arg(name));
}

bool CommController::storeDownloaded(const QString &sn, const QString &name, const QString &branchCode)
{
    using StoreResult = RecordingStore::StoreResult;
    RecordDatabase &db = RecordDatabase::instance();
    const StoreResult result = RecordingStore(db).registerDownloaded(sn, name, branchCode);
    if (result == StoreResult::Stored) {
        // A file that does not parse keeps its row without a start; the
        // repair at the next open reads it again.
        if (!db.record(sn, name).startDateTime.isValid())
            emit fileStoreProblem(sn, name, tr("%1 could not be read; it is kept and read again at the next start.").arg(name));
        emit fileDownloadSuccess(sn, name);
        return true;
    }
    // A deliberate skip counts as success, so it does not fail the download.
    if (RecordingStore::isDeliberateSkip(result))
        return true;
    // Without its row the file must go too: the recorder still holds the
    // night, and the next download fetches it again.
    QFile::remove(db.dataDir() + QLatin1Char('/') + sn + QLatin1Char('/') + name);
    appLog(QStringLiteral("(%1)(%2) downloaded but not stored: %3").arg(sn, name, RecordingStore::text(result)));
    emit fileStoreProblem(sn, name, tr("%1 was not stored (%2); it is fetched again with the next download.")
                                        .arg(name, RecordingStore::text(result)));
    return false;
}

void CommController::getDownloadProgress(int downloadState, int byteDownload, int totalByte)
{
    Q_UNUSED(downloadState)
    const double share = totalByte > 0 ? double(byteDownload) * 100.0 / totalByte : 100.0;
    // Adds 100 for each earlier file and rounds: the file at index 2, half done, gives floor(50 +
    // 200 + 0.5) = 250.
    const int value = qFloor(share + m_fileIndex * 100.0 + 0.5);
    emit updateDownloadProgressBar(m_fileName, value, m_fileCount * 100);
}

int CommController::factoryReset()
{
    OpenLink link(*m_comm);
    if (!link.isOpen())
        return NoRecorder;
    return m_comm->factoryReset() ? 0 : 3;
}

int CommController::getConfig()
{
    OpenLink link(*m_comm);
    if (!link.isOpen())
        return NoRecorder;
    return m_comm->getConfig() ? 0 : 6;
}

int CommController::setParam(int type, int a, int b, int c, int d)
{
    OpenLink link(*m_comm);
    if (!link.isOpen())
        return NoRecorder;
    return m_comm->setParam(quint8(type), quint8(a), quint8(b), quint8(c), quint8(d), 5000) ? 0 : 5;
}

// With openFirst false the caller must already have opened the link; it is closed either way.
int CommController::syncParam(const QString &text, bool openFirst)
{
    if (openFirst && !m_comm->openDevice()) {
        m_comm->closeDevice();
        return NoRecorder;
    }
    const bool ok = m_comm->syncParam(text);
    m_comm->closeDevice();
    return ok ? 0 : 5;
}

int CommController::syncTime(const QDateTime &time)
{
    OpenLink link(*m_comm);
    if (!link.isOpen())
        return NoRecorder;
    // Protocol 1 sets the clock through a compact JSON parameter and protocol 2 through its own
    // command; any other protocol returns 7 without sending anything.
    switch (m_comm->protocolType()) {
    case 1: {
        QJsonObject object;
        object.insert(QStringLiteral("SetTIME"), time.toString(QStringLiteral("yyyy-MM-dd,hh:mm:ss")));
        return m_comm->syncParam(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact))) ? 0 : 5;
    }
    case 2:
        return m_comm->setTime(time) ? 0 : 4;
    default:
        return 7;
    }
}

bool CommController::isRecorderLocked() const
{
    return m_comm->isRecorderLocked();
}
