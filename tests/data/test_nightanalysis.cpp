/*
 * Checks NightAnalysis on recordings built in memory with RecordingWriter: each one is parsed by
 * OxiDataController, analysed, and its desaturation events, CSV export and metrics JSON are
 * compared with hand-worked values. Events are compared as compact strings built by describe, so
 * one QCOMPARE shows the whole list on a mismatch. Metrics rows name only the keys they check;
 * doubles are compared fuzzily and everything else, nulls included, exactly, while the JSON object
 * must always hold 25 keys.
 */
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cmath>

#include "nightanalysis.h"
#include "oxidatacontroller.h"
#include "recordingwriter.h"
#include "test_data.h"

namespace {

// Parses with fixed branch and name arguments and stops the whole run with qFatal when the bytes
// do not parse, since no event test can go on without a parsed night.
NightAnalysis analyse(const RecordingWriter &writer, bool hasSpo2 = true)
{
    OxiDataController night;
    if (!night.parseBytes(writer.bytes(), QStringLiteral("2B010000"), QStringLiteral("test")))
        qFatal("test recording does not parse");
    return NightAnalysis::analyse(night, hasSpo2);
}

// One event as "drop:start-nadir-end baseline>nadir", indexes from 0.
QStringList describe(const QVector<DesaturationEvent> &events)
{
    QStringList lines;
    for (const DesaturationEvent &e : events) {
        lines << QStringLiteral("%1:%2-%3-%4 %5>%6")
                     .arg(e.drop)
                     .arg(e.startIndex)
                     .arg(e.nadirIndex)
                     .arg(e.endIndex)
                     .arg(e.baseline)
                     .arg(e.nadir);
    }
    return lines;
}

// Pairs each SpO2 value with the pulse at the same index and a third field of 0; pulse must be at
// least as long as spo2, or at() is out of range.
QVector<RawSample> withPulse(const QVector<int> &spo2, const QVector<int> &pulse)
{
    QVector<RawSample> samples;
    for (int i = 0; i < spo2.size(); ++i)
        samples.append({spo2.at(i), pulse.at(i), 0});
    return samples;
}

} // namespace

void TestNightAnalysis::eventsAreTheDetectorsOwn_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<QVector<int>>("spo2");
    QTest::addColumn<QStringList>("events");

    // 97 x 200 ends at index 199, the baseline of every fall below.
    QTest::newRow("exactly 3 points; a later equal value moves the nadir")
        << 4 << spo2Runs({{97, 200}, {95, 1}, {94, 2}, {97, 200}}) << QStringList{"3:199-202-203 97>94"};
    // 97 falling to 93 is 4 points, so the same fall is listed once under 3 and once under 4, with
    // the same indexes.
    QTest::newRow("one fall counts for both thresholds")
        << 4 << spo2Runs({{97, 200}, {95, 1}, {94, 1}, {93, 1}, {97, 200}})
        << QStringList{"3:199-202-203 97>93", "4:199-202-203 97>93"};
    QTest::newRow("a deeper centre inside a 3-point event is blocked; 4 starts where it can")
        << 4 << spo2Runs({{97, 200}, {96, 1}, {94, 1}, {93, 1}, {92, 1}, {97, 200}})
        << QStringList{"3:199-203-204 97>92", "4:199-203-204 97>92"};
    // The 97 at index 203 ends the first event and is the baseline of the second, which therefore
    // starts at 203.
    QTest::newRow("two falls in a row, the second starting where the first ended")
        << 4 << spo2Runs({{97, 200}, {95, 1}, {94, 2}, {97, 1}, {95, 1}, {94, 2}, {97, 200}})
        << QStringList{"3:199-202-203 97>94", "3:203-206-207 97>94"};
    // The 255 at index 201 is the missing value; no event is reported even though two 94s follow
    // it.
    QTest::newRow("a missing value inside the fall ends the candidate")
        << 4 << spo2Runs({{97, 200}, {95, 1}, {255, 1}, {94, 2}, {97, 200}}) << QStringList();
    // Here the event starts at 200 with a baseline of 95 rather than at 199 with 97, and the 45 is
    // kept as its nadir.
    QTest::newRow("an implausible reading is still the detector's nadir")
        << 4 << spo2Runs({{97, 200}, {95, 1}, {45, 2}, {97, 200}})
        << QStringList{"3:200-202-203 95>45", "4:200-202-203 95>45"};
    // At 90 s a sample even a five-sample fall of 7 points yields no event.
    QTest::newRow("above a minute per sample the detector has no window")
        << 90 << spo2Runs({{97, 50}, {90, 5}, {97, 50}}) << QStringList();
}

void TestNightAnalysis::eventsAreTheDetectorsOwn()
{
    QFETCH(int, interval);
    QFETCH(QVector<int>, spo2);
    QFETCH(QStringList, events);
    const NightAnalysis a = analyse(RecordingWriter::newFormat().interval(interval).spo2(spo2));
    QCOMPARE(describe(a.events), events);
    // Each listed event counts once in events3 or events4, so their sum equals the list length.
    QCOMPARE(a.metrics.events3 + a.metrics.events4, events.size());
}

void TestNightAnalysis::eventsCsvGivesTimesAndDurations()
{
    const NightAnalysis a = analyse(RecordingWriter::newFormat()
                                        .start(QDateTime(QDate(2026, 3, 16), QTime(22, 0, 0)))
                                        .spo2(spo2Runs({{97, 200}, {95, 1}, {94, 1}, {93, 1}, {97, 200}})));
    // The writer's default interval is 4 s here: index 199 is 796 s after 22:00:00, giving
    // 22:13:16, the nadir at 202 gives 22:13:28 and the end at 203 gives 22:13:32; fall 3 x 4 = 12
    // s, recovery 4 s, duration 16 s, depth 97 - 93 = 4.
    QCOMPARE(a.eventsCsv(),
             QByteArray("drop,start,nadir_time,end,baseline,nadir,depth,fall_s,recovery_s,duration_s,"
                        "start_index,nadir_index,end_index\n"
                        "3,2026-03-16T22:13:16,2026-03-16T22:13:28,2026-03-16T22:13:32,97,93,4,12,4,16,199,202,203\n"
                        "4,2026-03-16T22:13:16,2026-03-16T22:13:28,2026-03-16T22:13:32,97,93,4,12,4,16,199,202,203\n"));
}

void TestNightAnalysis::metricsOnWorkedNights_data()
{
    QTest::addColumn<QByteArray>("recording");
    QTest::addColumn<bool>("hasSpo2");
    QTest::addColumn<QJsonObject>("expected"); // the keys checked; null where no value is defined

    const QJsonValue null = QJsonValue::Null;
    // 60 s a sample, starting a minute before the hour a spring change skips:
    // times are the recorder's wall clock, never shifted.
    const QDateTime spring(QDate(2026, 3, 29), QTime(1, 59, 0));
    // Valid SpO2 is 96, 90, 94, 92: mean 93, median (92 + 94) / 2 = 93, deviations 3, -3, 1, -1
    // give variance 20 / 4 = 5. The nadir sits at index 1, 60 s after 01:59, shown as 02:00:00.
    // Only pulses 70, 50 and 80 count, so mean 200/3, min at index 3 (02:02:00), max at index 4
    // (02:03:00). Four valid samples give 240 s of 300, and the lone 255 is one artefact.
    QTest::newRow("even count: median between the middle two; wall-clock times")
        << RecordingWriter::newFormat()
               .interval(60)
               .start(spring)
               .samples(withPulse({96, 90, 255, 94, 92}, {70, 255, 260, 50, 80}))
               .bytes()
        << true
        << QJsonObject{{"spo2_mean", 93}, {"spo2_sd", std::sqrt(5.0)}, {"spo2_median", 93},
                       {"spo2_nadir", 90}, {"spo2_nadir_time", "2026-03-29T02:00:00"},
                       {"below90_s", 0}, {"at_or_below88_s", 0}, {"below90_pct", 0},
                       {"pulse_mean", 200.0 / 3}, {"pulse_min", 50}, {"pulse_min_time", "2026-03-29T02:02:00"},
                       {"pulse_max", 80}, {"pulse_max_time", "2026-03-29T02:03:00"},
                       {"odi3", 0}, {"burden", 0},
                       {"valid_s", 240}, {"recorded_s", 300}, {"interval_s", 60}, {"artefacts", 1}};
    // 49, 101 and 0 are three separate artefacts; 90, 92 and 97 leave mean 93, median 92 and 3
    // valid seconds of 6.
    QTest::newRow("odd count, readings out of range are artefacts")
        << RecordingWriter::newFormat().interval(1).spo2({49, 90, 101, 92, 97, 0}).bytes() << true
        << QJsonObject{{"spo2_mean", 93}, {"spo2_median", 92}, {"spo2_nadir", 90},
                       {"valid_s", 3}, {"recorded_s", 6}, {"artefacts", 3}};
    // The 255 splits the 300 s at 88 into two runs of 150, so longest88 is 150; 300 of 400 valid
    // seconds gives 75 percent.
    QTest::newRow("five minutes at 88 broken by one artefact")
        << RecordingWriter::newFormat().interval(1).spo2(spo2Runs({{88, 150}, {255, 1}, {88, 150}, {91, 100}})).bytes()
        << true
        << QJsonObject{{"below90_s", 300}, {"at_or_below88_s", 300}, {"below85_s", 0}, {"below80_s", 0},
                       {"longest88_s", 150}, {"below90_pct", 75}, {"valid_s", 400}, {"artefacts", 1}};
    // At 2 s a sample: six values below 90 give 12 s, five at or below 88 give 10, three below 85
    // give 6 and one below 80 gives 2.
    QTest::newRow("thresholds are strict below, inclusive at 88")
        << RecordingWriter::newFormat().interval(2).spo2({90, 89, 88, 85, 84, 80, 79}).bytes() << true
        << QJsonObject{{"below90_s", 12}, {"at_or_below88_s", 10}, {"below85_s", 6}, {"below80_s", 2},
                       {"longest88_s", 10}, {"spo2_nadir", 79}};
    QTest::newRow("burden and ODI of one 3-point event")
        << RecordingWriter::newFormat().spo2(spo2Runs({{97, 200}, {95, 1}, {94, 2}, {97, 200}})).bytes() << true
        // Deficits 0+2+3+3+0 over the event, 4 s each; 403 valid samples of 4 s.
        << QJsonObject{{"events3", 1}, {"events4", 0}, {"odi3", 1 / (1612.0 / 3600)}, {"odi4", 0},
                       {"burden", 32.0 / 60 / (1612.0 / 3600)}, {"valid_s", 1612}, {"artefacts", 0}};
    // The three values form one artefact span over 12 s; pulse still averages although no SpO2
    // value is valid.
    QTest::newRow("no valid sample at all")
        << RecordingWriter::newFormat().spo2({255, 255, 30}).bytes() << true
        << QJsonObject{{"spo2_mean", null}, {"spo2_sd", null}, {"spo2_median", null}, {"spo2_nadir", null},
                       {"spo2_nadir_time", null}, {"below90_s", 0}, {"longest88_s", 0}, {"below90_pct", null},
                       {"odi3", null}, {"odi4", null}, {"burden", null}, {"valid_s", 0}, {"recorded_s", 12},
                       {"artefacts", 1}, {"pulse_mean", 60}};
    // With hasSpo2 false the same fall that gave an event above gives none, and the whole night is
    // one artefact.
    QTest::newRow("pulse-only recorder: the whole night is one artefact span")
        << RecordingWriter::newFormat().spo2(spo2Runs({{97, 200}, {95, 1}, {94, 2}, {97, 200}})).bytes() << false
        << QJsonObject{{"events3", 0}, {"spo2_mean", null}, {"valid_s", 0}, {"artefacts", 1}, {"odi3", null},
                       {"pulse_min", 60}};
    // Two samples at 90 s give 180 valid seconds, yet ODI and burden are null while below90_pct is
    // still 0.
    QTest::newRow("beyond a minute per sample the rates are undefined")
        << RecordingWriter::newFormat().interval(90).spo2({97, 96}).bytes() << true
        << QJsonObject{{"odi3", null}, {"odi4", null}, {"burden", null}, {"below90_pct", 0}, {"valid_s", 180}};
}

void TestNightAnalysis::metricsOnWorkedNights()
{
    QFETCH(QByteArray, recording);
    QFETCH(bool, hasSpo2);
    QFETCH(QJsonObject, expected);
    OxiDataController night;
    QVERIFY(night.parseBytes(recording, QStringLiteral("2B010000"), QStringLiteral("test")));
    QJsonParseError error;
    const QJsonObject metrics = QJsonDocument::fromJson(NightAnalysis::analyse(night, hasSpo2).metricsJson(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    // The object must hold 25 keys whatever subset the row checks.
    QCOMPARE(metrics.size(), 25);
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
        const QJsonValue got = metrics.value(it.key());
        // A key absent from the JSON fails with its name.
        QVERIFY2(!got.isUndefined(), qPrintable(it.key()));
        // qFuzzyCompare fails when one side is 0, so both are shifted by 1; an expected 0 against
        // a got 0 then compares 1 with 1.
        if (it->isDouble() && got.isDouble())
            QVERIFY2(qFuzzyCompare(1 + got.toDouble(), 1 + it->toDouble()), qPrintable(it.key()));
        else
            QVERIFY2(got == *it, qPrintable(it.key() + ": " + QJsonDocument(QJsonObject{{"got", got}}).toJson()));
    }
}
