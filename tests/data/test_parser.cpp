/*
 * Checks the recording parser, OxiDataController, against byte images that RecordingWriter builds
 * and that are written into m_dir. It checks decoded points, start time, sampling rate, and the
 * summary figures the parser computes or takes from a trailer. Each case writes its bytes through
 * write(), which also marks the current end of the application log, so logTail() returns only what
 * the following parse logged. Rejections are checked by a non-empty error string and by a log line
 * matched against a per-row pattern. The last case parses the same files serially and then on four
 * threads, and requires equal drop counts.
 */
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <cerrno>
#include <climits>

#include <sys/stat.h>

#include "loghelper.h"
#include "oxidatacontroller.h"
#include "recordingwriter.h"
#include "test_data.h"

namespace {
// Branch code passed to most parses; rows that need a recorder-specific branch bring their own.
const QString branch = QStringLiteral("2B010000");
}

// Rejection tests read the log back, so the whole case stops here if it cannot be opened.
void TestParser::initTestCase()
{
    // The parser reports damaged files in the application log.
    QVERIFY(LogHelper::instance()->open(m_dir.filePath(QStringLiteral("Nocturnix.log"))));
}

QString TestParser::write(const QString &name, const QByteArray &bytes)
{
    // Truncate matters because several data rows reuse one name ("broken", "novalues"): no bytes
    // of an earlier row may survive behind the new ones.
    const QString path = m_dir.filePath(name);
    QFile file(path);
    // A short write counts as a failure too, and qFatal ends the run, since every later check
    // would be meaningless on a half-written fixture.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    // Entries written from here on belong to this case.
    m_logMark = QFileInfo(LogHelper::instance()->path()).size();
    return path;
}

QByteArray TestParser::logTail()
{
    // Without a readable log the tail is empty, so pattern checks fail instead of reading stale
    // text.
    QFile log(LogHelper::instance()->path());
    if (!log.open(QIODevice::ReadOnly))
        return {};
    // Starts at the size taken by the last write(), skipping entries from earlier cases and rows.
    log.seek(m_logMark);
    return log.readAll();
}

void TestParser::newFormatDecodesSamplesAndSummary()
{
    // The third byte holds motion in its low six bits and flags in its top two: 0x85 gives motion
    // 5 with flag 0x80, 0x7F gives 63 with 0x40, and 0xC1 gives flags 0xC0.
    const QString path = write("new", RecordingWriter::newFormat()
        .samples({{97, 60, 0x00}, {95, 62, 0x85}, {0xFF, 0xFF, 0x7F}, {89, 130, 0x00}, {72, 45, 0xC1}})
        .bytes());
    OxiDataController night;
    QVERIFY(night.parseFile(path, branch));

    QCOMPARE(night.fileType, int(OxiDataController::NewFormat));
    QCOMPARE(night.branchCode, branch);
    QCOMPARE(night.startDate, QDate(2026, 3, 14));
    QCOMPARE(night.startTime, QTime(22, 30, 5));
    QCOMPARE(night.startDateTime.toString("yyyy-MM-dd hh:mm:ss"), QString("2026-03-14 22:30:05"));
    // 0.25 points per second is four seconds per point, so five points make 20 seconds.
    QCOMPARE(night.samplingRate, 0.25f);
    QCOMPARE(night.duration, 20);

    QCOMPARE(night.points.size(), 5);
    const OxiPoint &reminded = night.points[1];
    QCOMPARE(int(reminded.motion), 5);
    QVERIFY(reminded.isSpo2ReminderOn() && !reminded.isPulseReminderOn());
    const OxiPoint &missing = night.points[2];
    QVERIFY(!missing.hasSpo2() && !missing.hasPulse());
    QCOMPARE(int(missing.motion), 63);
    QCOMPARE(int(missing.flags), 0x40);
    QCOMPARE(int(night.points[4].flags), 0xC0);

    QCOMPARE(night.spo2Avg, 88);   // 353 / 4, truncated
    QCOMPARE(night.spo2Min, 72);
    QCOMPARE(night.spo2Max, 97);
    QCOMPARE(night.pulseAvg, 74);  // 297 / 4
    QCOMPARE(night.pulseMin, 45);
    QCOMPARE(night.pulseMax, 130);
    // Valid time counts only points with a value: 4 of 5 points × 4 s = 16; the 0xFF sample adds
    // nothing.
    QCOMPARE(night.validSpo2Time, 16);
    QCOMPARE(night.validPulseTime, 16);
    // Each share is the number of valid points in a band over the four valid ones: 97 and 95 share
    // the first band (2/4), while 89 and 72 take one band each.
    const double bands7[7] = {0.5, 0, 0.25, 0, 0, 0.25, 0};
    for (int i = 0; i < 7; ++i)
        QCOMPARE(night.spo2Bands7[i], bands7[i]);
    QCOMPARE(night.spo2Bands3[0], 0.5);
    QCOMPARE(night.spo2Bands3[2], 0.5);
    // Pulses 60 and 62 fill the middle band (2/4); 45 and 130 take the outer bands at 1/4 each.
    QCOMPARE(night.pulseBands3[0], 0.25);
    QCOMPARE(night.pulseBands3[1], 0.5);
    QCOMPARE(night.pulseBands3[2], 0.25);
    // The recorder brought no summary: no score and no time below 90 % of our own.
    QCOMPARE(night.o2Score, 255);
    QCOMPARE(night.few90Duration, 0);
}

void TestParser::kind4TakesTheRecordersSummary()
{
    // The summary arguments map in the order checked below: SpO2 average, SpO2 minimum, the two
    // drop counts, time below 90, score, and pulse average.
    const QString path = write("kind4", RecordingWriter::newFormat().kind(4)
        .samples({{96, 70}, {99, 81}, {91, 58}})
        .summary(93, 85, 7, 3, 420, 47, 66)
        .bytes());
    // The constructor parses at once and has no result to test, so the fields themselves are the
    // check.
    OxiDataController night(path, branch);
    QCOMPARE(night.fileType, int(OxiDataController::NewWithSummary));
    QCOMPARE(night.spo2Avg, 93);
    QCOMPARE(night.spo2Min, 85);
    QCOMPARE(night.pulseAvg, 66);
    QCOMPARE(night.drops3, 7);
    QCOMPARE(night.drops4, 3);
    QCOMPARE(night.few90Duration, 420);
    QCOMPARE(night.o2Score, 47);
    // Extremes the trailer does not carry still come from the samples.
    QCOMPARE(night.spo2Max, 99);
    QCOMPARE(night.pulseMax, 81);
    QCOMPARE(night.pulseMin, 58);

    // 0xFF in the trailer's average, minimum and score slots means "no value". The average and
    // minimum read 0, and the score stays 255, as when no summary exists. Reusing night shows that
    // a second parse replaces every value of the first file.
    const QString none = write("kind4-none", RecordingWriter::newFormat().kind(4)
        .samples({{96, 70}}).summary(0xFF, 0xFF, 0, 0, 0, 0xFF, 0).bytes());
    QVERIFY(night.parseFile(none, branch));
    QCOMPARE(night.spo2Avg, 0);
    QCOMPARE(night.spo2Min, 0);
    QCOMPARE(night.o2Score, 255);
}

void TestParser::kind7TreatsZeroAsMissing()
{
    // Kind 7 takes 0 as missing but 0xFF as a real reading of 255.
    const QString path = write("kind7", RecordingWriter::newFormat().kind(7)
        .samples({{0, 0}, {0xFF, 80}, {93, 0}})
        .bytes());
    OxiDataController night;
    QVERIFY(night.parseFile(path, branch));
    QVERIFY(!night.points[0].hasSpo2() && !night.points[0].hasPulse());
    QCOMPARE(int(night.points[1].spo2), 0xFF);  // a reading of 255, stored as the marker
    QVERIFY(!night.points[2].hasPulse());
    QCOMPARE(night.spo2Max, 255);
    QCOMPARE(night.spo2Min, 93);
    // (255 + 93) / 2 = 174; the all-zero first sample is left out.
    QCOMPARE(night.spo2Avg, 174);
    QCOMPARE(night.spo2Bands7[0], 0.5);
    QCOMPARE(night.spo2Bands7[1], 0.5);
    QCOMPARE(night.pulseAvg, 80);
    // Two SpO2 readings × 4 s = 8; only the middle sample has a pulse, so 1 × 4 = 4.
    QCOMPARE(night.validSpo2Time, 8);
    QCOMPARE(night.validPulseTime, 4);
}

void TestParser::twoByteSamplesIgnoreTrailingBytes()
{
    // Layout 0 packs two bytes per sample with no motion or flag byte, and interval 1 gives one
    // point per second. The single extra byte is less than a sample and is dropped.
    const QString path = write("two", RecordingWriter::newFormat().layout(0).interval(1)
        .samples({{97, 61}, {96, 62}, {95, 63}})
        .extraSampleBytes(1)
        .bytes());
    OxiDataController night;
    QVERIFY(night.parseFile(path, branch));
    QCOMPARE(night.points.size(), 3);
    QCOMPARE(int(night.points[2].pulse), 63);
    QCOMPARE(int(night.points[2].motion), 0);
    QCOMPARE(int(night.points[2].flags), 0);
    QCOMPARE(night.samplingRate, 1.0f);
}

void TestParser::durationComesFromDeclaredCount()
{
    OxiDataController night;
    // 3 points × 255 s = 765: the duration is the point count times the interval.
    QVERIFY(night.parseFile(write("declared", RecordingWriter::newFormat().interval(255).spo2({97, 96, 95}).bytes()), branch));
    QCOMPARE(night.duration, 765);
    QCOMPARE(night.interval, 255);
    QCOMPARE(night.points.size(), 3);
}

void TestParser::noValidValues_data()
{
    // New-format files with samples but no valid value leave the sentinels -1 for maximum and
    // INT_MAX for minimum. With no samples, or in old format, all three read 0.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("branchCode");
    QTest::addColumn<int>("spo2Max");
    QTest::addColumn<int>("pulseMax");
    QTest::addColumn<int>("pulseMin");

    QTest::newRow("new, no pulse value") << RecordingWriter::newFormat().samples({{95, 0xFF}, {96, 0xFF}}).bytes()
                                         << branch << 96 << -1 << INT_MAX;
    QTest::newRow("new, no value at all") << RecordingWriter::newFormat().samples({{0xFF, 0xFF}}).bytes()
                                          << branch << -1 << -1 << INT_MAX;
    QTest::newRow("new, no samples") << RecordingWriter::newFormat().samples({}).bytes() << branch << 0 << 0 << 0;
    QTest::newRow("old, no value at all") << RecordingWriter::oldFormat().samples({{0xFF, 0xFFFF}, {0xFF, 0xFFFF}}).bytes()
                                          << branch << 0 << 0 << 0;
    // Three-byte old samples are only read for the 22010100 branch, so this row supplies it.
    QTest::newRow("old three-byte, no value at all")
        << RecordingWriter::oldFormat().threeByte().samples({{0xFF, 0xFF}}).bytes() << "22010100" << 0 << 0 << 0;
}

void TestParser::noValidValues()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, branchCode);
    OxiDataController night;
    QVERIFY(night.parseFile(write("novalues", bytes), branchCode));
    QTEST(night.spo2Max, "spo2Max");
    QTEST(night.pulseMax, "pulseMax");
    QTEST(night.pulseMin, "pulseMin");
    // Pulse average and valid time stay 0 in every row, whatever the extremes hold.
    QCOMPARE(night.pulseAvg, 0);
    QCOMPARE(night.validPulseTime, 0);
    for (double share : night.pulseBands3)
        QCOMPARE(share, 0.0);
    // SpO2 is checked only where no SpO2 value existed; the first row has valid SpO2.
    if (night.spo2Max <= 0) {
        QCOMPARE(night.validSpo2Time, 0);
        for (double share : night.spo2Bands7)
            QCOMPARE(share, 0.0);
    }
}

void TestParser::rejectsBrokenFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("logPattern");  // PATH stands for the file's path

    // Flipping one bit of a sample byte keeps the length and header intact, so only the checksum
    // can catch it.
    QByteArray flipped = RecordingWriter::newFormat().spo2({97, 96, 95}).bytes();
    flipped[11] = char(flipped[11] ^ 0x01);
    // The log line names the path and the branch, each in parentheses.
    QTest::newRow("sample byte flipped") << flipped << "PATH\\(2B010000\\) file verify err, \\d+, \\d+";
    QTest::newRow("checksum off by one") << RecordingWriter::newFormat().spo2({97}).checksumDelta(1).bytes()
                                         << "file verify err, \\d+, \\d+";
    QTest::newRow("header bytes 2, 3") << RecordingWriter::newFormat().headerBytes(2, 3).spo2({97}).bytes()
                                       << "PATH\\(2B010000\\) file type err, 2, 3";
    QTest::newRow("header bytes 1, 0") << RecordingWriter::newFormat().headerBytes(1, 0).spo2({97}).bytes()
                                       << "file type err, 1, 0";
    QTest::newRow("channel layout 2") << RecordingWriter::newFormat().layout(2).spo2({97}).bytes()
                                      << "PATH\\(2B010000\\) unknown ch type: 2";
    QTest::newRow("interval byte 0") << RecordingWriter::newFormat().interval(0).spo2({97, 96}).bytes()
                                     << "sampling interval err, 0";
    QTest::newRow("shorter than the old header") << QByteArray(20, 'x') << "file too short, 20";
    QTest::newRow("empty file") << QByteArray() << "file too short, 0";

    // 358 bytes that claim 2^31 points (new) or 2^31 bytes (old): refused at
    // once instead of promising a report of hundreds of thousands of pages.
    QTest::newRow("new, 2^31 points declared in 358 bytes")
        << RecordingWriter::newFormat().declaredPoints(qint64(1) << 31).spo2(QVector<int>(100, 95)).bytes()
        << "point count err, 100, 2147483648";
    // The size delta makes the old header claim 2^31 bytes: the 358 real bytes plus the delta.
    QTest::newRow("old, 2^31 bytes declared in 358 bytes")
        << RecordingWriter::oldFormat().threeByte().fileSizeDelta(int((qint64(1) << 31) - 358))
               .spo2(QVector<int>(106, 95)).bytes()
        << "not same file size";

    // Three two-byte samples, reused below for the cut and padded rows.
    const QByteArray threeSamples = RecordingWriter::newFormat().layout(0).spo2({97, 96, 95}).bytes();
    // The log gives the samples found first and the declared count second: 3 against 1000.
    QTest::newRow("new, declares more samples than it holds")
        << RecordingWriter::newFormat().declaredPoints(1000).spo2({97, 96, 95}).bytes() << "point count err, 3, 1000";
    QTest::newRow("new, an absurd count")
        << RecordingWriter::newFormat().interval(255).declaredPoints(0xFFFFFFFF).spo2({97}).bytes()
        << "point count err, 1, 4294967295";
    // Two padding bytes form a fourth whole two-byte sample, so 4 are found against 3 declared. A
    // single byte, as in twoByteSamplesIgnoreTrailingBytes, is dropped instead.
    QTest::newRow("new, a whole sample padded in")
        << RecordingWriter::newFormat().layout(0).extraSampleBytes(2).spo2({97, 96, 95}).bytes() << "point count err, 4, 3";
    // Without its trailer the rest is read as old format, whose size field then disagrees.
    QTest::newRow("new, cut short") << threeSamples.left(threeSamples.size() - 10) << "not same file size";
    // The trailer must end the file; 64 zero bytes behind it also send the file down the
    // old-format path.
    QTest::newRow("new, padded after the trailer") << threeSamples + QByteArray(64, '\0') << "not same file size";
    // The header's size field is shifted by the delta against the real length; both directions are
    // refused.
    QTest::newRow("old, cut short") << RecordingWriter::oldFormat().spo2({97, 96}).fileSizeDelta(7).bytes()
                                    << "not same file size";
    QTest::newRow("old, padded") << RecordingWriter::oldFormat().spo2({97, 96}).fileSizeDelta(-5).bytes()
                                 << "not same file size";
}

void TestParser::rejectsBrokenFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, logPattern);
    // Every row writes under the same name, so write() both replaces the bytes and moves the log
    // mark.
    const QString path = write("broken", bytes);
    OxiDataController night;
    QVERIFY(!night.parseFile(path, branch));
    QVERIFY(!night.errorString().isEmpty());
    const QString entry = QString::fromUtf8(logTail());
    // PATH becomes the escaped path in literal parentheses, so a path with regular-expression
    // characters still matches itself.
    const QRegularExpression expected(logPattern.replace("PATH", "\\(" + QRegularExpression::escape(path) + "\\)"));
    QVERIFY2(expected.match(entry).hasMatch(), qPrintable(entry));
    // Each log entry ends in CRLF.
    QVERIFY(entry.endsWith("\r\n"));

    // After a rejection, an empty path and a missing file must fail as well.
    QVERIFY(!night.parseFile(QString(), branch));
    QVERIFY(!night.parseFile(m_dir.filePath("no such file"), branch));
}

void TestParser::oldFormatFiveByteSamples()
{
    // Old five-byte samples hold the SpO2 byte, a 16-bit pulse where 0xFFFF is missing, and a
    // 16-bit word with motion in the low byte and flags in the high one. So 3 | 0x80 << 8 gives
    // motion 3 and flags 0x80. Version 3 reads at 0.25 points per second.
    const QString path = write("old", RecordingWriter::oldFormat().version(3)
        .samples({{97, 62, 3 | (0x80 << 8)}, {0xFF, 0xFFFF}, {90, 301}, {60, 140}})
        .summary(92, 0xFF, 5, 2, 600, 0xFF, 0)
        .bytes());
    OxiDataController night;
    QVERIFY(night.parseFile(path, branch));
    QCOMPARE(night.fileType, int(OxiDataController::OldFormat));
    // The old format's start time comes out as UTC.
    QCOMPARE(night.startDateTime, QDateTime(QDate(2026, 3, 14), QTime(22, 30, 5), Qt::UTC));
    // 4 points × 4 s = 16.
    QCOMPARE(night.duration, 16);
    QCOMPARE(night.points.size(), 4);
    QCOMPARE(int(night.points[0].motion), 3);
    QCOMPARE(int(night.points[0].flags), 0x80);
    QCOMPARE(int(night.points[2].pulse), 301);

    // Summary values the recorder stored.
    QCOMPARE(night.spo2Avg, 92);
    // 0xFF in the minimum slot reads as 0; 0xFF as score stays 255.
    QCOMPARE(night.spo2Min, 0);
    QCOMPARE(night.drops3, 5);
    QCOMPARE(night.drops4, 2);
    QCOMPARE(night.few90Duration, 600);
    QCOMPARE(night.o2Score, 255);
    // Computed: pulses above 300 do not count for the average, only 0xFFFF for extremes.
    QCOMPARE(night.pulseAvg, 101);
    QCOMPARE(night.pulseMax, 301);
    QCOMPARE(night.pulseMin, 62);
    QCOMPARE(night.spo2Max, 97);
    // The valid SpO2 values 97, 90 and 60 each fall in a different band, a third apiece.
    QCOMPARE(night.spo2Bands7[0], 1.0 / 3);
    QCOMPARE(night.spo2Bands7[1], 1.0 / 3);
    QCOMPARE(night.spo2Bands7[6], 1.0 / 3);
    QCOMPARE(night.spo2Bands3[2], 1.0 / 3);
    QCOMPARE(night.pulseBands3[0], 0.5);
    QCOMPARE(night.pulseBands3[1], 0.5);
    // 3 valid SpO2 points × 4 = 12; only 2 pulses under 300 × 4 = 8, so 301 counts for neither
    // average nor valid time.
    QCOMPARE(night.validSpo2Time, 12);
    QCOMPARE(night.validPulseTime, 8);
}

void TestParser::startInTheSkippedSpringHour_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // 02:30 on the last Sunday of March does not exist in Berlin, where the
    // test runs; the recorder's clock knows no such change.
    const QDateTime start(QDate(2026, 3, 29), QTime(2, 30, 0), Qt::UTC);
    // Both formats get the same start so the two rows are compared on equal terms.
    QTest::newRow("new format") << RecordingWriter::newFormat().start(start).spo2({97, 96}).bytes();
    QTest::newRow("old format") << RecordingWriter::oldFormat().start(start).spo2({97, 96}).bytes();
}

void TestParser::startInTheSkippedSpringHour()
{
    QFETCH(QByteArray, bytes);
    OxiDataController night;
    // parseBytes takes the bytes directly, with a name in place of a path.
    QVERIFY(night.parseBytes(bytes, branch, QStringLiteral("spring")));
    QVERIFY(night.startDateTime.isValid());
    // The wall-clock text must come out as stored, not moved by an hour.
    QCOMPARE(night.startDateTime.toString("yyyy-MM-dd hh:mm:ss"), QString("2026-03-29 02:30:00"));
    QCOMPARE(night.startDateTime.date(), night.startDate);
    QCOMPARE(night.startDateTime.time(), night.startTime);
    // toCheckInfo copies the same start unchanged.
    QCOMPARE(night.toCheckInfo("SN1", "20260329023000").startDateTime, night.startDateTime);
}

void TestParser::oldFormatSamplingRate_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("branchCode");
    QTest::addColumn<float>("rate");

    // Versions 2 and 5 give 0.5, 6 gives 1.0, and 3 and every other version tried give 0.25.
    QTest::newRow("version 2") << 2 << branch << 0.5f;
    QTest::newRow("version 3") << 3 << branch << 0.25f;
    QTest::newRow("version 5") << 5 << branch << 0.5f;
    QTest::newRow("version 6") << 6 << branch << 1.0f;
    QTest::newRow("version 0") << 0 << branch << 0.25f;
    QTest::newRow("version 9") << 9 << branch << 0.25f;
    // These two branch codes give 1.0 point per second whatever the version.
    QTest::newRow("50010000 whatever the version") << 3 << "50010000" << 1.0f;
    QTest::newRow("50010001 whatever the version") << 2 << "50010001" << 1.0f;
}

void TestParser::oldFormatSamplingRate()
{
    QFETCH(int, version);
    QFETCH(QString, branchCode);
    OxiDataController night;
    // Eight samples under a declared 8 s: only duration × rate are kept, so 8 × 0.25 = 2 points,
    // and at 1.0 all eight.
    QVERIFY(night.parseFile(write("rate", RecordingWriter::oldFormat().version(version).duration(8)
        .samples({{97, 60}, {97, 60}, {97, 60}, {97, 60}, {97, 60}, {97, 60}, {97, 60}, {97, 60}}).bytes()), branchCode));
    QTEST(night.samplingRate, "rate");
    QCOMPARE(night.points.size(), int(8 * night.samplingRate));
}

void TestParser::oldFormatPointCount_data()
{
    QTest::addColumn<QString>("branchCode");
    QTest::addColumn<int>("declaredDuration");
    QTest::addColumn<int>("truncate");
    QTest::addColumn<int>("duration");
    QTest::addColumn<int>("points");

    // Five samples at 0.25 points per second unless the row says otherwise.
    QTest::newRow("ten-hour cap") << branch << 40000 << 0 << 36000 << 5;
    QTest::newRow("three-byte recorder keeps long durations") << "22010100" << 40000 << 0 << 40000 << 5;
    // 8 s × 0.25 = 2 of the five stored samples.
    QTest::newRow("duration shorter than the samples") << branch << 8 << 0 << 8 << 2;
    QTest::newRow("three-byte recorder keeps every group") << "22010100" << 8 << 0 << 8 << 5;
    // Cutting 3 bytes breaks the last five-byte sample, leaving 4 whole ones; the three-byte row
    // cuts 2 bytes for the same effect.
    QTest::newRow("truncated file") << branch << 20 << 3 << 20 << 4;
    QTest::newRow("truncated three-byte file") << "22010100" << 20 << 2 << 20 << 4;
}

void TestParser::oldFormatPointCount()
{
    QFETCH(QString, branchCode);
    QFETCH(int, declaredDuration);
    QFETCH(int, truncate);
    const QVector<RawSample> five(5, RawSample{96, 70});
    // Rows with branch 22010100 get three-byte samples.
    const QByteArray bytes = RecordingWriter::oldFormat().threeByte(branchCode == "22010100")
        .duration(declaredDuration).samples(five).truncateBy(truncate).bytes();
    OxiDataController night;
    QVERIFY(night.parseFile(write("count", bytes), branchCode));
    QTEST(night.duration, "duration");
    QTEST(int(night.points.size()), "points");
}

void TestParser::oldFormatThreeByteSamples()
{
    // Duration promises one point at 0.25/s; the recorder stored two.
    const QString path = write("three", RecordingWriter::oldFormat().threeByte().duration(4)
        .samples({{95, 60, 0x85}, {0xFF, 100, 0x40}})
        .bytes());
    OxiDataController night;
    // The third byte splits as in the new format: 0x85 is motion 5 with the SpO2 reminder, and
    // 0x40 is the pulse reminder with motion 0.
    QVERIFY(night.parseFile(path, "22010100"));
    QCOMPARE(night.points.size(), 2);
    QCOMPARE(int(night.points[0].motion), 5);
    QVERIFY(night.points[0].isSpo2ReminderOn());
    QVERIFY(!night.points[1].hasSpo2());
    QVERIFY(night.points[1].isPulseReminderOn());
    // The average covers exactly the decoded points: (60 + 100) / 2.
    QCOMPARE(night.pulseAvg, 80);

    // In three-byte samples a pulse byte of 0xFF marks the pulse as missing.
    QVERIFY(night.parseFile(write("three-missing", RecordingWriter::oldFormat().threeByte()
        .samples({{95, 0xFF}}).bytes()), "22010100"));
    QVERIFY(!night.points[0].hasPulse());
}

void TestParser::notRegularFilesAreRefusedUnread_data()
{
    QTest::addColumn<QString>("path");
    // "fifo" and "." are placeholders, turned into paths inside m_dir below.
    QTest::newRow("endless device") << "/dev/zero";
    QTest::newRow("pipe without a writer") << "fifo";
    QTest::newRow("directory") << ".";
}

void TestParser::notRegularFilesAreRefusedUnread()
{
    QFETCH(QString, path);
    if (path == "fifo") {
        path = m_dir.filePath("fifo");
        // An existing pipe at the path (EEXIST) is accepted, so a rerun of the row still works.
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 || errno == EEXIST);
    } else if (path == ".") {
        path = m_dir.path();
    }
    // Opening a pipe without a writer would block here; reading the device never ends.
    OxiDataController night;
    QVERIFY(!night.parseFile(path, branch));
    // The message is compared exactly, so the refusal must happen before any open or read.
    QCOMPARE(night.errorString(), QString("The path is not a regular file."));
}

void TestParser::shortFileIsOldFormat()
{
    // The magic number where a trailer would begin, but the file is too short to have one.
    const QByteArray old = RecordingWriter::oldFormat().version(6).duration(3).spo2({97, 96, 95, 94}).bytes();
    QByteArray bytes = old.left(57);
    bytes.replace(9, 4, QByteArray::fromHex("39000000"));
    // The magic sits 44 bytes before the end here (offset 13 of 57), the same distance as at
    // offset 14 of 58 below.
    bytes.replace(13, 4, QByteArray::fromHex("48125ADA"));
    OxiDataController night;
    QVERIFY(night.parseFile(write("short57", bytes), branch));
    QCOMPARE(night.fileType, int(OxiDataController::OldFormat));
    QCOMPARE(night.points.size(), 3);

    // One byte more and the same trailer position holds the magic: read as new format.
    bytes = old.left(58);
    bytes.replace(14, 4, QByteArray::fromHex("48125ADA"));
    QVERIFY(!night.parseFile(write("short58", bytes), branch));
    // Read as new format, the leading bytes are taken as its header and rejected, with their
    // values in the log.
    QVERIFY(logTail().contains("file type err, 6, 0"));
}

void TestParser::checkInfoCarriesTheSummary()
{
    const QString path = write("info", RecordingWriter::newFormat().kind(4)
        .samples({{96, 70}, {99, 81}}).summary(93, 85, 7, 3, 420, 47, 66).bytes());
    // A const object: every field comes from the constructor's parse.
    const OxiDataController night(path, branch);
    const CheckInfo info = night.toCheckInfo("SN-7'x", "20260314223005");
    // flowid is the serial number followed by the check time with no separator; the quote in the
    // serial passes through unchanged.
    QCOMPARE(info.flowid, QString("SN-7'x20260314223005"));
    QCOMPARE(info.checktime, QString("20260314223005"));
    QCOMPARE(info.sn, QString("SN-7'x"));
    QCOMPARE(info.branchCode, branch);
    // 2 points × 4 s = 8.
    QCOMPARE(info.duration, 8);
    QCOMPARE(info.startDateTime, night.startDateTime);
    QCOMPARE(info.secPerPoint, 0.25f);
    QCOMPARE(info.spo2Max, 99);
    QCOMPARE(info.spo2Avg, 93);
    QCOMPARE(info.spo2Min, 85);
    // Pulse maximum and minimum come from the samples (81, 70); the average comes from the trailer
    // (66).
    QCOMPARE(info.hrMax, 81);
    QCOMPARE(info.hrAvg, 66);
    QCOMPARE(info.hrMin, 70);
    QCOMPARE(info.o2Score, 47);
    QCOMPARE(info.few90Duration, 420);
    QCOMPARE(info.drops3, 7);
    QCOMPARE(info.drops4, 3);
    // Fields the parser knows nothing about stay empty.
    QVERIFY(info.deviceID.isEmpty() && info.resourceID.isEmpty() && info.note.isEmpty() && info.remarks.isEmpty());
}

void TestParser::parsesOnSeveralThreadsMatchSerial()
{
    // Nights of random falls at several intervals, parsed once serially for reference.
    QStringList paths;
    // A fixed seed gives the same nights on every run.
    QRandomGenerator rng(42);
    for (int n = 0; n < 6; ++n) {
        // Even nights use 4 s per sample, odd nights 2 s.
        const int interval = n % 2 == 0 ? 4 : 2;
        QVector<int> values;
        // Each stretch is 20 to 199 samples at 97, a fall of 1 to 7 steps down by a depth of 2 to
        // 6, then 1 to 3 samples at the bottom; bounded's upper end is exclusive. With depth 4 and
        // fall 3 the steps are 96, 95 and 93.
        while (values.size() < 6000) {
            values.append(QVector<int>(int(rng.bounded(20, 200)), 97));
            const int depth = int(rng.bounded(2, 7));
            const int fall = int(rng.bounded(1, 8));
            for (int i = 1; i <= fall; ++i)
                values.append(97 - depth * i / fall);
            values.append(QVector<int>(int(rng.bounded(1, 4)), 97 - depth));
        }
        paths << write(QString("night%1").arg(n), RecordingWriter::newFormat().interval(interval).spo2(values).bytes());
    }
    QVector<QPair<int, int>> serial;
    for (const QString &path : paths) {
        const OxiDataController night(path, branch);
        serial.append({night.drops3, night.drops4});
    }
    // Makes sure the reference holds enough drops for a wrong count to show.
    QVERIFY(serial[0].first > 10 && serial[1].second > 10);

    // Atomic because four threads increment it at once.
    std::atomic<int> mismatches{0};
    QVector<QThread *> threads;
    for (int t = 0; t < 4; ++t) {
        // Captures by reference; paths and serial are only read while the threads run.
        threads.append(QThread::create([&, t] {
            for (int round = 0; round < 5; ++round) {
                for (int i = 0; i < paths.size(); ++i) {
                    // Offsetting by thread and round makes threads start on different files, so
                    // each file is also parsed by several threads at once.
                    const int k = (i + t + round) % paths.size();
                    const OxiDataController night(paths[k], branch);
                    if (qMakePair(night.drops3, night.drops4) != serial[k])
                        ++mismatches;
                }
            }
        }));
        threads.last()->start();
    }
    for (QThread *thread : threads) {
        // Each thread is waited for before it is deleted, and the counter is read only after all
        // have finished.
        thread->wait();
        delete thread;
    }
    QCOMPARE(mismatches.load(), 0);
}
