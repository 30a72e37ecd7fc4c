/*
 * Unit-tests the pure text and layout helpers behind the report: page counts, durations, drop
 * counts and rates, the O2 score, chart axis lines and labels, and the whole-night chart window.
 * Each test pairs with a _data table and compares one helper's output per row. counts() builds a
 * bare controller with only the duration and drop counters set, enough for the drop texts.
 */
#include "test_reporttexts.h"

#include <QSharedPointer>

#include <climits>
#include <QTest>

#include "chartaxis.h"
#include "chartpainter.h"
#include "oxidatacontroller.h"
#include "reporthelper.h"
#include "reporttexts.h"

namespace {

// Only duration, drops3 and drops4 are set. Every other field keeps the controller's defaults.
QSharedPointer<OxiDataController> counts(int duration, int drops3, int drops4)
{
    QSharedPointer<OxiDataController> night(new OxiDataController);
    night->duration = duration;
    night->drops3 = drops3;
    night->drops4 = drops4;
    return night;
}

} // namespace

void TestReportTexts::pageCount_data()
{
    // Up to one hour fits on the first page. Beyond that, one page is added per three started
    // hours: 10 hours gives 1 + 4 = 5. INT_MAX seconds is 596524 started hours, which gives 1 +
    // 198842 = 198843 and not a wrapped count.
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("pages");
    QTest::newRow("empty recording") << 0 << 1;
    QTest::newRow("exactly one hour") << 3600 << 1;
    QTest::newRow("one second past the hour") << 3601 << 2;
    QTest::newRow("seven hours: 3+3+1 rows") << 7 * 3600 << 4;
    QTest::newRow("nine hours fill three pages") << 9 * 3600 << 4;
    QTest::newRow("a second into hour ten") << 9 * 3600 + 1 << 5;
    QTest::newRow("the int limit does not wrap") << INT_MAX << 198843;
}

void TestReportTexts::pageCount()
{
    QFETCH(int, seconds);
    QFETCH(int, pages);
    QCOMPARE(ReportHelper::pageCountFor(seconds), pages);
}

void TestReportTexts::formatDuration_data()
{
    // Negative seconds read "Unknown". Larger units appear only once reached, and lower units then
    // show even when zero, with no leading zeros: 36061 s is "10h1m1s".
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("negative") << -1 << "Unknown";
    QTest::newRow("zero") << 0 << "0s";
    QTest::newRow("59 s") << 59 << "59s";
    QTest::newRow("61 s") << 61 << "1m1s";
    QTest::newRow("one hour") << 3600 << "1h0m0s";
    QTest::newRow("no leading zeros") << 36061 << "10h1m1s";
}

void TestReportTexts::formatDuration()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(ReportTexts::formatDuration(seconds), text);
}

void TestReportTexts::dropTexts_data()
{
    // Counts above 250 print as ">250", and the rows also fix which 3%/4% pairs are read as a
    // wrapped counter. Rates appear only from two hours in these rows: 12 drops over 7200 s is
    // 6.0/h.
    QTest::addColumn<int>("duration");
    QTest::addColumn<int>("drops3");
    QTest::addColumn<int>("drops4");
    QTest::addColumn<QString>("text3");
    QTest::addColumn<QString>("text4");
    QTest::newRow("wrapped 3% counter") << 1800 << 120 << 200 << "Drops over 3%: >250 times"
                                        << "Drops over 4%: 200 times";
    QTest::newRow("3% over the cap") << 1800 << 251 << 100 << "Drops over 3%: >250 times"
                                     << "Drops over 4%: 100 times";
    QTest::newRow("4% count 150 is no wrap") << 1800 << 10 << 150 << "Drops over 3%: 10 times"
                                             << "Drops over 4%: 150 times";
    QTest::newRow("4% over the cap") << 1800 << 255 << 251 << "Drops over 3%: >250 times"
                                     << "Drops over 4%: >250 times";
    QTest::newRow("50 minutes: no rates") << 3000 << 12 << 5 << "Drops over 3%: 12 times"
                                          << "Drops over 4%: 5 times";
    QTest::newRow("two hours: rates per hour") << 7200 << 12 << 5 << "Drops over 3%: 12 times  6.0/h"
                                               << "Drops over 4%: 5 times  2.5/h";
    // A capped count of over 250 across 10 hours gives a lower bound of over 25.0/h, while the
    // exact 200 gives 20.0/h.
    QTest::newRow("capped rate is a lower bound") << 36000 << 120 << 200 << "Drops over 3%: >250 times  >25.0/h"
                                                  << "Drops over 4%: 200 times  20.0/h";
}

void TestReportTexts::dropTexts()
{
    QFETCH(int, duration);
    QFETCH(int, drops3);
    QFETCH(int, drops4);
    const auto night = counts(duration, drops3, drops4);
    QTEST(ReportTexts::dropsOverText(*night, 3, true), "text3");
    QTEST(ReportTexts::dropsOverText(*night, 4, true), "text4");
}

void TestReportTexts::dropsPerHour_data()
{
    // Under an hour the text reads "Time<1h" instead of a rate. Otherwise it is the 4% count per
    // hour, with no space after the colon.
    QTest::addColumn<int>("duration");
    QTest::addColumn<QString>("text");
    QTest::newRow("50 minutes") << 3000 << "Drops per hour: Time<1h";
    QTest::newRow("two hours, 5 drops") << 7200 << "Drops per hour:2.5/h";
}

void TestReportTexts::dropsPerHour()
{
    QFETCH(int, duration);
    // Both counters are set, but the argument 4 selects the 4% count: 5 drops over 2 hours gives
    // 2.5/h, while the 3% count of 9 is ignored.
    QTEST(ReportTexts::dropsPerHourText(*counts(duration, 9, 5), 4), "text");
}

void TestReportTexts::o2Score_data()
{
    // The score is stored in tenths, and 255 means the file has none: 873 prints 87.3, and 900
    // keeps its decimal as 90.0.
    QTest::addColumn<int>("tenths");
    QTest::addColumn<QString>("text");
    QTest::newRow("not in the file") << 255 << "O2 Score: --";
    QTest::newRow("one decimal") << 873 << "O2 Score: 87.3";
    QTest::newRow("whole score keeps its decimal") << 900 << "O2 Score: 90.0";
}

void TestReportTexts::o2Score()
{
    QFETCH(int, tenths);
    OxiDataController night;
    night.o2Score = tenths;
    QTEST(ReportTexts::o2ScoreText(night), "text");
}

void TestReportTexts::chartAxis_data()
{
    // range is the stored setting index. Labels are listed top-down and major lines bottom-up. The
    // minor list is a sample checked by containment, not the full set. An unknown setting keeps
    // default bounds with no lines or labels.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("range");
    QTest::addColumn<double>("bottom");
    QTest::addColumn<double>("top");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<int>>("major");
    QTest::addColumn<QList<int>>("minor");
    using L = QList<int>;
    QTest::newRow("SpO2 70-100") << "spo2" << 4 << 70.0 << 100.0 << QStringList{"100", "90", "80", "70"}
                                 << L{70, 80, 90, 100} << L{72, 74, 76, 78, 82, 88, 98};
    QTest::newRow("SpO2 50-100") << "spo2" << 3 << 50.0 << 100.0 << QStringList{"100", "90", "70", "50"}
                                 << L{50, 70, 90, 100} << L{52, 60, 80, 98};
    QTest::newRow("SpO2 35-100") << "spo2" << 2 << 35.0 << 100.0 << QStringList{"100", "90", "70", "50", "35"}
                                 << L{35, 50, 70, 90, 100} << L{40, 45, 55, 95};
    QTest::newRow("SpO2 0-100") << "spo2" << 1 << 0.0 << 100.0 << QStringList{"100", "75", "50", "25", "0"}
                                << L{0, 25, 50, 75, 100} << L{5, 20, 95};
    QTest::newRow("SpO2 unknown setting") << "spo2" << 9 << 70.0 << 100.0 << QStringList{} << L{} << L{};
    // The top pulse label carries "≥" because readings above the axis are drawn at its top.
    QTest::newRow("pulse 25-150 night") << "pulse" << 2 << 25.0 << 150.0 << QStringList{"≥150", "125", "75", "25"}
                                        << L{25, 75, 125, 150} << L{30, 50, 100, 145};
    // The one-hour chart variant keeps the same majors and labels but fewer minor lines.
    QTest::newRow("pulse 25-150 hour") << "pulse-hour" << 2 << 25.0 << 150.0 << QStringList{"≥150", "125", "75", "25"}
                                       << L{25, 75, 125, 150} << L{50, 100};
    QTest::newRow("pulse 25-250") << "pulse" << 1 << 25.0 << 250.0 << QStringList{"≥250", "225", "125", "25"}
                                  << L{25, 125, 225, 250} << L{50, 75, 100, 150, 175, 200};
    QTest::newRow("pulse unknown setting") << "pulse" << 0 << 25.0 << 150.0 << QStringList{} << L{} << L{};
}

void TestReportTexts::chartAxis()
{
    QFETCH(QString, kind);
    QFETCH(int, range);
    QFETCH(QList<int>, major);
    QFETCH(QList<int>, minor);
    const ChartAxis axis = kind == "spo2" ? ChartAxis::spo2(range) : ChartAxis::pulse(range, kind == "pulse-hour");
    QTEST(axis.bottom, "bottom");
    QTEST(axis.top, "top");
    QStringList labels;
    // Labels are gathered only when the axis has lines, so an unknown setting compares an empty
    // list.
    if (!axis.lines.isEmpty()) {
        for (int v : axis.labels)
            labels << axis.labelText(v);
    }
    QTEST(labels, "labels");
    QList<int> majors, minors;
    for (const ChartAxis::Line &line : axis.lines)
        (line.isMajor ? majors : minors).append(line.value);
    QCOMPARE(majors, major);
    for (int v : minor)
        QVERIFY2(minors.contains(v), qPrintable(QString::number(v)));
    QCOMPARE(majors.size() + minors.size(), axis.lines.size());
}

void TestReportTexts::wholeNightWindow_data()
{
    // For a 1 Hz night, up to 600 s gets two columns and more gets four. An odd length is padded
    // to an even slot count, so 601 s spreads 602 slots.
    QTest::addColumn<int>("duration");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("slotCount");
    QTest::newRow("600 s: two columns") << 600 << 2 << 600;
    QTest::newRow("601 s: four columns, odd gets a slot") << 601 << 4 << 602;
    QTest::newRow("3601 s spreads 3602 slots") << 3601 << 4 << 3602;
    QTest::newRow("no samples") << 0 << 2 << 0;
}

void TestReportTexts::wholeNightWindow()
{
    QFETCH(int, duration);
    QFETCH(int, slotCount);
    OxiDataController night;
    night.duration = duration;
    night.samplingRate = 1;
    const ChartPainter::Window w = ChartPainter::wholeNightWindow(night);
    QTEST(w.columns, "columns");
    QCOMPARE(w.count, slotCount);
    // xStep is 1 / count, and it is not compared for an empty night, whose count is zero.
    if (slotCount > 0)
        QCOMPARE(w.xStep, 1.0 / slotCount);
}
