#pragma once

#include <QVector>
#include <QWidget>

#include "reportinput.h"

class ReportHelper;

// All pages of the report one below the other, for the main window's
// scroll area. The scale (pixels per millimetre) can change at any time;
// the pages are laid out again and only the pages a paint event touches
// are painted.
class O2ReportWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr double defaultScale = 5.0;   // pixels per millimetre
    static constexpr double pageWidthMm = 210;
    static constexpr double pagePitchMm = 299;    // A4 height plus a 1-mm gap above and below

    explicit O2ReportWidget(const ReportInput &input, QWidget *parent = nullptr);

    double scale() const { return m_scale; }
    void setScale(double scale);
    int pageCount() const { return m_pageRects.size(); }
    QRectF pageRect(int index) const { return m_pageRects.value(index); }
    // Pages painted by the last paint event, for checking what scrolling repaints.
    QVector<int> lastPaintedPages() const { return m_lastPainted; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ReportHelper *m_report;
    double m_scale = 0;
    QVector<QRectF> m_pageRects;
    QVector<int> m_lastPainted;
};
