/*
 * Draws one sampled series, either as a line against the plot's y axis or as bars rising from the
 * bottom strip. draw finds the visible sample range. It then calls drawLine when there are fewer
 * samples than horizontal pixels and drawColumns otherwise; drawColumns reduces each pixel column
 * to its lowest and highest value. On both paths a sample equal to gap ends the current run, so
 * the line breaks there. drawRun paints the collected points and empties them for the next run.
 */
#include "nightseriesitem.h"

#include <QPainter>
#include <QPolygonF>

#include <qwt_scale_map.h>

#include <cmath>

namespace {

// One unbroken stretch of the line, then empty for the next one.
void drawRun(QPainter *painter, QPolygonF &line)
{
    // A lone sample between two gaps is shown as a point instead of vanishing.
    if (line.size() == 1)
        painter->drawPoint(line.first());
    else if (line.size() > 1)
        painter->drawPolyline(line);
    // Emptied so the next run does not join onto this one across the gap.
    line.clear();
}

} // namespace

NightSeriesItem::NightSeriesItem(const QString &title, const QVector<qint16> &values, int interval, const QPen &pen,
                                 Style style, int maxValue)
    : QwtPlotItem(QwtText(title))
    , m_values(values)
    , m_interval(qMax(1, interval))
    , m_pen(pen)
    , m_style(style)
    , m_maxValue(qMax(1, maxValue))
{
    setItemAttribute(AutoScale, false);
    // Lines at z 20 are painted over bars at z 5.
    setZ(m_style == Line ? 20 : 5);
}

QRectF NightSeriesItem::boundingRect() const
{
    // Only the x extent is meaningful: from 0 to the end of the last sample's interval. For
    // example, 3600 samples at 4 s give 14400 s.
    return QRectF(0, 0, double(m_values.size()) * m_interval, 1);
}

void NightSeriesItem::visibleRange(const QwtScaleMap &xMap, int *first, int *last) const
{
    // Dividing seconds by the interval gives sample indexes, and min/max copes with an inverted
    // scale. For example, interval 2 and a view of 10..20 s give samples 4..11 once the extra
    // sample on each side is added.
    const double from = qMin(xMap.s1(), xMap.s2()) / m_interval;
    const double to = qMax(xMap.s1(), xMap.s2()) / m_interval;
    *first = int(qBound(0.0, std::floor(from) - 1, double(m_values.size())));
    *last = int(qBound(-1.0, std::ceil(to) + 1, double(m_values.size() - 1)));
}

double NightSeriesItem::y(const QwtScaleMap &yMap, const QRectF &canvasRect, int value) const
{
    if (m_style == Line)
        return yMap.transform(value);
    // A BottomBars value is capped at maxValue and scaled into the strip. For example, maxValue
    // 10, value 5 and a 200 px canvas give a bar 12 px tall.
    return canvasRect.bottom() - canvasRect.height() * stripShare * qMin(value, m_maxValue) / m_maxValue;
}

void NightSeriesItem::draw(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                           const QRectF &canvasRect) const
{
    int first = 0;
    int last = -1;
    visibleRange(xMap, &first, &last);
    if (first > last)
        return;
    painter->save();
    painter->setPen(m_pen);
    painter->setClipRect(canvasRect);
    const double pixels = qAbs(xMap.p2() - xMap.p1());
    // With 2000 visible samples on an 800 px canvas, drawing goes through drawColumns; with 500
    // samples it goes through drawLine.
    if (last - first < pixels)
        drawLine(painter, xMap, yMap, canvasRect, first, last);
    else
        drawColumns(painter, xMap, yMap, canvasRect, first, last);
    painter->restore();
}

void NightSeriesItem::drawLine(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                               const QRectF &canvas, int first, int last) const
{
    if (m_style == BottomBars) {
        // Fewer samples than pixels: each sample a bar as wide as its interval.
        painter->setBrush(m_pen.color());
        painter->setPen(Qt::NoPen);
        for (int i = first; i <= last; ++i) {
            const int v = m_values.at(i);
            // Zero, negative and gap values draw no bar.
            if (v <= 0)
                continue;
            const double x0 = xMap.transform(double(i) * m_interval);
            const double x1 = xMap.transform(double(i + 1) * m_interval);
            const double top = y(yMap, canvas, v);
            // Each bar covers its sample's whole interval, from i to i+1.
            painter->drawRect(QRectF(QPointF(x0, top), QPointF(x1, canvas.bottom())));
        }
        return;
    }
    QPolygonF line;
    for (int i = first; i <= last; ++i) {
        const int v = m_values.at(i);
        if (v == gap) {
            drawRun(painter, line);
            continue;
        }
        line << QPointF(xMap.transform(double(i) * m_interval), yMap.transform(v));
    }
    drawRun(painter, line);
}

void NightSeriesItem::drawColumns(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                                  const QRectF &canvasRect, int first, int last) const
{
    QPolygonF line;
    int column = 0;
    int low = 0;
    int high = -1; // high < low: nothing in the column yet
    // Flushes the column just finished, then resets it to empty. In Line style, a low and high
    // point at the same x make a vertical stroke inside the run's polyline, so the line passes
    // through the column's whole range. A bar is drawn only when the column's highest value is
    // above 0.
    const auto closeColumn = [&] {
        if (high < low)
            return;
        if (m_style == BottomBars) {
            if (high > 0)
                painter->drawLine(QPointF(column + 0.5, canvasRect.bottom()),
                                  QPointF(column + 0.5, y(yMap, canvasRect, high)));
        } else {
            line << QPointF(column + 0.5, y(yMap, canvasRect, low));
            if (high != low)
                line << QPointF(column + 0.5, y(yMap, canvasRect, high));
        }
        high = -1;
        low = 0;
    };
    for (int i = first; i <= last; ++i) {
        // Samples whose x floors to the same pixel share one column. column starts at 0 with
        // nothing in it, so the first change of column flushes nothing.
        const int col = int(std::floor(xMap.transform(double(i) * m_interval)));
        if (col != column) {
            closeColumn();
            column = col;
        }
        const int v = m_values.at(i);
        // The column is closed before the run ends so that its points belong to the run that the
        // gap ends.
        if (v == gap) {
            closeColumn();
            drawRun(painter, line);
            continue;
        }
        // The first value in a column sets both the low and the high.
        if (high < low) {
            low = high = v;
        } else {
            low = qMin(low, v);
            high = qMax(high, v);
        }
    }
    // The last column and the last run are still open after the loop.
    closeColumn();
    drawRun(painter, line);
}
