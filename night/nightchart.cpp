/*
 * Builds a night's plot items from its samples and analysis and keeps the time axis inside the
 * night. setNight deletes the previous items, turns the samples into gap-marked SpO2 and pulse
 * arrays, motion values and reminder flags, attaches shaded spans, series and marks, scales both y
 * axes from the metrics and shows the whole night. Every change of view (rubber-band drag,
 * right-button pan, wheel) ends in showSpan, which clamps width and position, replots and emits
 * viewChanged. The canvas event filter turns wheel turns into zoom and pointer moves into seconds
 * on the time axis.
 */
#include "nightchart.h"

#include <QMouseEvent>
#include <QWheelEvent>

#include <qwt_picker_machine.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_panner.h>
#include <qwt_plot_picker.h>
#include <qwt_scale_div.h>

#include <cmath>

#include "nightanalysis.h"
#include "nightmarksitem.h"
#include "nightseriesitem.h"
#include "nightspansitem.h"
#include "nighttimescale.h"
#include "oxidatacontroller.h"

namespace {

// Each wheel notch shows this share of the previous span.
constexpr double zoomStep = 0.8;

// Start and end sample indices of the events whose drop equals `drop` (3 or 4 here), one shaded
// layer each.
QVector<NightSpansItem::Span> eventSpans(const NightAnalysis &analysis, int drop)
{
    QVector<NightSpansItem::Span> spans;
    for (const DesaturationEvent &e : analysis.events) {
        if (e.drop == drop)
            spans.append({e.startIndex, e.endIndex});
    }
    return spans;
}

// Snaps to a multiple of step with floor, so negatives go down too: roundDown(75, 10) is 70,
// roundDown(-3, 10) is -10.
int roundDown(double value, int step)
{
    return int(std::floor(value / step)) * step;
}

// roundUp(98, 10) is 100; an exact multiple stays as it is.
int roundUp(double value, int step)
{
    return int(std::ceil(value / step)) * step;
}

} // namespace

NightChart::NightChart(QWidget *parent)
    : QwtPlot(parent)
{
    setCanvasBackground(Qt::white);
    // Tracking lets MouseMove reach eventFilter with no button held, so pointerMoved follows the
    // pointer.
    canvas()->setMouseTracking(true);
    canvas()->installEventFilter(this);
    enableAxis(QwtPlot::yRight);
    // The time axis is set only through showSpan, which keeps it inside the night.
    setAxisAutoScale(QwtPlot::xBottom, false);

    auto *picker = new QwtPlotPicker(QwtPlot::xBottom, QwtPlot::yLeft, QwtPicker::RectRubberBand, QwtPicker::AlwaysOff,
                                     canvas());
    picker->setStateMachine(new QwtPickerDragRectMachine);
    picker->setRubberBandPen(QPen(spo2Colour(), 1, Qt::DashLine));
    connect(picker, qOverload<const QRectF &>(&QwtPlotPicker::selected), this, [this](const QRectF &rect) {
        // A click is no span: only a drag over a few pixels zooms.
        const double pixels = qAbs(transform(QwtPlot::xBottom, rect.right()) - transform(QwtPlot::xBottom, rect.left()));
        if (pixels >= 4)
            showSpan(rect.left(), rect.right());
    });

    auto *panner = new QwtPlotPanner(canvas());
    panner->setMouseButton(Qt::RightButton);
    panner->setOrientations(Qt::Horizontal);
    // Only the time axis pans; both value axes stay fixed.
    panner->setAxisEnabled(QwtPlot::yLeft, false);
    panner->setAxisEnabled(QwtPlot::yRight, false);
    // A pan can push the view past either end of the night; keepInsideNight pulls it back.
    connect(panner, &QwtPlotPanner::panned, this, [this] {
        keepInsideNight();
        emit viewChanged();
    });
}

void NightChart::setNight(const OxiDataController &night, const NightAnalysis &analysis, bool hasSpo2,
                          const QString &spo2Title)
{
    // Auto-delete: every item of the previous night, the grid included, is detached and freed.
    detachItems(QwtPlotItem::Rtti_PlotItem, true);
    // An interval of at least one second keeps the time axis from collapsing to zero width.
    const int interval = qMax(1, analysis.interval);
    const QVector<OxiPoint> &points = night.points;
    // For example 3600 samples at 4 s give 14400 s; an empty night still gets a minimumSpan-wide
    // axis.
    m_nightSeconds = qMax(minimumSpan, double(points.size()) * interval);

    // Samples whose reading is invalid stay at NightSeriesItem::gap instead of becoming zero, so
    // the line breaks there.
    QVector<qint16> spo2(points.size(), NightSeriesItem::gap);
    QVector<qint16> pulse(points.size(), NightSeriesItem::gap);
    QVector<qint16> motion(points.size(), 0);
    QVector<bool> spo2Reminder(points.size(), false);
    QVector<bool> pulseReminder(points.size(), false);
    for (int i = 0; i < points.size(); ++i) {
        const OxiPoint &p = points.at(i);
        if (hasSpo2 && NightAnalysis::isValidSpo2(p.spo2))
            spo2[i] = p.spo2;
        if (p.hasPulse() && NightAnalysis::isValidPulse(p.pulse))
            pulse[i] = qint16(p.pulse);
        motion[i] = p.motion;
        spo2Reminder[i] = p.isSpo2ReminderOn();
        pulseReminder[i] = p.isPulseReminderOn();
    }

    auto *grid = new QwtPlotGrid;
    grid->setMajorPen(QColor(0xe4, 0xe4, 0xe4), 1);
    grid->attach(this);

    QVector<NightSpansItem::Span> artefacts;
    // Artefacts come as first index plus count; spans want an inclusive end, so first 10 with
    // count 5 becomes 10..14.
    for (const ArtefactSpan &span : analysis.artefacts)
        artefacts.append({span.firstIndex, span.firstIndex + span.count - 1});
    (new NightSpansItem(tr("Artefact"), artefacts, interval, artefactColour(), 1))->attach(this);
    (new NightSpansItem(tr("3 % event"), eventSpans(analysis, 3), interval, event3Colour(), 2))->attach(this);
    (new NightSpansItem(tr("4 % event"), eventSpans(analysis, 4), interval, event4Colour(), 3))->attach(this);

    auto *motionItem = new NightSeriesItem(tr("Motion"), motion, interval, QPen(motionColour(), 1),
                                           NightSeriesItem::BottomBars, 63);
    motionItem->attach(this);
    auto *pulseItem = new NightSeriesItem(tr("Pulse"), pulse, interval, QPen(pulseColour(), 1));
    pulseItem->setYAxis(QwtPlot::yRight);
    pulseItem->attach(this);
    if (hasSpo2)
        (new NightSeriesItem(spo2Title, spo2, interval, QPen(spo2Colour(), 1.5)))->attach(this);
    (new NightMarksItem(tr("SpO2 reminder"), spo2Reminder, interval, spo2ReminderColour(), 0))->attach(this);
    (new NightMarksItem(tr("Pulse reminder"), pulseReminder, interval, pulseReminderColour(), 1))->attach(this);

    const NightMetrics &m = analysis.metrics;
    // Room for the motion strip and the marks below the lowest reading.
    const int spo2Low = m.spo2Nadir ? qBound(50, roundDown(*m.spo2Nadir - 8, 10), 80) : 70;
    setAxisScale(QwtPlot::yLeft, spo2Low, 100);
    setAxisTitle(QwtPlot::yLeft, spo2Title + QStringLiteral(" (%)"));
    // Pulse min 52 gives 30, max 88 gives 100; the right axis spans at least 40 bpm.
    const int pulseLow = m.pulseMin ? qMax(0, roundDown(*m.pulseMin - 20, 10)) : 30;
    const int pulseHigh = m.pulseMax ? qMax(pulseLow + 40, roundUp(*m.pulseMax + 10, 10)) : 150;
    setAxisScale(QwtPlot::yRight, pulseLow, pulseHigh);
    setAxisTitle(QwtPlot::yRight, tr("Pulse (bpm)"));
    setAxisScaleDraw(QwtPlot::xBottom, new NightTimeScale(analysis.start));
    showWholeNight();
}

void NightChart::showWholeNight()
{
    showSpan(0, m_nightSeconds);
}

double NightChart::visibleFrom() const
{
    return axisScaleDiv(QwtPlot::xBottom).lowerBound();
}

double NightChart::visibleTo() const
{
    return axisScaleDiv(QwtPlot::xBottom).upperBound();
}

void NightChart::showSpan(double from, double to)
{
    // A right-to-left drag gives a reversed rectangle; swapping makes both directions zoom alike.
    if (from > to)
        std::swap(from, to);
    // Width stays between minimumSpan and the night; before any night is set both bounds are 0.
    const double span = qBound(qMin(minimumSpan, m_nightSeconds), to - from, m_nightSeconds);
    const double centre = (from + to) / 2;
    // The centre is kept unless that would leave the night: 100..130 in a long night becomes
    // 85..145, while a 60 s span centred at 10 is shifted to 0..60.
    from = qBound(0.0, centre - span / 2, m_nightSeconds - span);
    setAxisScale(QwtPlot::xBottom, from, from + span);
    replot();
    emit viewChanged();
}

void NightChart::zoomAround(double seconds, double steps)
{
    const double from = visibleFrom();
    const double to = visibleTo();
    // One notch in gives factor 0.8, two give 0.64, a notch out 1.25: view 0..1000 with the
    // pointer at 500 becomes 100..900 after one notch in.
    const double factor = std::pow(zoomStep, steps);
    // The time under the pointer stays where it is.
    showSpan(seconds - (seconds - from) * factor, seconds + (to - seconds) * factor);
}

void NightChart::keepInsideNight()
{
    const double from = visibleFrom();
    const double to = visibleTo();
    // A view already inside is left alone, avoiding a second replot.
    if (from < 0 || to > m_nightSeconds)
        showSpan(from, to);
}

bool NightChart::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == canvas()) {
        switch (event->type()) {
        case QEvent::Wheel: {
            auto *wheel = static_cast<QWheelEvent *>(event);
            // angleDelta counts eighths of a degree, 120 per usual notch; fine-grained wheels give
            // fractions of a step.
            const double steps = wheel->angleDelta().y() / 120.0;
            if (steps != 0)
                zoomAround(invTransform(QwtPlot::xBottom, wheel->position().x()), steps);
            // The wheel is consumed even when zero, so it never scrolls anything else.
            return true;
        }
        case QEvent::MouseMove:
            emit pointerMoved(invTransform(QwtPlot::xBottom, static_cast<QMouseEvent *>(event)->pos().x()));
            break;
        case QEvent::Leave:
            // -1 tells listeners the pointer has left the canvas.
            emit pointerMoved(-1);
            break;
        default:
            break;
        }
    }
    return QwtPlot::eventFilter(watched, event);
}
