/*
 * Unit tests, run by QtTest, for two packet framings, their CRC-8, the AES and XOR helpers, and
 * the key exchange that moves a link onto AES. Each slot ending in _data fills a table of rows,
 * and QtTest feeds those rows one at a time to the slot of the same name, which reads them with
 * QFETCH. The helpers at the top forge replies: they build a request, rewrite bytes that a request
 * never carries, and recompute the trailing CRC, so parse sees frames the builders alone cannot
 * produce. The key-exchange tests share one 16-byte mask, and keyExchangeSwitchesLink checks that
 * begin and then finish change a link's state.
 */
#include <QTest>

#include "commpkg.h"
#include "crc8.h"
#include "hidbase.h"
#include "keyexchange.h"
#include "legacypkg.h"
#include "linkcipher.h"

namespace {

// A link that moves no bytes, for the per-link state of the key exchange.
class IdleLink : public HidBase
{
};

// QByteArray::fromHex skips characters that are not hex digits, so spaced strings such as "0102
// 03" decode as if unspaced.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// A current-framing reply as the recorder sends it.
QByteArray makeCurrentReply(quint8 command, const QByteArray &payload)
{
    // CommPkg::build gives the request layout: a 7-byte header (a5, command, command XOR 0xFF,
    // byte 3 set to 0, and three more bytes), then the payload and one CRC byte; a ping is a5 e0
    // 1f 00 00 00 00 22.
    QByteArray bytes = CommPkg::build(command, payload);
    // Byte 3 is the marker, and requests carry 0 there; the parse tests below treat a frame with
    // marker 0 as a request and skip it, so a reply needs 1 here.
    bytes[3] = 1;
    // Rewriting byte 3 breaks the CRC, which covers every byte before it, so it is recomputed over
    // all but the last byte.
    bytes[bytes.size() - 1] = char(crc8(bytes.left(bytes.size() - 1)));
    return bytes;
}

// A legacy reply with the given status.
QByteArray makeLegacyReply(quint8 status, const QByteArray &payload)
{
    QByteArray bytes = LegacyPkg::build(0, payload);
    // In a reply the first byte becomes replyHeader and the status takes the command's place at
    // offset 1; legacyReply_data uses 0 for accepted and 1 for refused.
    bytes[0] = char(LegacyPkg::replyHeader);
    bytes[1] = char(status);
    bytes[bytes.size() - 1] = char(crc8(bytes.left(bytes.size() - 1)));
    return bytes;
}

// Sixteen bytes; maskParsing expects parseMask to return exactly these for the 32-digit text, and
// the key-exchange tests mask and unmask with them.
const QByteArray testMask = hex("0f1e2d3c4b5a69788796a5b4c3d2e1f0");
// 16-byte AES key shared by all AES tests; with plaintext 00112233…eeff it must give the first
// cipher block checked in aesMatchesKnownAnswer.
const QByteArray fipsKey = hex("000102030405060708090a0b0c0d0e0f");

} // namespace

// Registers the enum with Qt's meta-type system, which addColumn and QFETCH need before a column
// can carry LegacyPkg::Result.
Q_DECLARE_METATYPE(LegacyPkg::Result)

class TestFraming : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs each private slot as a test; a slot named X_data runs first and its rows are
    // passed to X one at a time.
    void crcVectors_data();
    void crcVectors();
    void requestsSerialise_data();
    void requestsSerialise();
    void oversizedPayloadIsNotFramed();
    void currentReplyIsFound_data();
    void currentReplyIsFound();
    void currentReplyIsNotFound_data();
    void currentReplyIsNotFound();
    void currentReplySplitAcrossReads();
    void legacyReply_data();
    void legacyReply();
    void aesMatchesKnownAnswer();
    void aesRoundTrip_data();
    void aesRoundTrip();
    void aesRefuses_data();
    void aesRefuses();
    void aesPaddingThatIsNotPaddingStays_data();
    void aesPaddingThatIsNotPaddingStays();
    void xorMaskRepeatsKey();
    void maskParsing_data();
    void maskParsing();
    void challengeCarriesMaskAndTime();
    void keyExchangeRequests_data();
    void keyExchangeRequests();
    void keyReplyChecks_data();
    void keyReplyChecks();
    void keyExchangeSwitchesLink();
};

void TestFraming::crcVectors_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("crc");
    // These rows pin the CRC down: empty input giving 00 rules out a nonzero start value or final
    // XOR, and a lone 01 byte giving 07 shows the polynomial term 0x07.
    QTest::newRow("check value") << QByteArray("123456789") << 0xF4;
    QTest::newRow("nothing") << QByteArray() << 0x00;
    QTest::newRow("one bit") << hex("01") << 0x07;
    QTest::newRow("all ones") << hex("ff") << 0xF3;
}

void TestFraming::crcVectors()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, crc);
    QCOMPARE(int(crc8(bytes)), crc);
}

void TestFraming::requestsSerialise_data()
{
    QTest::addColumn<QByteArray>("built");
    QTest::addColumn<QByteArray>("wire");
    QTest::newRow("current ping") << CommPkg::build(0xE0, {}) << hex("a5e01f0000000022");
    // Legacy frames start with aa; with no argument and no payload, the four bytes after the
    // complement are zero.
    QTest::newRow("legacy ping") << LegacyPkg::build(0x15) << hex("aa15ea000000008d");
    // Legacy layout traced: argument 0x0102 is stored as 02 01 at offsets 3–4, payload length 2 as
    // 02 00 at offsets 5–6, then the payload 01 02.
    QByteArray chunkRead = hex("aa12ed0201020001 02");
    // The CRC comes from crc8, which crcVectors checks separately, so this row tests only the byte
    // layout.
    chunkRead.append(char(crc8(chunkRead)));
    QTest::newRow("legacy argument and payload, little-endian")
        << LegacyPkg::build(0x12, hex("0102"), 0x0102) << chunkRead;
    QByteArray withPayload = hex("a530cf0000030001 02 03");
    withPayload.append(char(crc8(withPayload)));
    QTest::newRow("current with payload") << CommPkg::build(0x30, hex("010203")) << withPayload;
}

void TestFraming::requestsSerialise()
{
    QFETCH(QByteArray, built);
    QFETCH(QByteArray, wire);
    // Hex with spaces makes a failing comparison show the differing bytes readably.
    QCOMPARE(built.toHex(' '), wire.toHex(' '));
}

void TestFraming::oversizedPayloadIsNotFramed()
{
    // One byte over maxPayload; both builders must return an empty array instead of a frame,
    // legacy included, although the limit is named on CommPkg.
    const QByteArray tooLong(CommPkg::maxPayload + 1, 'x');
    QVERIFY(CommPkg::build(0x30, tooLong).isEmpty());
    QVERIFY(LegacyPkg::build(0x30, tooLong).isEmpty());
    // At exactly the limit the frame is still built, and it is maxPayload + overhead bytes long.
    QCOMPARE(CommPkg::build(0x30, QByteArray(CommPkg::maxPayload, 'x')).size(),
             CommPkg::maxPayload + CommPkg::overhead);
}

void TestFraming::currentReplyIsFound_data()
{
    QTest::addColumn<QByteArray>("received");
    // Every row holds this one good reply somewhere, so parse must scan past whatever comes before
    // it.
    const QByteArray reply = makeCurrentReply(0xE1, "pong");
    QTest::newRow("alone") << reply;
    // Leading junk, and a trailing a5 ff that starts a header but has no rest, must not stop the
    // scan.
    QTest::newRow("noise before, bytes behind") << hex("0102") + reply + hex("a5ff");
    // Stray a5 bytes look like a header start; parse has to move on when they do not frame a
    // packet.
    QTest::newRow("noise 0xA5 before") << hex("a5a5") + reply;
    QByteArray marker0 = reply;
    marker0[3] = 0;
    // A frame with marker 0 is a request as CommPkg::build makes it; it must be skipped even
    // though its CRC is correct.
    QTest::newRow("request echo with marker 0 before") << marker0 + reply;
    QByteArray badCrc = reply;
    badCrc[badCrc.size() - 1] = char(badCrc.back() ^ 1);
    // A frame that fails its CRC ahead of the good one must be passed over rather than end the
    // search.
    QTest::newRow("corrupt copy before") << badCrc + reply;
}

void TestFraming::currentReplyIsFound()
{
    QFETCH(QByteArray, received);
    const std::optional<CommPkg> reply = CommPkg::parse(received);
    QVERIFY(reply);
    QCOMPARE(int(reply->command), 0xE1);
    QCOMPARE(reply->payload, QByteArray("pong"));
    // serialize reproduces the received bytes exactly, marker byte included.
    QCOMPARE(reply->serialize(), makeCurrentReply(0xE1, "pong"));
    // Even with a corrupt frame in the buffer, holdsDamaged stays false while a sound reply is
    // present.
    QVERIFY(!CommPkg::holdsDamaged(received));
}

void TestFraming::currentReplyIsNotFound_data()
{
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<bool>("damaged");
    const QByteArray reply = makeCurrentReply(0xE1, "pong");
    QTest::newRow("nothing") << QByteArray() << false;
    QTest::newRow("no header") << hex("0102030405060708090a") << false;
    // An incomplete frame is not counted as damaged, because more bytes may still arrive.
    QTest::newRow("shorter than a header") << reply.left(7) << false;
    QTest::newRow("payload still arriving") << reply.left(reply.size() - 1) << false;
    QByteArray marker0 = reply;
    marker0[3] = 0;
    QTest::newRow("marker 0") << marker0 << false;
    QByteArray complement = reply;
    // Flipping bit 0x10 of byte 2 breaks the command-complement pair, so no header is recognised
    // at all, and nothing counts as damaged.
    complement[2] = char(complement.at(2) ^ 0x10);
    QTest::newRow("wrong complement") << complement << false;
    QByteArray badCrc = reply;
    badCrc[badCrc.size() - 1] = char(badCrc.back() ^ 1);
    // Only a recognisable header whose CRC then fails counts as damaged.
    QTest::newRow("wrong crc") << badCrc << true;
    // The a5 01 in front forms no header, so the damaged frame behind it is still found.
    QTest::newRow("wrong crc behind noise") << hex("a501") + badCrc << true;
}

void TestFraming::currentReplyIsNotFound()
{
    QFETCH(QByteArray, received);
    QFETCH(bool, damaged);
    QVERIFY(!CommPkg::parse(received));
    QCOMPARE(CommPkg::holdsDamaged(received), damaged);
}

void TestFraming::currentReplySplitAcrossReads()
{
    const QByteArray reply = makeCurrentReply(0x31, "0123456789");
    // Header announcing 10 bytes, only 6 of them here.
    QByteArray buffer = hex("00") + reply.left(7 + 6);
    // A partial frame gives neither a result nor an error, so a caller can keep the buffer and
    // append the next read.
    QVERIFY(!CommPkg::parse(buffer));
    // Appends the last 4 payload bytes and the CRC.
    buffer.append(reply.mid(7 + 6));
    const std::optional<CommPkg> parsed = CommPkg::parse(buffer);
    QVERIFY(parsed);
    QCOMPARE(parsed->payload, QByteArray("0123456789"));
}

void TestFraming::legacyReply_data()
{
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<LegacyPkg::Result>("result");
    QTest::addColumn<QByteArray>("payload");
    const QByteArray good = makeLegacyReply(0, "data");
    QTest::newRow("accepted") << good << LegacyPkg::Result::Ok << QByteArray("data");
    QTest::newRow("accepted, empty") << makeLegacyReply(0, {}) << LegacyPkg::Result::Ok << QByteArray();
    // A single trailing byte turns an exact frame into CrcError, rather than Ok with the extra
    // byte ignored.
    QTest::newRow("one byte behind") << good + hex("00") << LegacyPkg::Result::CrcError << QByteArray();
    // The last payload byte is chosen so that the packet's own CRC is 0.
    QByteArray zeroCrc = makeLegacyReply(0, "dat?");
    // With zero start and no final XOR, appending a message's own CRC makes the CRC of the whole
    // zero; storing crc8 of bytes 0–9 in byte 10 makes bytes 0–10 check to 0, so 0 is the correct
    // CRC for byte 11.
    zeroCrc[10] = char(crc8(zeroCrc.left(10)));
    zeroCrc[11] = 0;
    // The extra 00 keeps crc8 of the whole buffer at 0 and also makes the last byte match the CRC
    // of everything before it, so either shortcut check would pass; CrcError is still expected.
    QTest::newRow("zero crc, then a zero byte") << zeroCrc + hex("00") << LegacyPkg::Result::CrcError
                                                << QByteArray();
    // Status 1 gives Refused, and the payload is dropped.
    QTest::newRow("refused") << makeLegacyReply(1, "data") << LegacyPkg::Result::Refused << QByteArray();
    QByteArray header = good;
    // A wrong first byte, with the CRC made valid again, is reported as CrcError rather than as a
    // separate result.
    header[0] = char(0x56);
    header[header.size() - 1] = char(crc8(header.left(header.size() - 1)));
    QTest::newRow("wrong header") << header << LegacyPkg::Result::CrcError << QByteArray();
    QByteArray flipped = good;
    // Byte 8 is the second payload byte, because the header takes bytes 0–6.
    flipped[8] = char(flipped.at(8) ^ 0x40);
    QTest::newRow("payload corrupt") << flipped << LegacyPkg::Result::CrcError << QByteArray();
    // One byte shorter than the length field promises gives SizeError.
    QTest::newRow("cut short") << good.left(good.size() - 1) << LegacyPkg::Result::SizeError
                               << QByteArray();
    // Three and five bytes both fall below the 7-byte header and give TooShort.
    QTest::newRow("three bytes") << good.left(3) << LegacyPkg::Result::TooShort << QByteArray();
    QTest::newRow("five bytes, header cut") << good.left(5) << LegacyPkg::Result::TooShort
                                            << QByteArray();
}

void TestFraming::legacyReply()
{
    QFETCH(QByteArray, received);
    QFETCH(LegacyPkg::Result, result);
    QFETCH(QByteArray, payload);
    const LegacyPkg::Reply reply = LegacyPkg::parse(received);
    QCOMPARE(reply.result, result);
    QCOMPARE(reply.payload, payload);
}

void TestFraming::aesMatchesKnownAnswer()
{
    // A 16-byte input comes back as 32 bytes, the second block being padding, so only the first
    // block is compared.
    const std::optional<QByteArray> cipher = aesEncrypt(hex("00112233445566778899aabbccddeeff"), fipsKey);
    QVERIFY(cipher);
    QCOMPARE(cipher->size(), 32);
    QCOMPARE(cipher->left(16).toHex(), QByteArray("69c4e0d86a7b0430d8cdb78070b4c55a"));
}

void TestFraming::aesRoundTrip_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("cipherSize");
    // The cipher size is the plain size rounded up to a multiple of 16, plus a whole block when it
    // already is one: 0→16, 15→16, 16→32, 32→48.
    QTest::newRow("empty: one padding block") << 0 << 16;
    QTest::newRow("one byte") << 1 << 16;
    QTest::newRow("one short of a block") << 15 << 16;
    QTest::newRow("whole block: padding block added") << 16 << 32;
    QTest::newRow("block and one") << 17 << 32;
    QTest::newRow("two blocks") << 32 << 48;
}

void TestFraming::aesRoundTrip()
{
    QFETCH(int, size);
    QFETCH(int, cipherSize);
    QByteArray plain;
    // The bytes cycle through 10, 0f, 0e, yet decryption must return them intact, because real
    // padding always follows them.
    for (int i = 0; i < size; ++i)
        plain.append(char(0x10 - i % 3));   // tails that look like padding
    const std::optional<QByteArray> cipher = aesEncrypt(plain, fipsKey);
    QVERIFY(cipher);
    QCOMPARE(cipher->size(), cipherSize);
    QCOMPARE(aesDecrypt(*cipher, fipsKey), std::optional<QByteArray>(plain));
}

void TestFraming::aesRefuses_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<bool>("encrypting");
    // 20 bytes is not a whole number of 16-byte blocks.
    QTest::newRow("decrypt 20 bytes") << QByteArray(20, 'x') << fipsKey << false;
    // The key must be exactly 16 bytes in either direction; 15, 17 and 0 bytes are refused.
    QTest::newRow("decrypt with 15-byte key") << QByteArray(16, 'x') << fipsKey.left(15) << false;
    QTest::newRow("encrypt with 15-byte key") << QByteArray(16, 'x') << fipsKey.left(15) << true;
    QTest::newRow("encrypt with 17-byte key") << QByteArray(4, 'x') << fipsKey + "x" << true;
    QTest::newRow("encrypt with no key") << QByteArray(4, 'x') << QByteArray() << true;
}

void TestFraming::aesRefuses()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, key);
    QFETCH(bool, encrypting);
    QVERIFY(!(encrypting ? aesEncrypt(input, key) : aesDecrypt(input, key)));
}

void TestFraming::aesPaddingThatIsNotPaddingStays_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QByteArray>("plain");
    const QByteArray body = "fifteen bytes..";
    // A last byte of 0, or one above 16, cannot be a pad count, so nothing is removed.
    QTest::newRow("last byte 0 keeps all") << body + hex("00") << body + hex("00");
    QTest::newRow("last byte 17 keeps all") << body + hex("11") << body + hex("11");
    // The last byte 02 asks for two bytes of 02, but the byte before it is 03, so the tail stays.
    QTest::newRow("uneven tail keeps all") << body.left(14) + hex("0302") << body.left(14) + hex("0302");
    // Valid padding is removed: 01 drops one byte, and a block of sixteen 0x10 bytes drops
    // everything.
    QTest::newRow("one padding byte goes") << body + hex("01") << body;
    QTest::newRow("full padding block goes") << QByteArray(16, char(16)) << QByteArray();
}

void TestFraming::aesPaddingThatIsNotPaddingStays()
{
    QFETCH(QByteArray, block);
    QFETCH(QByteArray, plain);
    // ECB: the first cipher block is the block on its own, without our padding.
    const QByteArray cipher = aesEncrypt(block, fipsKey)->left(16);
    QCOMPARE(aesDecrypt(cipher, fipsKey), std::optional<QByteArray>(plain));
    // Empty ciphertext decrypts to an empty result, not to a failure.
    QCOMPARE(aesDecrypt({}, fipsKey), std::optional<QByteArray>(QByteArray()));
}

void TestFraming::xorMaskRepeatsKey()
{
    QByteArray bytes = hex("00000000000000ff");
    // The three-byte key repeats over the eight bytes as 01 02 03 01 02 03 01 02, so the last byte
    // ff becomes fd.
    xorMask(bytes, hex("0102 03"));
    QCOMPARE(bytes.toHex(), QByteArray("01020301020301fd"));
    // Applying the same key again undoes the XOR.
    xorMask(bytes, hex("010203"));
    QCOMPARE(bytes, hex("00000000000000ff"));
    // An empty key leaves the bytes untouched.
    xorMask(bytes, {});
    QCOMPARE(bytes, hex("00000000000000ff"));
}

void TestFraming::maskParsing_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");
    // Upper and lower case are both accepted, but only exactly 32 hex digits pass.
    QTest::newRow("32 hex digits") << QByteArray("0F1E2D3C4B5A69788796a5b4c3d2e1f0") << true;
    QTest::newRow("31 digits") << QByteArray("0F1E2D3C4B5A69788796a5b4c3d2e1f") << false;
    QTest::newRow("not hex") << QByteArray("0F1E2D3C4B5A69788796a5b4c3d2e1fg") << false;
    // A space is refused here, unlike in the hex helper above.
    QTest::newRow("spaces") << QByteArray("0F1E2D3C4B5A6978 8796a5b4c3d2e1f") << false;
}

void TestFraming::maskParsing()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);
    const std::optional<QByteArray> mask = KeyExchange::parseMask(text);
    QCOMPARE(bool(mask), valid);
    if (valid)
        QCOMPARE(*mask, testMask);
    // linkMask returns 16 bytes whichever row runs.
    QCOMPARE(KeyExchange::linkMask().size(), 16);
}

void TestFraming::challengeCarriesMaskAndTime()
{
    // Unmasked, the 16 bytes are the even-indexed mask bytes 0f 2d … e1, then four 0x30 bytes,
    // then the time 0x65A1B2C3 stored little-endian as c3 b2 a1 65.
    QByteArray challenge = KeyExchange::challenge(0x65A1B2C3, testMask);
    QCOMPARE(challenge.size(), 16);
    xorMask(challenge, testMask);
    QCOMPARE(challenge.toHex(), QByteArray("0f2d4b6987a5c3e1" "30303030" "c3b2a165"));
    // A 15-byte mask gives an empty challenge.
    QVERIFY(KeyExchange::challenge(0, testMask.left(15)).isEmpty());
}

void TestFraming::keyExchangeRequests_data()
{
    QTest::addColumn<int>("framing");
    QTest::addColumn<QByteArray>("header");
    // The header is the framing's first byte (aa or a5), command ff, complement 00, two zero
    // bytes, and the length 16 as 10 00.
    QTest::newRow("legacy") << HidBase::legacyFraming << hex("aaff0000001000");
    QTest::newRow("current") << HidBase::currentFraming << hex("a5ff0000001000");
}

void TestFraming::keyExchangeRequests()
{
    QFETCH(int, framing);
    QFETCH(QByteArray, header);
    const QByteArray challenge = KeyExchange::challenge(1700000000, testMask);
    const QByteArray request = KeyExchange::request(framing, 1700000000, testMask);
    QCOMPARE(request.left(7).toHex(' '), header.toHex(' '));
    QCOMPARE(request.mid(7, 16), challenge);
    // 7 header bytes + 16 challenge bytes + 1 CRC byte.
    QCOMPARE(request.size(), 24);
    QCOMPARE(int(quint8(request.back())), int(crc8(request.left(23))));
    // Framing value 3 matches neither constant and gives an empty request.
    QVERIFY(KeyExchange::request(3, 1700000000, testMask).isEmpty());
}

void TestFraming::keyReplyChecks_data()
{
    QTest::addColumn<QByteArray>("plainReply");
    QTest::addColumn<bool>("accepted");
    const QByteArray key = hex("a0a1a2a3a4a5a6a7a8a9aaabacadaeaf");
    // The plain reply is status 01, key length 10, two zero bytes and the 16-byte key; the test
    // masks it before linkKey, which unmasks it.
    QTest::newRow("accepted") << hex("01100000") + key << true;
    // Bytes after the key are ignored.
    QTest::newRow("accepted, bytes behind the key") << hex("01100000") + key + "zz" << true;
    QTest::newRow("status 0") << hex("00100000") + key << false;
    // The length byte must be 16, the status 01 as shown, and the reply must hold all 20 bytes.
    QTest::newRow("key length 15") << hex("010f0000") + key << false;
    QTest::newRow("key cut short") << hex("01100000") + key.left(15) << false;
    QTest::newRow("three bytes") << hex("011000") << false;
}

void TestFraming::keyReplyChecks()
{
    QFETCH(QByteArray, plainReply);
    QFETCH(bool, accepted);
    QByteArray reply = plainReply;
    xorMask(reply, testMask);
    const std::optional<QByteArray> key = KeyExchange::linkKey(reply, testMask);
    QCOMPARE(bool(key), accepted);
    if (accepted)
        QCOMPARE(*key, plainReply.mid(4, 16));
}

void TestFraming::keyExchangeSwitchesLink()
{
    const QByteArray key = hex("a0a1a2a3a4a5a6a7a8a9aaabacadaeaf");
    QByteArray reply = hex("01100000") + key;
    xorMask(reply, testMask);

    IdleLink link;
    // AES is switched on first, so that begin visibly turns it off.
    link.setAESComm(true);
    KeyExchange::begin(link);
    QVERIFY(!link.isAESComm());
    // 19 bytes is one short of status, length, two zero bytes and key, so finish fails and leaves
    // AES off with no key stored.
    QVERIFY(!KeyExchange::finish(link, reply.left(19), testMask));
    QVERIFY(!link.isAESComm());
    QVERIFY(link.aesKey().isEmpty());

    QVERIFY(KeyExchange::finish(link, reply, testMask));
    QVERIFY(link.isAESComm());
    QCOMPARE(link.aesKey(), key);
    // The key now carries the link's traffic.
    const std::optional<QByteArray> cipher = aesEncrypt("ping", link.aesKey());
    // Text encrypted with the key the link stored decrypts with the expected key.
    QCOMPARE(aesDecrypt(*cipher, key), std::optional<QByteArray>("ping"));
}

// The macro builds a main that runs with a QCoreApplication; the .moc include below is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestFraming)
#include "test_framing.moc"
