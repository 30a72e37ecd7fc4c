/*
 * Checks the CSV export of a night. The helpers build a controller directly from points, sampling
 * rate and start time, while other tests parse bytes from RecordingWriter. lines() runs CsvExport
 * into an in-memory buffer and splits its UTF-8 output at line ends. The cases cover the header
 * chosen by branch code, the 12-hour stamps and flag columns of single samples, time stamps that
 * follow the interval without drift, refused rates and unwritable paths, and byte-for-byte
 * agreement with the command-line tool under different time zones.
 */
#include "test_csvexport.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QTest>

#include "csvexport.h"
#include "oxidatacontroller.h"
#include "reportfixture.h"

// Lets OxiPoint travel as a data column in sampleLines_data.
Q_DECLARE_METATYPE(OxiPoint)

namespace {

// Sets the controller fields by hand, without parsing. The date is fixed at 5 March 2024 so
// expected lines can be written literally. Duration is in whole seconds, so one point at rate 1
// gives 1, and a zero rate gives 0 instead of dividing by zero.
QSharedPointer<OxiDataController> samples(const QVector<OxiPoint> &points, float rate, const QTime &start)
{
    QSharedPointer<OxiDataController> night(new OxiDataController);
    night->points = points;
    night->samplingRate = rate;
    night->startDate = QDate(2024, 3, 5);
    night->startTime = start;
    night->startDateTime = QDateTime(night->startDate, start);
    night->duration = rate > 0 ? int(points.size() / rate) : 0;
    return night;
}

// Each argument is narrowed to its field's width with a plain cast, so 65535 fits the pulse field
// and 255 fits the SpO2 field.
OxiPoint point(int spo2, int pulse, int motion = 0, int flags = 0)
{
    OxiPoint p;
    p.spo2 = quint8(spo2);
    p.pulse = quint16(pulse);
    p.motion = quint8(motion);
    p.flags = quint8(flags);
    return p;
}

// Returns an empty list when the export refuses. Otherwise the final line end leaves an empty last
// entry.
QStringList lines(const QSharedPointer<OxiDataController> &night, const QString &branch)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!CsvExport(*night, branch).write(&buffer))
        return {};
    return QString::fromUtf8(buffer.data()).split('\n');
}

} // namespace

void TestCsvExport::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestCsvExport::headerPerBranchGroup_data()
{
    QTest::addColumn<QString>("branch");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("firstLine");
    // The branch decides the columns. Pulse-only drops the SpO2 columns, one code says Oxygen
    // Level and the rest say SpO2. Every line ends with a comma.
    QTest::newRow("pulse-only: no SpO2 column even with SpO2 bytes")
        << "27010005" << "Time,Pulse Rate(bpm),Motion,PR Reminder,"
        << "\"10:05:30PM Mar 5, 2024\",71,12,1,";
    QTest::newRow("oxygen-level wording")
        << "24010004" << "Time,Oxygen Level(%),Pulse Rate(bpm),Motion,Oxygen Level Reminder,PR Reminder,"
        << "\"10:05:30PM Mar 5, 2024\",96,71,12,0,1,";
    QTest::newRow("every other code")
        << "2B010000" << "Time,SpO2(%),Pulse Rate(bpm),Motion,SpO2 Reminder,PR Reminder,"
        << "\"10:05:30PM Mar 5, 2024\",96,71,12,0,1,";
}

void TestCsvExport::headerPerBranchGroup()
{
    QFETCH(QString, branch);
    // A single sample at 22:05:30 with only the pulse reminder set, so the reminder columns read 0
    // then 1 wherever both exist.
    const auto night = samples({point(96, 71, 12, OxiPoint::pulseReminderFlag)}, 1, QTime(22, 5, 30));
    const QStringList out = lines(night, branch);
    QCOMPARE(out.size(), 3);   // header, one sample, nothing after the last line end
    QTEST(out[0], "header");
    QTEST(out[1], "firstLine");
    QCOMPARE(out[2], QString());
}

void TestCsvExport::sampleLines_data()
{
    QTest::addColumn<OxiPoint>("sample");
    QTest::addColumn<QTime>("start");
    QTest::addColumn<QString>("line");
    // The invalid markers 255 and 65535 are written as they are, not blanked, and each reminder
    // flag gets its own 0/1 column.
    QTest::newRow("invalid markers kept with reminders")
        << point(255, 65535, 0, OxiPoint::spo2ReminderFlag | OxiPoint::pulseReminderFlag) << QTime(23, 0, 0)
        << "\"11:00:00PM Mar 5, 2024\",255,65535,0,1,1,";
    QTest::newRow("afternoon in the 12-hour clock")
        << point(97, 64, 63) << QTime(13, 5, 30) << "\"01:05:30PM Mar 5, 2024\",97,64,63,0,0,";
    QTest::newRow("morning marker") << point(97, 64) << QTime(9, 0, 1) << "\"09:00:01AM Mar 5, 2024\",97,64,0,0,0,";
    QTest::newRow("midnight is 12AM") << point(97, 64) << QTime(0, 0, 0) << "\"12:00:00AM Mar 5, 2024\",97,64,0,0,0,";
}

void TestCsvExport::sampleLines()
{
    QFETCH(OxiPoint, sample);
    QFETCH(QTime, start);
    const QStringList out = lines(samples({sample}, 1, start), QStringLiteral("2B010000"));
    QTEST(out.value(1), "line");
}

void TestCsvExport::timesFollowTheDeclaredInterval_data()
{
    QTest::addColumn<int>("interval");
    QTest::newRow("1 s") << 1;
    QTest::newRow("4 s") << 4;
    QTest::newRow("255 s, whose float rate runs fast") << 255;
}

void TestCsvExport::timesFollowTheDeclaredInterval()
{
    QFETCH(int, interval);
    const QDateTime start = ReportFixture::evening();
    // Goes through the real parser, so the CSV times come from the parsed interval rather than a
    // hand-set rate.
    const QByteArray bytes = RecordingWriter::newFormat().interval(interval).start(start)
                                 .spo2(QVector<int>(400, 95)).bytes();
    QSharedPointer<OxiDataController> night(new OxiDataController);
    QVERIFY(night->parseBytes(bytes, "2B010000", "csv"));
    const QStringList out = lines(night, "2B010000");
    static const QLocale english(QLocale::English);
    for (int i = 0; i < 400; ++i) {
        // The expected stamp is the start plus i whole intervals in 64-bit seconds; for example,
        // interval 255 at i = 399 is 101745 s later. The English locale keeps AM/PM and month
        // names fixed. The 255 s row checks that the inexact float rate does not add up over 400
        // lines.
        const QString time = english.toString(start.addSecs(qint64(i) * interval), "\"hh:mm:ssAP MMM d, yyyy\"");
        QVERIFY2(out.value(i + 1).startsWith(time), qPrintable(QString::number(i) + ": " + out.value(i + 1)));
    }
}

void TestCsvExport::timesDoNotDriftAtOddRates()
{
    // 0.3 samples/s is 3333.3 ms apart: after ten samples the times must
    // still be whole seconds from the start, and after a night no second off.
    QVector<OxiPoint> points(10800, point(95, 60));
    const QStringList out = lines(samples(points, 0.3f, QTime(22, 0, 0)), QStringLiteral("2B010000"));
    // The sample at 3.33 s shows 10:00:03, the one at exactly 10 s shows 10:00:10, and the last,
    // 35996.7 s in, shows 07:59:56 the next morning.
    QCOMPARE(out.value(1).left(12), QStringLiteral("\"10:00:00PM "));
    QCOMPARE(out.value(2).left(12), QStringLiteral("\"10:00:03PM "));
    QCOMPARE(out.value(4).left(12), QStringLiteral("\"10:00:10PM "));
    QCOMPARE(out.value(10800).left(24), QStringLiteral("\"07:59:56AM Mar 6, 2024\""));
}

void TestCsvExport::refusesUnusableRate()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // A zero rate cannot place samples in time, so write must refuse rather than emit lines.
    QVERIFY(!CsvExport(*samples({point(95, 60)}, 0, QTime(22, 0)), "2B010000").write(&buffer));
}

void TestCsvExport::unwritableTargetLeavesNothing()
{
    // The parent directories do not exist, so the export must fail, give a message and leave no
    // partial file.
    const QString path = m_dir.filePath("missing/dir/night.csv");
    QString error;
    QVERIFY(!CsvExport(*samples({point(95, 60)}, 1, QTime(22, 0)), "2B010000").writeTo(path, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(path));
}

void TestCsvExport::toolWritesTheSameBytes_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QByteArray>("zone");   // TZ of the tool's process
    QTest::addColumn<QByteArray>("secondLine");
    QTest::newRow("an evening") << ReportFixture::evening() << QByteArray("UTC")
                                << QByteArray("\"10:00:04PM Mar 5, 2024\",255,65535,0,0,1,\n");
    // Berlin skips 02:00-03:00 that night; the recorder's clock does not.
    QTest::newRow("in the hour the spring change skips")
        << QDateTime(QDate(2026, 3, 29), QTime(2, 30), Qt::UTC) << QByteArray("Europe/Berlin")
        << QByteArray("\"02:30:04AM Mar 29, 2026\",255,65535,0,0,1,\n");
}

void TestCsvExport::toolWritesTheSameBytes()
{
    QFETCH(QDateTime, start);
    QFETCH(QByteArray, zone);
    QFETCH(QByteArray, secondLine);
    // Three samples 4 s apart; the middle one holds invalid values, which the second data line
    // must show as 255 and 65535.
    const QByteArray bytes = RecordingWriter::newFormat().kind(4).interval(4).start(start)
                                 .samples({{96, 70, 0x85}, {255, 255, 0x40}, {94, 72, 3}}).bytes();
    // The file is named after the start, for example 20240305220000 for 22:00 on 5 March 2024.
    QFile recording(m_dir.filePath(start.toString("yyyyMMddhhmmss")));
    QVERIFY(recording.open(QIODevice::WriteOnly));
    recording.write(bytes);
    recording.close();

    OxiDataController night;
    QVERIFY(night.parseFile(recording.fileName(), "2B010000"));
    const QString mine = m_dir.filePath("library.csv");
    QVERIFY(CsvExport(night, "2B010000").writeTo(mine));

    const QString theirs = m_dir.filePath("tool.csv");
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // HOME points the tool at the temporary directory rather than the user's, and TZ sets the zone
    // its process runs in.
    env.insert("HOME", m_dir.path());
    env.insert("TZ", QString::fromLatin1(zone));
    tool.setProcessEnvironment(env);
    tool.start(NOCTURNIX_TOOL, {"csv", recording.fileName(), "--branch", "2B010000", "-o", theirs});
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitCode(), 0);

    QFile a(mine), b(theirs);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    const QByteArray written = b.readAll();
    // Both exports must match byte for byte. The second sample must keep the recorder's clock time
    // even in Berlin, where 02:30 on that date does not exist locally.
    QCOMPARE(written, a.readAll());
    QCOMPARE(written.split('\n').value(2) + '\n', secondLine);
}
