/*
 * Keeps the report widget's scale in step with one of three modes. FitWidth and FitPage work out a
 * scale from the scroll area's viewport whenever it is asked for, while Custom holds m_scale.
 * Every change goes through setZoom, which stores the choice in AppConfig, rescales the report
 * while keeping the reader's place, and emits changed. An event filter on the viewport refits the
 * page on resize and turns Ctrl + wheel into zoom steps.
 */
#include "reportzoom.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <cmath>

#include "appconfig.h"
#include "o2reportwidget.h"

namespace {

const QString fitWidthText = QStringLiteral("width");
const QString fitPageText = QStringLiteral("page");

// One pixel spare on each side: a page exactly as wide as the viewport
// would, after rounding, ask for a horizontal scroll bar.
constexpr int sideSpare = 2;

} // namespace

// A viewport 842 px wide gives 840 / pageWidthMm pixels per millimetre. A very narrow viewport
// still gets minScale.
double ReportZoom::fitWidthScale(const QSize &viewport)
{
    return qMax(minScale, (viewport.width() - sideSpare) / O2ReportWidget::pageWidthMm);
}

double ReportZoom::fitPageScale(const QSize &viewport)
{
    const double across = (viewport.width() - sideSpare) / O2ReportWidget::pageWidthMm;
    const double down = viewport.height() / O2ReportWidget::pagePitchMm;
    return qMax(minScale, qMin(across, down));
}

ReportZoom::ReportZoom(QScrollArea *area, QObject *parent)
    : QObject(parent)
    , m_area(area)
{
    // Only "page" and a number from minScale to maxScale are taken. "width", an empty value or
    // anything else leaves the default FitWidth in place.
    const QString stored = AppConfig::instance().reportZoom();
    bool isNumber = false;
    const double number = stored.toDouble(&isNumber);
    if (stored == fitPageText)
        m_mode = FitPage;
    else if (isNumber && number >= minScale && number <= maxScale)
        setZoom(Custom, number);
    m_area->viewport()->installEventFilter(this);
}

double ReportZoom::scale() const
{
    return m_mode == Custom ? m_scale : fitScale(m_mode);
}

void ReportZoom::setReport(O2ReportWidget *report)
{
    m_report = report;
    apply();
}

void ReportZoom::zoomIn()
{
    // From a fit mode this steps from the fitted scale, not from m_scale. 4.0 becomes 5.0 and then
    // 6.25, capped at maxScale.
    setZoom(Custom, qMin(maxScale, scale() * stepFactor));
}

void ReportZoom::zoomOut()
{
    setZoom(Custom, qMax(minScale, scale() / stepFactor));
}

void ReportZoom::fitWidth()
{
    // m_scale is passed on unchanged. scale() ignores it in fit modes, so the last custom value
    // stays held.
    setZoom(FitWidth, m_scale);
}

void ReportZoom::fitPage()
{
    setZoom(FitPage, m_scale);
}

void ReportZoom::setZoom(Mode mode, double scale)
{
    m_mode = mode;
    m_scale = scale;
    store();
    apply();
    emit changed();
}

void ReportZoom::apply()
{
    if (!m_report)
        return;
    // The reader keeps the place in the report: the same share of it stays
    // at the top of the area.
    QScrollBar *bar = m_area->verticalScrollBar();
    // Scrolled 600 px into a 3000 px report, share is 0.2. At a new height of 4500 px the bar is
    // set to 900.
    const double share = m_report->height() > 0 ? double(bar->value()) / m_report->height() : 0.0;
    m_report->setScale(scale());
    bar->setValue(qRound(share * m_report->height()));
}

QSize ReportZoom::fitViewport(Mode mode) const
{
    const QSize whole = m_area->maximumViewportSize();
    const int pages = m_report ? m_report->pageCount() : 2;
    const double scale = mode == FitPage ? fitPageScale(whole) : fitWidthScale(whole);
    // The fit is estimated at the scale for the whole area. Pages that would run past its height
    // make room for a vertical scroll bar as wide as the style draws it.
    if (pages * O2ReportWidget::pagePitchMm * scale <= whole.height())
        return whole;
    const int bar = m_area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_area->verticalScrollBar());
    return QSize(whole.width() - bar, whole.height());
}

double ReportZoom::fitScale(Mode mode) const
{
    const QSize viewport = fitViewport(mode);
    return mode == FitPage ? fitPageScale(viewport) : fitWidthScale(viewport);
}

void ReportZoom::store() const
{
    // Custom is kept with three decimals, so 6.25 is written as "6.250", which the constructor
    // reads back as a number.
    AppConfig::instance().setReportZoom(m_mode == FitWidth  ? fitWidthText
                                        : m_mode == FitPage ? fitPageText
                                                            : QString::number(m_scale, 'f', 3));
}

bool ReportZoom::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_area->viewport())
        return false;
    if (event->type() == QEvent::Resize && m_mode != Custom) {
        apply();
        return false;
    }
    if (event->type() == QEvent::Wheel && m_report) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        if (!(wheel->modifiers() & Qt::ControlModifier))
            return false;
        const int delta = wheel->angleDelta().y();
        if (delta > 0)
            zoomIn();
        else if (delta < 0)
            zoomOut();
        // A Ctrl + wheel is consumed even when its vertical delta is 0, so the scroll area never
        // scrolls on it.
        return true;
    }
    return false;
}
