/*
 * Shows one recorder's per-night values as a Qwt curve over a week, a month or a year. The
 * constructor sets up the plot and then the buttons, which depend on the recorder's branch code,
 * and then draws the week. Every range or series button, and a right click, go through
 * updateTrend. updateTrend rebuilds all series' points from the record database for the current
 * moment, then sets both axes from TrendAxes, shifting the time axis so the newest night is
 * visible, and hands the chosen series to the curve.
 */
#include "trendwidget.h"
#include "ui_trendwidget.h"

#include <QButtonGroup>
#include <QMouseEvent>
#include <QPen>

#include <qwt_plot_canvas.h>
#include <qwt_plot_grid.h>
#include <qwt_scale_widget.h>

#include "appconfig.h"
#include "branchcodes.h"
#include "recorddatabase.h"
#include "timescakedraw.h"
#include "trendaxes.h"
#include "trendbuttons.h"
#include "trenddata.h"
#include "trendplotcurve.h"
#include "vscaledraw.h"
#include "yplotpanner.h"

TrendWidget::TrendWidget(const QString &serialNumber, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::TrendWidget)
    , m_serialNumber(serialNumber)
    , m_now(QDateTime::currentDateTime())
{
    ui->setupUi(this);
    // Below this the buttons and labels would overlap: the area scrolls instead.
    setMinimumSize(560, 360);
    // Matches the m_range set below, so the checked range button and the drawn range agree.
    ui->pushButton_week->setChecked(true);
    setUpPlot();
    // Read before setUpButtons, which picks the visible buttons and the first series from the
    // branch code. A recorder the database does not know leaves the code empty.
    if (const DeviceInfoPtr device = RecordDatabase::instance().device(m_serialNumber))
        m_branchCode = device->branchCode();
    setUpButtons();
    m_range = TrendWeek;
    // setUpPlot must have run first, since updateTrend uses m_timeDraw and m_curve.
    updateTrend(m_range, m_series);
}

TrendWidget::~TrendWidget()
{
    delete ui;
}

void TrendWidget::setUpPlot()
{
    QwtPlot *plot = ui->qwtPlot;
    plot->canvas()->setBackgroundRole(QPalette::Base);
    plot->canvas()->setAutoFillBackground(true);

    m_curve = new TrendPlotCurve;
    m_curve->attach(plot);

    // Kept in members so that updateTrend and setAxes can change the reference time and the label
    // mode later.
    m_timeDraw = new TimeScakeDraw(m_now, AppConfig::instance().windowLocale());
    plot->setAxisScaleDraw(QwtPlot::xBottom, m_timeDraw);
    m_valueDraw = new VScaleDraw;
    plot->setAxisScaleDraw(QwtPlot::yLeft, m_valueDraw);
    plot->setAxisTitle(QwtPlot::xBottom, QStringLiteral(" "));

    auto *grid = new QwtPlotGrid;
    grid->enableX(false);
    grid->enableY(true);
    grid->setMajorPen(QPen(Qt::gray, 0, Qt::SolidLine));
    grid->attach(plot);

    m_panner = new YPlotPanner(plot->canvas());
}

void TrendWidget::setUpButtons()
{
    m_rangeGroup = new QButtonGroup(this);
    m_rangeGroup->setExclusive(true);
    for (QPushButton *b : {ui->pushButton_week, ui->pushButton_month, ui->pushButton_year})
        m_rangeGroup->addButton(b);

    // Indexed by TrendSeries.
    QPushButton *const buttons[trendSeriesCount] = {ui->pushButton_O2Score, ui->pushButton_drops,
                                                    ui->pushButton_LowestSpO2, ui->pushButton_avgSpo2,
                                                    ui->pushButton_avgHR};
    m_seriesGroup = new QButtonGroup(this);
    m_seriesGroup->setExclusive(true);
    for (QPushButton *b : buttons)
        m_seriesGroup->addButton(b);

    const TrendButtons layout = TrendButtons::forBranchCode(m_branchCode);
    // layout.visible is indexed the same way as buttons, by TrendSeries.
    for (int s = 0; s < trendSeriesCount; ++s)
        buttons[s]->setVisible(layout.visible[size_t(s)]);
    // The button of the series shown is the checked one, so it is never a
    // hidden button while the visible one looks unselected.
    buttons[layout.initial]->setChecked(true);
    if (layout.saysOxygenLevel) {
        ui->pushButton_avgSpo2->setText(tr("Avg.O2"));
        ui->pushButton_avgHR->setText(tr("Avg.PR", "venrik"));
    }
    m_series = layout.initial;
}

void TrendWidget::updateTrend(TrendRange range, TrendSeries series)
{
    // Points and axis labels share this moment, so a view left open past
    // midnight still puts each night under its own date.
    m_now = QDateTime::currentDateTime();
    m_timeDraw->setReference(m_now);
    // Points are built before the axes, since setAxes shifts the time axis according to them.
    buildTrendData(range);
    setAxes(range, series);
    // m_points holds every series, indexed by TrendSeries; only the chosen one is handed to the
    // curve.
    m_curve->setSamples(m_points[size_t(series)]);
    ui->qwtPlot->replot();
}

void TrendWidget::buildTrendData(TrendRange range)
{
    // One query for all rows: with a thousand nights, a query per night
    // would cost most of the build.
    m_points = TrendData::build(RecordDatabase::instance().records(m_serialNumber), m_now, range);
}

void TrendWidget::setAxes(TrendRange range, TrendSeries series)
{
    QwtPlot *plot = ui->qwtPlot;
    m_timeDraw->setMode(range);
    const TrendAxes::Scale time = TrendAxes::timeScale(range);
    // For example, the week scale runs from -7 to 0. A newest point at 3.4 gives a shift of
    // ceil(3.4) + 1 - 0 = 5, so the axis runs from -2 to 5. A newest point inside -7 to 0 gives a
    // shift of 0.
    const double shift = TrendAxes::shiftToNewest(time, m_points);
    plot->setAxisMaxMajor(QwtPlot::xBottom, time.maxMajor);
    plot->setAxisMaxMinor(QwtPlot::xBottom, time.maxMinor);
    plot->setAxisScale(QwtPlot::xBottom, time.min + shift, time.max + shift, time.step);

    // The pulse scale tops out at 180 or 270 depending on the branch code. The flags tell the
    // value labels whether to show bound prefixes and percent signs.
    const TrendAxes::Scale value = TrendAxes::valueScale(series, m_branchCode);
    m_valueDraw->setLowerBoundPrefix(value.lowerBoundPrefix);
    m_valueDraw->setPercentSuffix(value.percentSuffix);
    m_valueDraw->setUpperBoundPrefix(value.upperBoundPrefix);
    plot->setAxisMaxMajor(QwtPlot::yLeft, value.maxMajor);
    plot->setAxisMaxMinor(QwtPlot::yLeft, value.maxMinor);
    plot->setAxisScale(QwtPlot::yLeft, value.min, value.max, value.step);
    plot->setAxisTitle(QwtPlot::yLeft, valueTitle(series));
}

QString TrendWidget::valueTitle(TrendSeries series) const
{
    // For branch codes where this is true, the average SpO2 title says oxygen level, just as
    // setUpButtons relabels that button.
    const bool oxygenLevel = BranchCodes::saysOxygenLevel(m_branchCode);
    switch (series) {
    case TrendO2Score:
        return tr("O2 Score (0-10)");
    case TrendDrops:
        return tr("Drops over 4% (per night)");
    case TrendLowestSpO2:
        return tr("Lowest SpO2 (%)");
    case TrendAvgSpO2:
        return oxygenLevel ? tr("Average oxygen level (%)") : tr("Average SpO2 (%)");
    case TrendAvgPulse:
        // Breaks out to the pulse title, which also covers any value outside the listed cases.
        break;
    }
    return tr("Average pulse rate (/min)");
}

void TrendWidget::mousePressEvent(QMouseEvent *event)
{
    // Undoes any panning: back to the window of the chosen range.
    if (event->button() == Qt::RightButton) {
        updateTrend(m_range, m_series);
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void TrendWidget::on_pushButton_week_clicked()
{
    // Each slot stores its choice before redrawing, so a later range change keeps the current
    // series, and a series change keeps the range.
    m_range = TrendWeek;
    updateTrend(m_range, m_series);
}

void TrendWidget::on_pushButton_month_clicked()
{
    m_range = TrendMonth;
    updateTrend(m_range, m_series);
}

void TrendWidget::on_pushButton_year_clicked()
{
    m_range = TrendYear;
    updateTrend(m_range, m_series);
}

void TrendWidget::on_pushButton_O2Score_clicked()
{
    m_series = TrendO2Score;
    updateTrend(m_range, m_series);
}

void TrendWidget::on_pushButton_drops_clicked()
{
    m_series = TrendDrops;
    updateTrend(m_range, m_series);
}

void TrendWidget::on_pushButton_LowestSpO2_clicked()
{
    m_series = TrendLowestSpO2;
    updateTrend(m_range, m_series);
}

void TrendWidget::on_pushButton_avgSpo2_clicked()
{
    m_series = TrendAvgSpO2;
    updateTrend(m_range, m_series);
}

void TrendWidget::on_pushButton_avgHR_clicked()
{
    m_series = TrendAvgPulse;
    updateTrend(m_range, m_series);
}
