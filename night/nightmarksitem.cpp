/*
 * Draws the moments a reminder was on as small filled triangles standing on a baseline just above
 * the motion strip, with one row per item. draw turns the visible seconds into sample indexes and
 * places each marked sample at the centre of its interval. It skips any mark that would fall less
 * than one mark width after the last one drawn. The legend uses paintMark too, so both draw the
 * same shape.
 */
#include "nightmarksitem.h"

#include <QPainter>
#include <QPolygonF>

#include <qwt_scale_map.h>

#include <cmath>

#include "nightseriesitem.h"

namespace {

// Width and height of a mark in pixels, and also the least spacing between two drawn marks.
constexpr double markSize = 6;

} // namespace

NightMarksItem::NightMarksItem(const QString &title, const QVector<bool> &marked, int interval, const QColor &colour,
                               int row)
    : QwtPlotItem(QwtText(title))
    , m_marked(marked)
    , m_interval(qMax(1, interval))
    , m_colour(colour)
    , m_row(row)
{
    // Marks take no part in autoscaling, and z 30 keeps them over the series lines, which are
    // drawn at z 20.
    setItemAttribute(AutoScale, false);
    setZ(30);
}

void NightMarksItem::paintMark(QPainter *painter, const QPointF &bottomCentre, const QColor &colour)
{
    QPolygonF triangle;
    triangle << bottomCentre + QPointF(-markSize / 2, 0) << bottomCentre + QPointF(markSize / 2, 0)
             << bottomCentre + QPointF(0, -markSize);
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    painter->drawPolygon(triangle);
}

void NightMarksItem::draw(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &,
                          const QRectF &canvasRect) const
{
    const double from = qMin(xMap.s1(), xMap.s2()) / m_interval;
    const double to = qMax(xMap.s1(), xMap.s2()) / m_interval;
    // The sample range is clamped to the data, so a view past the end gives first > last and the
    // loop does not run. For example, interval 4 and a view of 100..200 s cover samples 25..50.
    const int first = int(qBound(0.0, std::floor(from), double(m_marked.size())));
    const int last = int(qBound(-1.0, std::ceil(to), double(m_marked.size() - 1)));
    const double baseline = canvasRect.bottom() - canvasRect.height() * NightSeriesItem::stripShare
                            - m_row * (markSize + 2) - 1;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    double lastX = -1e9;
    for (int i = first; i <= last; ++i) {
        if (!m_marked.at(i))
            continue;
        const double x = xMap.transform((i + 0.5) * m_interval);
        // Marks closer together than 6 px merge. For example, marks at x 10, 13 and 17 draw only
        // 10 and 17.
        if (x - lastX < markSize)
            continue;
        paintMark(painter, QPointF(x, baseline), m_colour);
        lastX = x;
    }
    painter->restore();
}
