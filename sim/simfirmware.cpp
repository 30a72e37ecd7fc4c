/*
 * Emulates the recorder's firmware on a byte stream. receive appends the host's bytes to an inbox,
 * takeRequest cuts out each complete, well-framed packet, and answer decodes it, hands it by
 * generation to answerLegacy or answerCurrent, and frames the reply. Config and State are held by
 * reference, so settings and fault switches are read live and the caller sees every counter the
 * firmware bumps. A successful key exchange installs an AES key that later requests and replies
 * pass through. reset drops the inbox, the key and the open file.
 */
#include "simfirmware.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <openssl/evp.h>

// Written apart from protocol/ on purpose: a simulator that borrowed the
// program's CRC and cipher would agree with their faults.

namespace {

// CRC-8 computed bit by bit, most significant bit first, starting from 0 with no final XOR.
// frame() appends it and takeRequest checks it over all the bytes before it.
quint8 crc8(const QByteArray &bytes)
{
    quint8 crc = 0;
    for (char c : bytes) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80) ? quint8((crc << 1) ^ 0x07) : quint8(crc << 1);
    }
    return crc;
}

QByteArray aes(const QByteArray &input, const QByteArray &key, bool encrypt)
{
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    // Leaves room for one extra block, which padding can add when encrypting. Any failed step
    // returns a null array, which answer tests with isNull.
    QByteArray out(input.size() + 16, '\0');
    int n = 0;
    int tail = 0;
    EVP_CipherInit_ex(ctx, EVP_aes_128_ecb(), nullptr, reinterpret_cast<const unsigned char *>(key.constData()),
                      nullptr, encrypt ? 1 : 0);
    // PKCS#7 both ways: OpenSSL's own padding matches the recorder's.
    const bool ok = EVP_CipherUpdate(ctx, reinterpret_cast<unsigned char *>(out.data()), &n,
                                     reinterpret_cast<const unsigned char *>(input.constData()), input.size())
        && EVP_CipherFinal_ex(ctx, reinterpret_cast<unsigned char *>(out.data()) + n, &tail);
    EVP_CIPHER_CTX_free(ctx);
    return ok ? out.left(n + tail) : QByteArray();
}

void mask(QByteArray &bytes, const QByteArray &key)
{
    // XORs with the key repeated, so byte 17 of the input uses key byte 1 of a 16-byte key. An
    // empty key leaves the bytes unchanged.
    for (int i = 0; i < bytes.size() && !key.isEmpty(); ++i)
        bytes[i] = char(bytes.at(i) ^ key.at(i % key.size()));
}

// Little-endian: 0x01020304 becomes the bytes 04 03 02 01, and readU32 reads them back the same
// way.
QByteArray u32(quint32 v)
{
    QByteArray b;
    for (int s = 0; s < 32; s += 8)
        b.append(char((v >> s) & 0xFF));
    return b;
}

quint32 readU32(const QByteArray &b, int at)
{
    quint32 v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | quint8(b.at(at + i));
    return v;
}

QByteArray zeroEnded(const QByteArray &field)
{
    const int end = field.indexOf('\0');
    return end >= 0 ? field.left(end) : field;
}

// Commands whose request payload is encrypted on an AES link.
bool isEncryptedRequest(bool legacy, quint8 command)
{
    if (legacy)
        return command == 0x03 || command == 0x16;
    return command == 0xF2 || command == 0xF3 || command == 0x01 || command == 0xEC;
}

} // namespace

SimFirmware::SimFirmware(SimRecorder::Config &config, SimRecorder::State &state)
    : m_config(config)
    , m_state(state)
{
}

void SimFirmware::reset()
{
    m_inbox.clear();
    m_key.clear();
    m_reading.clear();
}

QByteArray SimFirmware::receive(const QByteArray &bytes)
{
    m_inbox.append(bytes);
    QByteArray replies;
    Request request;
    while (takeRequest(request))
        replies.append(answer(request));
    return replies;
}

bool SimFirmware::takeRequest(Request &request)
{
    for (;;) {
        // Bytes before a start byte (0xAA legacy, 0xA5 current) are dropped as noise.
        int start = 0;
        while (start < m_inbox.size() && quint8(m_inbox.at(start)) != 0xAA && quint8(m_inbox.at(start)) != 0xA5)
            ++start;
        m_inbox.remove(0, start);
        // A packet is a 7-byte header, then the payload, whose length is little-endian in bytes 5
        // and 6, then one CRC byte. A length of 4 needs 12 bytes, with the CRC over the first 11
        // and the payload in bytes 7 to 10.
        if (m_inbox.size() < 8)
            return false;
        const int length = quint8(m_inbox.at(5)) | (quint8(m_inbox.at(6)) << 8);
        if (m_inbox.size() < length + 8)
            return false;
        const QByteArray packet = m_inbox.left(length + 8);
        const bool legacy = quint8(packet.at(0)) == 0xAA;
        const quint8 command = quint8(packet.at(1));
        const bool framed = crc8(packet.left(length + 7)) == quint8(packet.at(length + 7))
            && (legacy || (quint8(packet.at(2)) == quint8(~command) && packet.at(3) == 0));
        // A start byte that opens no valid frame may be noise itself. Dropping only that byte
        // resyncs on the next start byte instead of losing a packet behind it.
        if (!framed) {
            m_inbox.remove(0, 1);
            continue;
        }
        m_inbox.remove(0, length + 8);
        request.legacy = legacy;
        request.command = command;
        request.argument = quint16(quint8(packet.at(3)) | (quint8(packet.at(4)) << 8));
        request.payload = packet.mid(7, length);
        return true;
    }
}

QByteArray SimFirmware::answer(const Request &request)
{
    // Counted before any check, so ignored and refused requests count too.
    ++m_state.requests;
    // A recorder of the other generation does not understand the packet.
    if (request.legacy != (m_config.framing == 1) || m_config.silent)
        return {};
    if (m_config.refused.contains(request.command)) {
        if (request.legacy)
            return frame(request, false, {});
        return {};
    }
    QByteArray payload = request.payload;
    // Only commands listed in isEncryptedRequest are decrypted, and only after a key exchange. A
    // payload that fails to decrypt gets a legacy error frame or, on the current protocol, no
    // answer.
    if (!m_key.isEmpty() && isEncryptedRequest(request.legacy, request.command)) {
        payload = aes(payload, m_key, false);
        if (payload.isNull())
            return request.legacy ? frame(request, false, {}) : QByteArray();
    }
    // The key exchange is answered unencrypted. keyReply drops any old key before it decides on a
    // new one.
    if (request.command == 0xFF) {
        const QByteArray reply = keyReply(payload);
        return frame(request, true, reply);
    }
    bool ok = true;
    // Comparing with chunksServed after the call tells whether this request actually served a
    // chunk.
    const int chunkNo = m_state.chunksServed;
    QByteArray reply = request.legacy ? answerLegacy(request, payload, ok) : answerCurrent(request, payload, ok);
    if (!ok && !request.legacy)
        return {};
    const bool isChunk = request.command == (request.legacy ? 0x04 : 0xF3);
    if (!m_key.isEmpty()) {
        reply = aes(reply, m_key, true);
        // chunksServed already counts this chunk. With badCipherFromChunk 2, the third chunk
        // (index 2) and every later one lose their last byte.
        if (isChunk && m_config.badCipherFromChunk >= 0 && m_state.chunksServed > m_config.badCipherFromChunk)
            reply.chop(1);
    }
    QByteArray bytes = frame(request, ok, reply);
    // Flipping the CRC's low bit spoils only the chunk with this index. A repeated request is
    // served under the next index and arrives sound.
    if (isChunk && m_state.chunksServed > chunkNo && chunkNo == m_config.badCrcAtChunk)
        bytes[bytes.size() - 1] = char(bytes.at(bytes.size() - 1) ^ 0x01);
    return bytes;
}

QByteArray SimFirmware::answerLegacy(const Request &request, const QByteArray &payload, bool &ok)
{
    switch (request.command) {
    case 0x15:
        return {};
    case 0x14:
        return informationText();
    case 0x03:
        return startRead(zeroEnded(payload), ok);
    case 0x04:
        // The argument counts chunks: argument 3 with 256-byte chunks reads from byte 768.
        return chunk(qint64(request.argument) * m_config.chunkSize, ok);
    case 0x05:
        ++m_state.endReads;
        m_reading.clear();
        return {};
    case 0x18:
        ++m_state.factoryResets;
        return {};
    case 0x16: {
        const QString text = QString::fromLatin1(payload);
        m_state.paramTexts.append(text);
        // The raw text is kept whatever it holds. The clock changes only when SetTIME is present,
        // and a value not in the "yyyy-MM-dd,hh:mm:ss" form leaves it invalid.
        const QJsonObject object = QJsonDocument::fromJson(payload).object();
        if (object.contains(QLatin1String("SetTIME")))
            m_state.clock = QDateTime::fromString(object.value(QLatin1String("SetTIME")).toString(),
                                                  QStringLiteral("yyyy-MM-dd,hh:mm:ss"));
        return {};
    }
    default:
        ok = false;
        return {};
    }
}

QByteArray SimFirmware::answerCurrent(const Request &request, const QByteArray &payload, bool &ok)
{
    switch (request.command) {
    case 0xE0:
        return {};
    case 0xE1:
        return informationRecord();
    case 0xF1:
        return fileList();
    case 0xF2:
        // The name is the payload less its last 4 bytes, cut at its first zero.
        return startRead(zeroEnded(payload.left(payload.size() - 4)), ok);
    case 0xF3:
        if (payload.size() != 4) {
            ok = false;
            return {};
        }
        return chunk(readU32(payload, 0), ok);
    case 0xF4:
        ++m_state.endReads;
        m_reading.clear();
        return {};
    case 0xE3:
        ++m_state.factoryResets;
        return {};
    case 0x01:
        m_state.setParams.append(payload);
        return {};
    case 0xEC:
        if (payload.size() != 7) {
            ok = false;
            return {};
        }
        // The payload is seven bytes: the year as little-endian bytes 0 and 1, then month, day,
        // hour, minute and second, one byte each.
        m_state.clock = QDateTime(QDate(quint8(payload.at(0)) | (quint8(payload.at(1)) << 8), payload.at(2), payload.at(3)),
                                  QTime(payload.at(4), payload.at(5), payload.at(6)));
        return {};
    case 0x00:
        return m_config.configPayload;
    default:
        ok = false;
        return {};
    }
}

// The unmasked challenge must be 16 bytes and begin with the mask's 8 bytes at even indices,
// followed by the ASCII text "0000". Only then, and only when aes is set, does the reply carry the
// link key after a fixed 4-byte prefix, and that key takes effect. Otherwise the reply is 4 zero
// bytes and no key is in force. Either way the reply is masked.
QByteArray SimFirmware::keyReply(const QByteArray &challenge)
{
    ++m_state.keyExchanges;
    QByteArray plain = challenge;
    mask(plain, m_config.mask);
    QByteArray expected;
    for (int i = 0; i < 16; i += 2)
        expected.append(m_config.mask.at(i));
    expected.append("0000");
    QByteArray reply(4, '\0');
    m_key.clear();
    if (m_config.aes && plain.size() == 16 && plain.left(12) == expected) {
        reply = QByteArray::fromHex("01100000") + m_config.linkKey;
        m_key = m_config.linkKey;
    }
    mask(reply, m_config.mask);
    return reply;
}

QByteArray SimFirmware::informationText() const
{
    QJsonObject object;
    // The extra parameters go in first, so the fixed keys below replace any parameter with the
    // same name.
    for (auto it = m_config.parameters.constBegin(); it != m_config.parameters.constEnd(); ++it)
        object.insert(it.key(), it.value());
    object.insert(QStringLiteral("SN"), m_config.serialNumber);
    object.insert(QStringLiteral("BranchCode"), m_config.branchCode);
    object.insert(QStringLiteral("BootloaderVer"), QStringLiteral("1.0.2"));
    object.insert(QStringLiteral("SoftwareVer"), QStringLiteral("2.1.7"));
    object.insert(QStringLiteral("FileVer"), QStringLiteral("3"));
    object.insert(QStringLiteral("HardwareVer"), QStringLiteral("B"));
    object.insert(QStringLiteral("FileList"), listedNames().join(QLatin1Char(',')));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray SimFirmware::informationRecord() const
{
    // The record is 60 bytes, zero unless set: a type letter at 0, two 32-bit values at 1 and 5,
    // the branch code padded or cut to 8 bytes at 9, a byte at 17, and at 37 the serial number's
    // length, with up to 18 of its bytes from 38.
    QByteArray record(60, '\0');
    record[0] = 'B';
    record.replace(1, 4, u32(0x02010007));
    record.replace(5, 4, u32(0x00010002));
    record.replace(9, 8, m_config.branchCode.toLatin1().leftJustified(8, '\0', true));
    record[17] = 3;
    const QByteArray sn = m_config.serialNumber.toLatin1().left(18);
    record[37] = char(sn.size());
    record.replace(38, sn.size(), sn);
    return record;
}

QStringList SimFirmware::listedNames() const
{
    // Without an override these are the names of the files, in the QMap's sorted order.
    return m_config.listedNames.isEmpty() ? QStringList(m_config.files.keys()) : m_config.listedNames;
}

QByteArray SimFirmware::fileList() const
{
    const QStringList names = listedNames();
    // A count byte, shifted by fileListCountDelta, then each name padded or cut to 16 bytes. Two
    // names give 33 bytes.
    QByteArray reply(1, char(names.size() + m_config.fileListCountDelta));
    for (const QString &name : names)
        reply.append(name.toLatin1().leftJustified(16, '\0', true));
    return reply;
}

QByteArray SimFirmware::startRead(const QByteArray &name, bool &ok)
{
    const QString key = QString::fromLatin1(name);
    if (!m_config.files.contains(key)) {
        ok = false;
        return {};
    }
    m_reading = name;
    return u32(quint32(m_config.files.value(key).size()));
}

QByteArray SimFirmware::chunk(qint64 offset, bool &ok)
{
    if (m_reading.isEmpty()) {
        ok = false;
        return {};
    }
    // The index advances even for the empty-chunk fault, so later chunk faults keep their
    // numbering. Offset 768 of a 1000-byte file yields its last 232 bytes, and an offset past the
    // end yields an empty chunk.
    const int served = m_state.chunksServed++;
    if (served == m_config.emptyChunkAt)
        return {};
    return m_config.files.value(QString::fromLatin1(m_reading)).mid(int(offset), m_config.chunkSize);
}

// A legacy reply starts with 0x55, then a status byte (0 ok, 1 not), then the inverted command. A
// current reply echoes the command and its inverse and sets byte 3 to 1. Both carry the payload
// length little-endian in bytes 5 and 6 and end with a CRC over every byte before it.
QByteArray SimFirmware::frame(const Request &request, bool ok, const QByteArray &payload) const
{
    QByteArray bytes(7, '\0');
    if (request.legacy) {
        bytes[0] = char(0x55);
        bytes[1] = char(ok ? 0 : 1);
        bytes[2] = char(~request.command);
    } else {
        bytes[0] = char(0xA5);
        bytes[1] = char(request.command);
        bytes[2] = char(~request.command);
        bytes[3] = 1;
    }
    bytes[5] = char(payload.size() & 0xFF);
    bytes[6] = char((payload.size() >> 8) & 0xFF);
    bytes.append(payload);
    bytes.append(char(crc8(bytes)));
    return bytes;
}
