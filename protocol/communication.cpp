/*
 * Finds a recorder on one of three HID transports, settles its framing and encryption, and turns
 * each device command into one request and reply. openDevice tries the transports in order and
 * leaves the first that answers in m_current. Every command then goes through exchange, which
 * optionally encrypts the payload, builds a legacy or current packet according to the link's
 * protocol type, and runs it through m_exchange. m_deviceInfo, replaced by each getDeviceInfo,
 * supplies the serial number that names the download folder, the legacy file list and the branch
 * code, so getDeviceInfo must run before getFileList, downloadFile and getConfig.
 */
#include "communication.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "branchcodes.h"
#include "commpkg.h"
#include "configblocks.h"
#include "hidaccess.h"
#include "hidbase.h"
#include "hidch9326.h"
#include "hidclass.h"
#include "hidoriginal.h"
#include "keyexchange.h"
#include "legacypkg.h"
#include "linkcipher.h"
#include "linkclock.h"
#include "loghelper.h"
#include "protocollog.h"
#include "safename.h"

namespace {

namespace Legacy {
// Command bytes for LegacyPkg; exchange pairs each with the Current command of the same name.
constexpr quint8 ping = 0x15;
constexpr quint8 info = 0x14;
constexpr quint8 startRead = 0x03;
constexpr quint8 readChunk = 0x04;
constexpr quint8 endRead = 0x05;
constexpr quint8 reset = 0x18;
constexpr quint8 param = 0x16;
} // namespace Legacy

namespace Current {
// Command bytes for CommPkg; setParam, setTime and getConfig have no legacy counterpart and pass 0
// as the legacy command.
constexpr quint8 ping = 0xE0;
constexpr quint8 info = 0xE1;
constexpr quint8 fileList = 0xF1;
constexpr quint8 startRead = 0xF2;
constexpr quint8 readChunk = 0xF3;
constexpr quint8 endRead = 0xF4;
constexpr quint8 reset = 0xE3;
constexpr quint8 setParam = 0x01;
constexpr quint8 setTime = 0xEC;
constexpr quint8 getConfig = 0x00;
} // namespace Current

// Retries for ordinary commands; key exchange, ping and syncParam use 0 retries.
constexpr int commandRetries = 10;
constexpr int keyExchangeTimeoutMs = 500;
constexpr int syncParamTimeoutMs = 5000;
// Bytes per name in a current file list reply, which follow a single count byte; three names make
// a 49-byte reply.
constexpr int fileListSlot = 16;
// Current start-read names shorter than this are zero-padded to it; longer names are sent
// unshortened.
constexpr int currentNameField = 20;
// Not a real command result: the request payload could not be encrypted.
constexpr int encryptionFailed = -2;

void logApp(const QString &text)
{
    LogHelper::instance()->write(text);
}

void logBoth(const QString &text)
{
    qCDebug(lcProtocol).noquote() << text;
    logApp(text);
}

// Little-endian value of the first four bytes, so the caller must ensure there are at least four;
// bytes 10 27 00 00 give 0x2710, that is 10000.
quint32 readU32(const QByteArray &bytes)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | quint8(bytes.at(i));
    return value;
}

// Inverse of readU32: four bytes, least significant first, so 10000 becomes 10 27 00 00.
QByteArray u32(quint32 value)
{
    QByteArray bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes.append(char((value >> shift) & 0xFF));
    return bytes;
}

// Returns true when the name is refused, after logging a printable form of it, so callers read it
// as "reject if true".
bool refuseUnsafe(const char *what, const QString &name)
{
    if (SafeName::isSafeName(name))
        return false;
    const QString entry = QStringLiteral("refused %1: \"%2\"").arg(QLatin1String(what), SafeName::printable(name));
    logBoth(entry);
    return true;
}

} // namespace

// m_exchange shares m_stop, so a stop request reaches exchanges already running; the transport
// order here is the order openDevice tries them; both config blocks start zero-filled at their
// fixed sizes.
Communication::Communication(QObject *parent)
    : QObject(parent)
    , m_exchange(m_stop, LinkClock::system())
    , m_transports{std::make_unique<HidOriginal>(), std::make_unique<HidCH9326>(), std::make_unique<HidClass>()}
    , m_deviceInfo(DeviceInfoPtr::create())
    , m_configA(ConfigBlock::sizeA, '\0')
    , m_configB(ConfigBlock::sizeB, '\0')
{
}

Communication::~Communication()
{
    closeDevice();
}

void Communication::setClock(LinkClock &clock)
{
    m_exchange.setClock(clock);
}

// The same value becomes the exchange's poll interval and every transport's timeout, including
// those not currently selected.
void Communication::setInterval(int milliseconds)
{
    m_exchange.setInterval(milliseconds);
    for (const auto &transport : m_transports)
        transport->setTimeout(milliseconds);
}

// -1 without a transport, otherwise 1 or 0 according to the link's AES flag.
int Communication::isAESComm() const
{
    if (!m_current)
        return -1;
    return m_current->isAESComm() ? 1 : 0;
}

int Communication::protocolType() const
{
    return m_current ? m_current->protocolType() : -1;
}

int Communication::sendAndRecv(const QByteArray &request, QByteArray &payload, int retries, int timeoutMs)
{
    if (!m_current)
        return COMM_ERR_SEND;
    return m_exchange.run(*m_current, request, payload, retries, timeoutMs);
}

// Clears the locked flag first so a stale value from an earlier attempt cannot survive a
// successful open. If every transport fails, m_current is left pointing at the last one tried.
bool Communication::openDevice()
{
    m_recorderLocked = false;
    for (int index = 0; index < int(m_transports.size()); ++index) {
        m_current = m_transports[index].get();
        if (m_current->open() && connectThrough(index))
            return true;
        // Whatever answered on this bridge before may not be there any more.
        m_current->setNeedCheckCommVer(true);
    }
    m_recorderLocked = HidAccess::isRecorderListedButClosed();
    if (m_recorderLocked)
        LogHelper::instance()->write(QStringLiteral("recorder attached but not accessible: install %1")
                                         .arg(QLatin1String(HidAccess::udevRuleName)));
    return false;
}

// Only a link still flagged needCheckCommVer runs the key exchange, current framing first, then
// legacy. If both fail, non-HidClass links probe with pings, which decide the framing; a HidClass
// link pings with the framing it already holds. The flag is cleared either way, and openDevice
// sets it again only when this connect fails, so a link that connected keeps its framing for the
// next open.
bool Communication::connectThrough(int index)
{
    HidBase &link = *m_current;
    qCDebug(lcProtocol) << "open comm, idx:" << index << ", try to comm with dev";
    bool probe = false;
    if (link.needCheckCommVer()) {
        if (exchangeKey(link, HidBase::currentFraming))
            link.setProtocolType(HidBase::currentFraming);
        else if (exchangeKey(link, HidBase::legacyFraming))
            link.setProtocolType(HidBase::legacyFraming);
        else
            // Holtek bridges only carry recorders that answer the key exchange.
            probe = dynamic_cast<HidClass *>(&link) == nullptr;
        link.setNeedCheckCommVer(false);
    }
    qCDebug(lcProtocol) << "[INFO] check comm ver," << probe << link.protocolType();
    int found = link.protocolType();
    // In probe mode ping reports the framing that answered, and that framing is stored only after
    // success.
    if (!ping(probe, &found))
        return false;
    if (probe)
        link.setProtocolType(found);
    qCDebug(lcProtocol).nospace() << "open dev with comm inst idx:" << index << ", protocol ver:"
                                  << link.protocolType();
    return true;
}

// Closes all three transports, not only the current one, and clears m_stop so that a stop request
// ends only the session it was issued in.
void Communication::closeDevice()
{
    if (!m_current)
        return;
    for (const auto &transport : m_transports)
        transport->close();
    m_stop = false;
    m_current = nullptr;
}

// The request carries the link clock's time in whole seconds. The framing is set before the
// optional legacy ping and the exchange because both build and read packets by it, and it is set
// again afterwards so that finish sees the framing under test. A single 500 ms attempt without
// retries keeps a failed try short.
bool Communication::exchangeKey(HidBase &link, int framing)
{
    KeyExchange::begin(link);
    const quint32 seconds = quint32(m_exchange.clock().nowMs() / 1000);
    const QByteArray request = KeyExchange::request(framing, seconds);
    if (request.isEmpty())
        return false;
    link.setProtocolType(framing);
    // Legacy recorders want a ping before the challenge; its outcome does not matter.
    if (framing == HidBase::legacyFraming)
        ping(false);
    QByteArray reply;
    const int result = m_exchange.run(link, request, reply, 0, keyExchangeTimeoutMs);
    link.setProtocolType(framing);
    return result == COMM_OK && KeyExchange::finish(link, reply);
}

// Without probe, one ping goes out in the link's present framing. With probe, legacy is tried and
// then current; the link is left on whichever answered, or restored to its earlier framing when
// neither did.
bool Communication::ping(bool probe, int *foundType)
{
    if (!m_current)
        return false;
    HidBase &link = *m_current;
    QByteArray reply;
    if (!probe) {
        const QByteArray request = link.protocolType() == HidBase::legacyFraming
            ? LegacyPkg::build(Legacy::ping)
            : CommPkg::build(Current::ping, {});
        if (sendAndRecv(request, reply, 0, LinkExchange::shortTimeout) != COMM_OK) {
            logApp(QStringLiteral("ping device failed."));
            return false;
        }
        if (foundType)
            *foundType = link.protocolType();
        return true;
    }
    const int remembered = link.protocolType();
    link.setProtocolType(HidBase::legacyFraming);
    if (sendAndRecv(LegacyPkg::build(Legacy::ping), reply, 0, LinkExchange::shortTimeout) == COMM_OK) {
        if (foundType)
            *foundType = HidBase::legacyFraming;
        return true;
    }
    logBoth(QStringLiteral("ping device failed. 1"));
    link.setProtocolType(HidBase::currentFraming);
    if (sendAndRecv(CommPkg::build(Current::ping, {}), reply, 0, LinkExchange::shortTimeout) == COMM_OK) {
        if (foundType)
            *foundType = HidBase::currentFraming;
        return true;
    }
    link.setProtocolType(remembered);
    logBoth(QStringLiteral("ping device failed. 2"));
    return false;
}

// Returns true and leaves the payload untouched when there is no link or AES is off; false only
// when encryption itself fails.
bool Communication::encryptIfNeeded(QByteArray &payload) const
{
    if (!m_current || !m_current->isAESComm())
        return true;
    const std::optional<QByteArray> cipher = aesEncrypt(payload, m_current->aesKey());
    if (!cipher) {
        qCWarning(lcProtocol) << "request encryption failed";
        return false;
    }
    payload = *cipher;
    return true;
}

// Picks the command byte and packet builder by the link's framing; callers of current-only
// commands check the framing first, since their legacy byte is 0. An empty build, such as an
// oversized payload, yields COMM_ERR_SEND, and an encryption failure yields encryptionFailed.
int Communication::exchange(quint8 legacyCommand, quint8 currentCommand, const QByteArray &payload,
                            QByteArray &reply, int retries, bool encrypt, int timeoutMs)
{
    if (!m_current)
        return COMM_ERR_SEND;
    QByteArray body = payload;
    if (encrypt && !encryptIfNeeded(body))
        return encryptionFailed;
    const QByteArray request = m_current->protocolType() == HidBase::legacyFraming
        ? LegacyPkg::build(legacyCommand, body)
        : CommPkg::build(currentCommand, body);
    if (request.isEmpty())
        return COMM_ERR_SEND;
    return sendAndRecv(request, reply, retries, timeoutMs);
}

// Legacy recorders answer with text cut after the first '}', so "{...}tail" becomes "{...}".
// Unparsable legacy text clears the record but still counts as success, whereas a refused current
// record fails. A refused serial number leaves an empty record behind.
bool Communication::getDeviceInfo()
{
    // A fresh record each time: readers on other threads keep the one they hold.
    m_deviceInfo = DeviceInfoPtr::create();
    m_parameters.clear();
    QByteArray reply;
    if (exchange(Legacy::info, Current::info, {}, reply, commandRetries) != COMM_OK)
        return false;
    if (m_current->protocolType() == HidBase::legacyFraming) {
        QString text = QString::fromUtf8(reply);
        const int end = text.indexOf(QLatin1Char('}'));
        if (end >= 0)
            text.truncate(end + 1);
        m_parameters.parse(text);
        if (!m_deviceInfo->parseInformationText(text))
            m_deviceInfo->clear();
    } else if (!m_deviceInfo->parseInformationRecord(reply)) {
        qCWarning(lcProtocol) << "device information record refused, size" << reply.size();
        return false;
    }
    // The serial number names a folder of the data directory.
    if (refuseUnsafe("serial number", m_deviceInfo->serialNumber())) {
        m_deviceInfo = DeviceInfoPtr::create();
        return false;
    }
    return true;
}

// On a legacy link the list comes from the last getDeviceInfo, without another exchange. A current
// reply must hold exactly count slots after the count byte; two names need 33 bytes. Each slot
// ends at its first NUL or after all 16 bytes. Empty and refused names are dropped without failing
// the call.
bool Communication::getFileList(QStringList &names)
{
    names.clear();
    if (!m_current)
        return false;
    QStringList found;
    if (m_current->protocolType() == HidBase::legacyFraming) {
        found = m_deviceInfo->fileList();
    } else {
        QByteArray reply;
        if (exchange(Legacy::info, Current::fileList, {}, reply, commandRetries) != COMM_OK || reply.isEmpty())
            return false;
        const int count = qint8(reply.at(0));
        if (count < 0 || reply.size() != fileListSlot * count + 1) {
            logBoth(QStringLiteral("file list refused: count %1, size %2").arg(count).arg(reply.size()));
            return false;
        }
        for (int slot = 0; slot < count; ++slot) {
            const QByteArray field = reply.mid(1 + slot * fileListSlot, fileListSlot);
            const int end = field.indexOf('\0');
            const QString name = QString::fromLatin1(end >= 0 ? field.left(end) : field);
            if (!name.isEmpty())
                found.append(name);
        }
    }
    for (const QString &name : qAsConst(found)) {
        if (!refuseUnsafe("file name", name))
            names.append(name);
    }
    return true;
}

// Legacy names end with one NUL; current names are padded to 20 bytes and followed by four zero
// bytes. A legacy reply may run longer than four bytes, but a current reply must be exactly four.
// A size of 0 or one above maxFileSize is refused with -1.
qint64 Communication::startReadFile(const QString &name)
{
    if (!m_current)
        return -1;
    const bool legacy = m_current->protocolType() == HidBase::legacyFraming;
    QByteArray payload = name.toLatin1();
    if (legacy) {
        payload.append('\0');
    } else {
        if (payload.size() < currentNameField)
            payload.append(QByteArray(currentNameField - payload.size(), '\0'));
        payload.append(u32(0));
    }
    QByteArray reply;
    const int result = exchange(Legacy::startRead, Current::startRead, payload, reply, commandRetries, true);
    if (result != COMM_OK || (legacy ? reply.size() < 4 : reply.size() != 4))
        return -1;
    const qint64 size = readU32(reply);
    if (legacy)
        qCDebug(lcProtocol) << "get file size with start download cmd:" << size;
    if (size == 0 || size > maxFileSize) {
        logBoth(QStringLiteral("file size refused: %1 %2").arg(SafeName::printable(name)).arg(size));
        return -1;
    }
    return size;
}

bool Communication::endReadFile()
{
    QByteArray reply;
    const bool ok = exchange(Legacy::endRead, Current::endRead, {}, reply, commandRetries) == COMM_OK;
    if (m_current && m_current->protocolType() == HidBase::legacyFraming)
        qCDebug(lcProtocol) << "end download result:" << ok;
    return ok;
}

// Legacy packets ask for chunks by index, current ones by byte offset as an encrypted u32;
// maxFileSize keeps the offset within 32 bits. m_current must be set, which downloadFile checks
// before the loop starts.
QByteArray Communication::chunkRequest(int chunkIndex, qint64 offset, bool &ok) const
{
    ok = true;
    if (m_current->protocolType() == HidBase::legacyFraming) {
        // The chunk index is a u16 on the wire; past it the recorder would
        // send the start of the file again.
        if (chunkIndex > 0xFFFF) {
            ok = false;
            return {};
        }
        return LegacyPkg::build(Legacy::readChunk, {}, quint16(chunkIndex));
    }
    QByteArray payload = u32(quint32(offset));
    if (!encryptIfNeeded(payload)) {
        ok = false;
        return {};
    }
    return CommPkg::build(Current::readChunk, payload);
}

// The serial number comes from the last getDeviceInfo, and both it and the local name are checked
// before they become path parts of <data dir>/<serial>/<name>. The file is opened before the
// recorder is asked, so a directory or open error never starts a transfer.
int Communication::downloadFile(const QString &deviceName, const QString &localName)
{
    const QString sn = m_deviceInfo->serialNumber();
    if (!m_current || refuseUnsafe("serial number", sn) || refuseUnsafe("file name", localName))
        return DownloadFileError;
    const QString dir = m_dataDirectory + QLatin1Char('/') + sn;
    const QString path = dir + QLatin1Char('/') + localName;
    // Written beside the target and renamed at the end: a failed transfer
    // never leaves half a recording in the tree.
    QSaveFile file(path);
    if (!QDir().mkpath(dir) || !file.open(QIODevice::WriteOnly)) {
        qCDebug(lcProtocol) << "open file err," << path;
        logApp(QStringLiteral("open file err, ") + path);
        return DownloadFileError;
    }
    const qint64 size = startReadFile(deviceName);
    if (size < 0) {
        file.cancelWriting();
        return DownloadStartFailed;
    }
    emit downloadProgress(0, 0, int(size));
    return receiveFile(file, size);
}

// Each chunk is trimmed to the bytes still owed: with size 1000, 900 received and a 256-byte
// chunk, only 100 are kept. The loop ends on stop, on a failed or empty reply, or on a write
// error, and any outcome short of all bytes cancels the file. A stop leaves the file incomplete
// and returns DownloadFailed.
int Communication::receiveFile(QSaveFile &file, qint64 size)
{
    qint64 received = 0;
    int chunkIndex = 0;
    int last = COMM_OK;
    bool sendEnd = true;
    bool complete = false;
    bool writeFailed = false;
    while (received < size && !m_stop) {
        bool requestOk = false;
        const QByteArray request = chunkRequest(chunkIndex, received, requestOk);
        if (!requestOk) {
            logBoth(QStringLiteral("chunk request refused at %1").arg(received));
            sendEnd = false;
            break;
        }
        QByteArray chunk;
        last = sendAndRecv(request, chunk, commandRetries, LinkExchange::shortTimeout);
        if (last != COMM_OK)
            break;
        // An empty chunk would ask for the same bytes for ever.
        if (chunk.isEmpty()) {
            logBoth(QStringLiteral("empty chunk at %1").arg(received));
            break;
        }
        chunk.truncate(int(qMin<qint64>(chunk.size(), size - received)));
        if (file.write(chunk) != chunk.size()) {
            logBoth(QStringLiteral("write error, %1: ").arg(file.fileName()) + file.errorString());
            writeFailed = true;
            break;
        }
        ++chunkIndex;
        received += chunk.size();
        emit downloadProgress(1, int(received), int(size));
        complete = received >= size;
    }
    // No end command is sent when the chunk request could not be built or the last exchange timed
    // out.
    if (sendEnd && last != COMM_ERR_TIMEOUT)
        endReadFile();
    if (writeFailed) {
        file.cancelWriting();
        return DownloadFileError;
    }
    if (!complete) {
        file.cancelWriting();
        logApp(QStringLiteral("download failed: %1 of %2 bytes, ").arg(received).arg(size) + file.fileName());
        return DownloadFailed;
    }
    return commitWhole(file, size) ? DownloadOk : DownloadFileError;
}

// On success the progress signal reports state 2; on a size mismatch the committed file is
// removed, so the caller gets DownloadFileError and no file.
bool Communication::commitWhole(QSaveFile &file, qint64 size)
{
    // Buffered bytes meet a full disk only here; a failed flush or commit
    // leaves no file under the final name.
    const QString path = file.fileName();
    if (!file.flush() || !file.commit()) {
        logBoth(QStringLiteral("write error, %1: ").arg(path) + file.errorString());
        file.cancelWriting();
        return false;
    }
    // What the disk holds, not what the buffers took: the night must be whole.
    const qint64 written = QFileInfo(path).size();
    if (written != size) {
        QFile::remove(path);
        logBoth(QStringLiteral("write error, %1: %2 of %3 bytes on disk").arg(path).arg(written).arg(size));
        return false;
    }
    emit downloadProgress(2, int(size), int(size));
    return true;
}

// Current framing returns true without contacting the recorder. A legacy check starts a read,
// fetches chunk 0 and always sends the end command, whether or not the chunk arrived.
bool Communication::checkFile(const QString &name, int &error)
{
    error = 0;
    if (!m_current)
        return false;
    if (m_current->protocolType() != HidBase::legacyFraming)
        return true;
    if (startReadFile(name) < 0) {
        error = DownloadStartFailed;
        return false;
    }
    QByteArray chunk;
    if (sendAndRecv(LegacyPkg::build(Legacy::readChunk, {}, 0), chunk, commandRetries,
                    LinkExchange::shortTimeout) != COMM_OK) {
        error = DownloadStartFailed;
        endReadFile();
        return false;
    }
    // Byte 1 of the first chunk marks a recording the recorder still writes.
    const bool downloadable = chunk.size() >= 2 && chunk.at(1) == 0;
    endReadFile();
    return downloadable;
}

bool Communication::factoryReset()
{
    QByteArray reply;
    if (exchange(Legacy::reset, Current::reset, {}, reply, commandRetries) == COMM_OK)
        return true;
    qCDebug(lcProtocol) << "factory reset failed.";
    return false;
}

// Legacy only: the text is sent as Latin-1, encrypted when AES is on, in a single attempt with a
// five-second timeout.
bool Communication::syncParam(const QString &text)
{
    qCDebug(lcProtocol) << "sync para:" << text;
    if (!m_current || m_current->protocolType() != HidBase::legacyFraming)
        return false;
    QByteArray reply;
    if (exchange(Legacy::param, 0, text.toLatin1(), reply, 0, true, syncParamTimeoutMs) == COMM_OK)
        return true;
    qCDebug(lcProtocol) << "sync param failed.";
    return false;
}

// Eight-byte payload: the type in byte 0, bytes 1 to 3 zero, and a to d in bytes 4 to 7.
bool Communication::setParam(quint8 type, quint8 a, quint8 b, quint8 c, quint8 d, int timeoutMs)
{
    if (!m_current || m_current->protocolType() != HidBase::currentFraming)
        return false;
    QByteArray payload(8, '\0');
    payload[0] = char(type);
    payload[4] = char(a);
    payload[5] = char(b);
    payload[6] = char(c);
    payload[7] = char(d);
    QByteArray reply;
    return exchange(0, Current::setParam, payload, reply, 0, true, timeoutMs) == COMM_OK;
}

// Seven-byte payload: the year as a little-endian u16, then month, day, hour, minute and second,
// one byte each.
bool Communication::setTime(const QDateTime &time)
{
    if (!m_current || m_current->protocolType() != HidBase::currentFraming)
        return false;
    const QDate date = time.date();
    const QTime clock = time.time();
    QByteArray payload;
    payload.append(char(date.year() & 0xFF));
    payload.append(char((date.year() >> 8) & 0xFF));
    for (int part : {date.month(), date.day(), clock.hour(), clock.minute(), clock.second()})
        payload.append(char(part));
    QByteArray reply;
    return exchange(0, Current::setTime, payload, reply, commandRetries, true) == COMM_OK;
}

// Legacy links succeed without asking. The branch code decides which block is read, and A wins
// when both apply. The block is zeroed before the size check, so a short reply leaves zeros in
// place of the previous contents.
bool Communication::getConfig()
{
    if (!m_current)
        return false;
    if (m_current->protocolType() == HidBase::legacyFraming)
        return true;
    const QString code = m_deviceInfo->branchCode();
    const bool blockA = BranchCodes::usesConfigBlockA(code);
    if (!blockA && !BranchCodes::usesConfigBlockB(code))
        return false;
    QByteArray reply;
    if (exchange(0, Current::getConfig, {}, reply, commandRetries) != COMM_OK)
        return false;
    if (blockA) {
        m_configA = QByteArray(ConfigBlock::sizeA, '\0');
        if (reply.size() < ConfigBlock::minReplyA)
            return false;
        m_configA = reply.left(ConfigBlock::sizeA);
        return true;
    }
    m_configB = QByteArray(ConfigBlock::sizeB, '\0');
    if (reply.size() < ConfigBlock::minReplyB)
        return false;
    m_configB = ConfigBlock::blockB(reply);
    return true;
}
