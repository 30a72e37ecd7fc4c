/*
 * Drives TrendWidget against a TrendDatabase that each test fills for the serial sn. A test adds a
 * recorder with a branch code and some nights, builds the widget, then reads back the Qwt plot
 * found by object name: the single curve's samples, the axis scale divisions, the tick label texts
 * and canvas pixels. Buttons are looked up by object name and clicked through QTest, so renaming
 * one breaks these tests. In the week and month ranges the x axis counts days from today, so
 * yesterday is -1; in the year range it counts months.
 */
#include <QPushButton>
#include <QTest>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_div.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_map.h>
#include <qwt_text.h>

#include "test_trend.h"
#include "trendwidget.h"
#include "yplotpanner.h"

// Lets QList<double> be a data column, which the tick lists in axesFollowButtons need for
// QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(QList<double>)

namespace {

// One serial serves every recorder and night; a test that wants the recorder missing just skips
// addRecorder.
const QString sn = QStringLiteral("TW0000000001");
// Order matters: mid(0, 3) is the oxygen set of O2 score, drops and lowest SpO2, and mid(1) is
// every series except the O2 score.
const QStringList seriesButtons = {QStringLiteral("pushButton_O2Score"), QStringLiteral("pushButton_drops"),
                                   QStringLiteral("pushButton_LowestSpO2"), QStringLiteral("pushButton_avgSpo2"),
                                   QStringLiteral("pushButton_avgHR")};

// Uses the local date, at noon unless an hour is given; daysAgo(2, 3) is two days before today at
// 03:00, the same calendar day as daysAgo(2).
QDateTime daysAgo(int days, int hour = 12)
{
    return QDateTime(QDate::currentDate().addDays(-days), QTime(hour, 0));
}

QwtPlot *plotOf(const TrendWidget &w)
{
    return w.findChild<QwtPlot *>(QStringLiteral("qwtPlot"));
}

// Returns empty unless exactly one curve is attached, so a widget that draws two curves fails the
// comparison instead of having them merged.
QVector<QPointF> shownPoints(const TrendWidget &w)
{
    const QwtPlotItemList curves = plotOf(w)->itemList(QwtPlotItem::Rtti_PlotCurve);
    QVector<QPointF> points;
    if (curves.size() != 1)
        return points;
    const auto *curve = static_cast<const QwtPlotCurve *>(curves.first());
    for (size_t i = 0; i < curve->dataSize(); ++i)
        points.append(curve->sample(i));
    return points;
}

void click(TrendWidget &w, const QString &button)
{
    QTest::mouseClick(w.findChild<QPushButton *>(button), Qt::LeftButton);
}

// The bounds are loose, so a strongly blue pixel passes whatever its exact shade, while white or
// grey fails on red and green.
bool isBlue(QRgb c)
{
    return qBlue(c) > 200 && qRed(c) < 80 && qGreen(c) < 80;
}

} // namespace

void TestTrendWidget::init()
{
    // QtTest calls init before each test function, so resetting here destroys the previous test's
    // database and gives each test its own instance.
    m_db = std::make_unique<TrendDatabase>();
    QVERIFY(m_db->isOpen());
}

void TestTrendWidget::buttonsFollowBranchCode_data()
{
    // An empty code leaves the recorder out of the database; shownY is the y of the one drawn
    // point.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<double>("shownY");
    QTest::addColumn<QString>("avgSpO2Text");

    const QString avgSpO2 = QStringLiteral("pushButton_avgSpo2");
    const QString avgPr = QStringLiteral("pushButton_avgHR");
    const QString score = QStringLiteral("pushButton_O2Score");
    const QStringList averages = {avgSpO2, avgPr};
    const QStringList oxygen(seriesButtons.mid(0, 3));
    // 24010004 is the only row whose average SpO2 button reads "Avg.O2"; like the 2701 and 2801
    // rows, it offers only the two averages, with average SpO2 checked.
    QTest::newRow("24010004 says oxygen level") << "24010004" << averages << avgSpO2 << 93.0 << "Avg.O2";
    QTest::newRow("2701 family, averages only") << "27010003" << averages << avgSpO2 << 93.0 << "Avg.SpO2";
    QTest::newRow("2801 family, averages only") << "28010001" << averages << avgSpO2 << 93.0 << "Avg.SpO2";
    QTest::newRow("pulse-only shows its pulse checked") << "27030001" << QStringList{avgPr} << avgPr << 58.0 << "Avg.SpO2";
    QTest::newRow("2C100002 without O2 score") << "2C100002" << QStringList(seriesButtons.mid(1)) << avgSpO2 << 93.0 << "Avg.SpO2";
    QTest::newRow("2D010001 with all five") << "2D010001" << seriesButtons << avgSpO2 << 93.0 << "Avg.SpO2";
    // With the O2 score checked, the stored score of 74 is drawn as 7.4, which fits the 0 to 10
    // axis.
    QTest::newRow("other 2401 code") << "24010001" << oxygen << score << 7.4 << "Avg.SpO2";
    QTest::newRow("2B01 family") << "2B010000" << oxygen << score << 7.4 << "Avg.SpO2";
    QTest::newRow("recorder not in the database") << QString() << oxygen << score << 7.4 << "Avg.SpO2";
}

void TestTrendWidget::buttonsFollowBranchCode()
{
    QFETCH(QString, code);
    QFETCH(QStringList, visible);
    QFETCH(QString, checked);
    QFETCH(double, shownY);
    QFETCH(QString, avgSpO2Text);

    if (!code.isEmpty())
        QVERIFY(m_db->addRecorder(sn, code));
    // Each series gets a different value so the drawn y shows which series is drawn: 93 is average
    // SpO2, 58 is the pulse, and 74 becomes 7.4 as the score.
    QVERIFY(m_db->addNight(NightRow(sn, daysAgo(1)).avgSpO2(93).lowestSpO2(81).avgPulse(58).o2Score(74).drops4(9)));

    TrendWidget w(sn);
    for (const QString &name : seriesButtons) {
        const QPushButton *b = w.findChild<QPushButton *>(name);
        // Uses isHidden, not isVisible: the widget is never shown, so isVisible would be false for
        // every button.
        QCOMPARE(!b->isHidden(), visible.contains(name));
        QCOMPARE(b->isChecked(), name == checked);
    }
    QCOMPARE(w.findChild<QPushButton *>(QStringLiteral("pushButton_avgSpo2"))->text(), avgSpO2Text);
    QVERIFY(w.findChild<QPushButton *>(QStringLiteral("pushButton_week"))->isChecked());
    // What is drawn at the start is the checked series, not some other vector.
    QCOMPARE(shownPoints(w), (QVector<QPointF>{{-1, shownY}}));
}

void TestTrendWidget::axesFollowButtons_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("rangeButton");
    QTest::addColumn<QString>("seriesButton");
    QTest::addColumn<double>("xMin");
    QTest::addColumn<QList<double>>("xTicks");
    QTest::addColumn<QList<double>>("yTicks");

    const QList<double> week = {-7, -6, -5, -4, -3, -2, -1, 0};
    // The month window starts at -30, yet the ticks step back by seven days from 0, so -30 itself
    // carries no tick.
    const QList<double> month = {-28, -21, -14, -7, 0};
    // Year ticks are months, every third one back to -12.
    const QList<double> year = {-12, -9, -6, -3, 0};
    const QList<double> spo2 = {70, 75, 80, 85, 90, 95, 100};
    QTest::newRow("week, O2 score") << "2D010001" << "pushButton_week" << "pushButton_O2Score" << -7.0 << week
                                    << QList<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QTest::newRow("month, drops") << "2D010001" << "pushButton_month" << "pushButton_drops" << -30.0 << month
                                  << QList<double>{0, 10, 20, 30, 40, 50};
    QTest::newRow("year, lowest SpO2") << "2D010001" << "pushButton_year" << "pushButton_LowestSpO2" << -12.0 << year << spo2;
    QTest::newRow("month, avg SpO2") << "2D010001" << "pushButton_month" << "pushButton_avgSpo2" << -30.0 << month << spo2;
    QTest::newRow("year, pulse to 180") << "2D010001" << "pushButton_year" << "pushButton_avgHR" << -12.0 << year
                                        << QList<double>{30, 60, 90, 120, 150, 180};
    QTest::newRow("baby monitor pulse to 270") << "27010003" << "pushButton_week" << "pushButton_avgHR" << -7.0 << week
                                               << QList<double>{30, 60, 90, 120, 150, 180, 210, 240, 270};
}

void TestTrendWidget::axesFollowButtons()
{
    QFETCH(QString, code);
    QFETCH(QString, rangeButton);
    QFETCH(QString, seriesButton);
    QFETCH(double, xMin);
    QFETCH(QList<double>, xTicks);
    QFETCH(QList<double>, yTicks);

    QVERIFY(m_db->addRecorder(sn, code));
    // Only the night's day matters here, five days ago; its values do not.
    QVERIFY(m_db->addNight(NightRow(sn, daysAgo(5))));
    TrendWidget w(sn);
    // A fixed size and a shown widget give the plot a real canvas for the axes to lay out on.
    w.resize(1050, 700);
    w.show();
    // Series first, then range: each click must keep what the other chose.
    click(w, seriesButton);
    click(w, rangeButton);

    const QwtPlot *plot = plotOf(w);
    const QwtScaleDiv &x = plot->axisScaleDiv(QwtPlot::xBottom);
    const QwtScaleDiv &y = plot->axisScaleDiv(QwtPlot::yLeft);
    QCOMPARE(x.lowerBound(), xMin);
    QCOMPARE(x.upperBound(), 0.0);
    QCOMPARE(x.ticks(QwtScaleDiv::MajorTick), xTicks);
    // The value axis spans exactly from its first to its last major tick, so pulse runs 30..180
    // for 2D010001 but 30..270 for the 27010003 row.
    QCOMPARE(y.lowerBound(), yTicks.first());
    QCOMPARE(y.upperBound(), yTicks.last());
    QCOMPARE(y.ticks(QwtScaleDiv::MajorTick), yTicks);
    // The night in the range's unit.
    const QVector<QPointF> shown = shownPoints(w);
    QCOMPARE(shown.size(), 1);
    // In months, five days ago is this month (0) or, early in a month, the previous one (-1); on
    // the 3rd it falls in the month before.
    if (rangeButton == QLatin1String("pushButton_year"))
        QVERIFY(shown[0].x() == 0 || shown[0].x() == -1);
    else
        QCOMPARE(shown[0].x(), -5.0);
}

void TestTrendWidget::axisLabels()
{
    QVERIFY(m_db->addRecorder(sn, QStringLiteral("2D010001")));
    TrendWidget w(sn);
    const QwtPlot *plot = plotOf(w);
    // Both lambdas ask the scale draws for the label text directly, so nothing needs to be painted
    // or shown.
    auto valueLabel = [&](double v) { return plot->axisScaleDraw(QwtPlot::yLeft)->label(v).text(); };
    auto timeLabel = [&](double v) { return plot->axisScaleDraw(QwtPlot::xBottom)->label(v).text(); };
    const QLocale english(QLocale::English);

    // The bottom SpO2 tick reads as a bound, ≤70%, while the other ticks are plain numbers with a
    // percent sign.
    QCOMPARE(valueLabel(70), QString::fromUtf8("≤70%"));
    QCOMPARE(valueLabel(100), QStringLiteral("100%"));
    QCOMPARE(timeLabel(-1), english.toString(QDate::currentDate().addDays(-1), QStringLiteral("MMM d")));
    // After panning, ticks arrive a hair off the whole day.
    QCOMPARE(timeLabel(-348 + 6e-14), english.toString(QDate::currentDate().addDays(-348), QStringLiteral("MMM d")));
    QCOMPARE(timeLabel(-3 - 6e-14), english.toString(QDate::currentDate().addDays(-3), QStringLiteral("MMM d")));

    click(w, QStringLiteral("pushButton_avgHR"));
    // Pulse labels carry no percent sign, though the bottom one keeps its ≤.
    QCOMPARE(valueLabel(30), QString::fromUtf8("≤30"));
    QCOMPARE(valueLabel(60), QStringLiteral("60"));

    click(w, QStringLiteral("pushButton_O2Score"));
    // The score's bottom tick is a true zero, so it has no ≤.
    QCOMPARE(valueLabel(0), QStringLiteral("0"));

    // Drops above 50 are drawn on the top line, which therefore means "50 or more".
    click(w, QStringLiteral("pushButton_drops"));
    QCOMPARE(valueLabel(50), QString::fromUtf8("≥50"));
    QCOMPARE(valueLabel(40), QStringLiteral("40"));
    QCOMPARE(valueLabel(0), QStringLiteral("0"));

    click(w, QStringLiteral("pushButton_year"));
    // In the year range, -1 is the month before this one, labelled by year and month name.
    QCOMPARE(timeLabel(-1), english.toString(QDate::currentDate().addMonths(-1), QStringLiteral("yyyy MMM")));
}

void TestTrendWidget::sameDayNightsDrawAsOneBar()
{
    QVERIFY(m_db->addRecorder(sn, QStringLiteral("2D010001")));
    // Hours 1 + spo2 % 10 give 3, 7 and 5 o'clock, so all three nights fall on the same day, two
    // days ago.
    for (int spo2 : {92, 96, 94})
        QVERIFY(m_db->addNight(NightRow(sn, daysAgo(2, 1 + spo2 % 10)).avgSpO2(spo2)));
    QVERIFY(m_db->addNight(NightRow(sn, daysAgo(5)).avgSpO2(80)));
    QVERIFY(m_db->addNight(NightRow(sn, daysAgo(4)).avgSpO2(98)));

    TrendWidget w(sn);
    w.resize(1050, 700);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVector<QPointF> shown = shownPoints(w);
    std::sort(shown.begin(), shown.end(), [](QPointF a, QPointF b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
    // Of the three same-day values, only the lowest (92) and the highest (96) are samples; 94 lies
    // between them and is dropped.
    QCOMPARE(shown, (QVector<QPointF>{{-5, 80}, {-4, 98}, {-2, 92}, {-2, 96}}));

    QwtPlot *plot = plotOf(w);
    const QImage canvas = plot->canvas()->grab().toImage();
    auto pixel = [&](double x, double y) {
        // transform maps plot values to canvas pixels, which match the pixels of the grabbed
        // canvas image.
        return canvas.pixel(qRound(plot->transform(QwtPlot::xBottom, x)), qRound(plot->transform(QwtPlot::yLeft, y)));
    };
    // Blue at (-2, 94) shows that the day is drawn as a bar from 92 to 96; no blue at (-4.5, 89),
    // between the nights at -5 and -4, shows that separate nights are not joined by a line.
    QVERIFY(isBlue(pixel(-2, 94)));
    QVERIFY(!isBlue(pixel(-4.5, 89)));
}

void TestTrendWidget::panningReachesOlderNightsAndRightClickRestores()
{
    QVERIFY(m_db->addRecorder(sn, QStringLiteral("2D010001")));
    QVERIFY(m_db->addNight(NightRow(sn, daysAgo(40)).avgSpO2(91)));
    QVERIFY(m_db->addNight(NightRow(sn, daysAgo(2)).avgSpO2(95)));
    TrendWidget w(sn);
    w.resize(1050, 700);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    click(w, QStringLiteral("pushButton_month"));

    QwtPlot *plot = plotOf(w);
    const QwtScaleMap map = plot->canvasMap(QwtPlot::xBottom);
    // This is the pixel width of fifteen days: moving the canvas that far right shifts the -30..0
    // month window to -45..-15, which holds the night at -40 and leaves -5 out.
    const int fifteenDays = qRound(map.transform(-15) - map.transform(-30));
    w.findChild<YPlotPanner *>()->moveCanvas(fifteenDays, 40);

    const QwtScaleDiv &x = plot->axisScaleDiv(QwtPlot::xBottom);
    QVERIFY(x.contains(-40));
    QVERIFY(!x.contains(-5));
    const QList<double> ticks = x.ticks(QwtScaleDiv::MajorTick);
    QVERIFY(ticks.size() >= 2);
    QCOMPARE(qRound(ticks[1] - ticks[0]), 7);
    // The 40-pixel vertical move leaves the value axis at 70..100.
    QCOMPARE(plot->axisScaleDiv(QwtPlot::yLeft).lowerBound(), 70.0);
    QCOMPARE(plot->axisScaleDiv(QwtPlot::yLeft).upperBound(), 100.0);

    // A right click returns to the month window and keeps the chosen range and series.
    QTest::mouseClick(plot->canvas(), Qt::RightButton);
    QCOMPARE(plot->axisScaleDiv(QwtPlot::xBottom).lowerBound(), -30.0);
    QCOMPARE(plot->axisScaleDiv(QwtPlot::xBottom).upperBound(), 0.0);
    QCOMPARE(w.range(), TrendMonth);
    QCOMPARE(w.series(), TrendAvgSpO2);
}

void TestTrendWidget::recorderWithoutNightsShowsEmptyAxes()
{
    QVERIFY(m_db->addRecorder(sn, QStringLiteral("2B010000")));
    // Adds only a night of another serial, which must not show for sn.
    QVERIFY(m_db->addNight(NightRow(QStringLiteral("SOMEONEELSE1"), daysAgo(1))));
    TrendWidget w(sn);
    QVERIFY(shownPoints(w).isEmpty());
    // The defaults for 2B010000 are the week range and the O2 score's 0..10 axis.
    QCOMPARE(plotOf(w)->axisScaleDiv(QwtPlot::xBottom).lowerBound(), -7.0);
    QCOMPARE(plotOf(w)->axisScaleDiv(QwtPlot::yLeft).upperBound(), 10.0);
}

void TestTrendWidget::newestNightIsInView_data()
{
    QTest::addColumn<QString>("rangeButton");
    QTest::addColumn<int>("newestDaysAgo");
    QTest::addColumn<double>("windowEnd");   // 0: the window of the range, ending now

    // In every row the window ends one day after the newest night: -1 gives 0, -21 gives -20, -61
    // gives -60, and a night dated two days ahead gives 3.
    QTest::newRow("last night, week") << "pushButton_week" << 1 << 0.0;
    QTest::newRow("worn three weeks ago, week") << "pushButton_week" << 21 << -20.0;
    QTest::newRow("worn two months ago, month") << "pushButton_month" << 61 << -60.0;
    QTest::newRow("recorder clock two days ahead") << "pushButton_week" << -2 << 3.0;
}

// A recorder last worn weeks ago opens on its newest night, not on an empty week.
void TestTrendWidget::newestNightIsInView()
{
    QFETCH(QString, rangeButton);
    QFETCH(int, newestDaysAgo);
    QFETCH(double, windowEnd);

    QVERIFY(m_db->addRecorder(sn, QStringLiteral("2D010001")));
    QVERIFY(m_db->addNight(NightRow(sn, daysAgo(newestDaysAgo)).avgSpO2(93)));
    // A second night 90 days older lies outside each window, so opening on the oldest night would
    // fail the test.
    QVERIFY(m_db->addNight(NightRow(sn, daysAgo(newestDaysAgo + 90)).avgSpO2(95)));
    TrendWidget w(sn);
    click(w, rangeButton);
    const QwtScaleDiv &x = plotOf(w)->axisScaleDiv(QwtPlot::xBottom);
    QVERIFY2(x.contains(-newestDaysAgo), qPrintable(QStringLiteral("%1..%2").arg(x.lowerBound()).arg(x.upperBound())));
    QCOMPARE(x.upperBound(), windowEnd);

    // A right click after panning returns to the same window.
    w.findChild<YPlotPanner *>()->moveCanvas(200, 0);
    QTest::mouseClick(plotOf(w)->canvas(), Qt::RightButton);
    QCOMPARE(plotOf(w)->axisScaleDiv(QwtPlot::xBottom).upperBound(), windowEnd);
}

void TestTrendWidget::valueAxisNamesSeriesAndUnit_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("seriesButton");
    QTest::addColumn<QString>("title");
    QTest::newRow("O2 score") << "2D010001" << "pushButton_O2Score" << "O2 Score (0-10)";
    QTest::newRow("drops") << "2D010001" << "pushButton_drops" << "Drops over 4% (per night)";
    QTest::newRow("lowest SpO2") << "2D010001" << "pushButton_LowestSpO2" << "Lowest SpO2 (%)";
    QTest::newRow("average SpO2") << "2D010001" << "pushButton_avgSpo2" << "Average SpO2 (%)";
    QTest::newRow("oxygen level recorder") << "24010004" << "pushButton_avgSpo2" << "Average oxygen level (%)";
    QTest::newRow("pulse") << "2D010001" << "pushButton_avgHR" << "Average pulse rate (/min)";
}

void TestTrendWidget::valueAxisNamesSeriesAndUnit()
{
    QFETCH(QString, code);
    QFETCH(QString, seriesButton);
    QVERIFY(m_db->addRecorder(sn, code));
    TrendWidget w(sn);
    click(w, seriesButton);
    // QTEST fetches the title column itself and compares the y-axis title with it.
    QTEST(plotOf(w)->axisTitle(QwtPlot::yLeft).text(), "title");
}
