#pragma once

#include <QPen>
#include <QVector>

#include <qwt_plot_item.h>

// One series of a night drawn straight from its samples. However many
// samples fall on one pixel column, only that column's lowest and highest
// value are drawn, so a whole 10-hour night paints as fast as one minute.
class NightSeriesItem : public QwtPlotItem
{
public:
    enum Style {
        Line,       // against the item's y axis; gaps break the line
        BottomBars, // bars up from the canvas's bottom edge, 0..maxValue over a strip
    };
    static constexpr qint16 gap = -1;

    NightSeriesItem(const QString &title, const QVector<qint16> &values, int interval, const QPen &pen,
                    Style style = Line, int maxValue = 0);

    int rtti() const override { return Rtti_PlotUserItem + 1; }
    QRectF boundingRect() const override;
    void draw(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
              const QRectF &canvasRect) const override;

    // Height of the bottom strip as a share of the canvas.
    static constexpr double stripShare = 0.12;

private:
    // The samples seen on the canvas, with one before and after so the
    // line leaves the edges.
    void visibleRange(const QwtScaleMap &xMap, int *first, int *last) const;
    void drawLine(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap, const QRectF &canvasRect,
                  int first, int last) const;
    void drawColumns(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap, const QRectF &canvasRect,
                     int first, int last) const;
    double y(const QwtScaleMap &yMap, const QRectF &canvasRect, int value) const;

    QVector<qint16> m_values;
    int m_interval;
    QPen m_pen;
    Style m_style;
    int m_maxValue;
};
