#pragma once

#include <QColor>
#include <QVector>

#include <qwt_plot_item.h>

// The moments a recorder's reminder was on, as small triangles along the
// lower edge of the curves: at most one per few pixels, so a night full of
// reminders stays a row of marks rather than a black bar.
class NightMarksItem : public QwtPlotItem
{
public:
    NightMarksItem(const QString &title, const QVector<bool> &marked, int interval, const QColor &colour, int row);

    int rtti() const override { return Rtti_PlotUserItem + 3; }
    void draw(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
              const QRectF &canvasRect) const override;

    // One mark as the legend shows it.
    static void paintMark(QPainter *painter, const QPointF &bottomCentre, const QColor &colour);

private:
    QVector<bool> m_marked;
    int m_interval;
    QColor m_colour;
    int m_row; // 0: just above the motion strip, 1: the row above that
};
