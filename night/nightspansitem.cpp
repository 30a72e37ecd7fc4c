/*
 * Shades stretches of the night as bands from the canvas top down to the top of the motion strip.
 * Spans hold sample indexes with both ends included. draw turns each span into seconds and skips
 * those wholly outside the visible range. It widens any band narrower than a pixel to one pixel.
 */
#include "nightspansitem.h"

#include <QPainter>

#include <qwt_scale_map.h>

#include "nightseriesitem.h"

NightSpansItem::NightSpansItem(const QString &title, const QVector<Span> &spans, int interval, const QColor &colour,
                               double z)
    : QwtPlotItem(QwtText(title))
    , m_spans(spans)
    , m_interval(qMax(1, interval))
    , m_colour(colour)
{
    // The caller chooses z, which sets how the band stacks against other bands and the series.
    setItemAttribute(AutoScale, false);
    setZ(z);
}

void NightSpansItem::draw(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &,
                          const QRectF &canvasRect) const
{
    const double from = qMin(xMap.s1(), xMap.s2());
    const double to = qMax(xMap.s1(), xMap.s2());
    const double top = canvasRect.top();
    const double bottom = canvasRect.bottom() - canvasRect.height() * NightSeriesItem::stripShare;
    painter->save();
    painter->setClipRect(canvasRect);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_colour);
    for (const Span &span : m_spans) {
        // A span covers its samples up to where the next one would begin.
        const double start = double(span.first) * m_interval;
        // For example, interval 4 and span 10..12 shade 40 s up to 52 s.
        const double end = double(span.last + 1) * m_interval;
        if (end < from || start > to)
            continue;
        double x0 = xMap.transform(start);
        double x1 = xMap.transform(end);
        // Over a whole night, a one-sample span can map to a fraction of a pixel and would
        // otherwise disappear.
        if (x1 - x0 < 1)
            x1 = x0 + 1;
        painter->drawRect(QRectF(QPointF(x0, top), QPointF(x1, bottom)));
    }
    painter->restore();
}
