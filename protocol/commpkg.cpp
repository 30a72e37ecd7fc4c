/*
 * Frames commands for the recorder and picks replies out of received bytes. A frame consists of a
 * header byte, the command, its bitwise complement, a marker, a reserved byte, a little-endian
 * 16-bit length, the payload and a CRC-8 over everything before it. serialize and computeCrc share
 * headerBytes. parse and holdsDamaged share one scan, so they agree on where a reply starts.
 */
#include "commpkg.h"

#include "crc8.h"

namespace {

constexpr quint8 replyMarker = 1;

QByteArray headerBytes(quint8 command, quint8 marker, quint8 reserved, int length)
{
    QByteArray bytes(7, '\0');
    bytes[0] = char(CommPkg::header);
    bytes[1] = char(command);
    bytes[2] = char(~command);
    bytes[3] = char(marker);
    bytes[4] = char(reserved);
    bytes[5] = char(length & 0xFF);
    // The length is little-endian: a 300-byte payload writes 0x2C and then 0x01.
    bytes[6] = char((length >> 8) & 0xFF);
    return bytes;
}

quint8 at(const QByteArray &bytes, int index)
{
    return quint8(bytes.at(index));
}

} // namespace

quint8 CommPkg::computeCrc() const
{
    return crc8(headerBytes(command, marker, reserved, payload.size()) + payload);
}

QByteArray CommPkg::serialize() const
{
    // An oversized payload yields an empty array, while a real frame is never empty.
    if (payload.size() > maxPayload)
        return {};
    QByteArray bytes = headerBytes(command, marker, reserved, payload.size()) + payload;
    bytes.append(char(crc8(bytes)));
    return bytes;
}

QByteArray CommPkg::build(quint8 command, const QByteArray &payload)
{
    CommPkg request;
    request.command = command;
    request.payload = payload;
    return request.serialize();
}

namespace {

struct Scan
{
    std::optional<CommPkg> reply;
    bool damaged = false; // a whole framed reply with a wrong CRC came before
};

Scan scan(const QByteArray &received)
{
    Scan result;
    int start = received.indexOf(char(CommPkg::header));
    while (start >= 0) {
        const int available = received.size() - start;
        if (available < CommPkg::overhead)
            return result;
        const quint8 command = at(received, start + 1);
        const bool framed = at(received, start + 2) == quint8(~command)
            && at(received, start + 3) == replyMarker;
        if (framed) {
            const int length = at(received, start + 5) | (at(received, start + 6) << 8);
            // A reply that is still arriving ends the scan with no result, so the caller waits for
            // more bytes instead of skipping ahead.
            if (available < length + CommPkg::overhead)
                return result;
            CommPkg reply;
            reply.command = command;
            reply.marker = replyMarker;
            reply.reserved = at(received, start + 4);
            reply.payload = received.mid(start + 7, length);
            reply.crc = at(received, start + 7 + length);
            if (reply.crc == reply.computeCrc()) {
                result.reply = reply;
                return result;
            }
            // A bad CRC does not end the scan; a later header byte may still start a good reply,
            // which then overrides the damage flag.
            result.damaged = true;
        }
        // This 0xA5 was noise; look for the next one.
        start = received.indexOf(char(CommPkg::header), start + 1);
    }
    return result;
}

} // namespace

std::optional<CommPkg> CommPkg::parse(const QByteArray &received)
{
    return scan(received).reply;
}

bool CommPkg::holdsDamaged(const QByteArray &received)
{
    const Scan result = scan(received);
    return !result.reply && result.damaged;
}
