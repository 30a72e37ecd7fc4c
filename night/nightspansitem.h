#pragma once

#include <QColor>
#include <QVector>

#include <qwt_plot_item.h>

// Shaded stretches of a night (events, unreadable spans) as bands across
// the chart above the motion strip; never narrower than one pixel, so that
// each stays visible over a whole night.
class NightSpansItem : public QwtPlotItem
{
public:
    struct Span
    {
        qint64 first = 0; // sample indexes, both included
        qint64 last = 0;
    };

    NightSpansItem(const QString &title, const QVector<Span> &spans, int interval, const QColor &colour, double z);

    int rtti() const override { return Rtti_PlotUserItem + 2; }
    void draw(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
              const QRectF &canvasRect) const override;

private:
    QVector<Span> m_spans;
    int m_interval;
    QColor m_colour;
};
