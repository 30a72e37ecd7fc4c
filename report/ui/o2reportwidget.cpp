/*
 * Shows all report pages stacked in one widget. setScale lays out one rectangle per page and fixes
 * the widget's size. paintEvent lends its painter to the ReportHelper only for pages the event
 * rectangle touches, and records which pages those were.
 */
#include "o2reportwidget.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

#include "reporthelper.h"

O2ReportWidget::O2ReportWidget(const ReportInput &input, QWidget *parent)
    : QWidget(parent)
    , m_report(new ReportHelper(input, this))
{
    setAttribute(Qt::WA_MouseTracking);
    setScale(defaultScale);
}

void O2ReportWidget::setScale(double scale)
{
    // Non-positive or NaN scales and an unchanged scale are ignored. m_scale starts at 0, so the
    // constructor's first call always lays out.
    if (!(scale > 0) || scale == m_scale)
        return;
    m_scale = scale;
    m_report->setScale(float(scale));
    m_pageRects.clear();
    for (int i = 0; i < m_report->pageCount(); ++i)
        m_pageRects.append(QRectF(0, i * pagePitchMm * scale + scale, pageWidthMm * scale, 297 * scale));
    // Rounded up, so the last page's bottom edge is never cut off.
    setFixedSize(int(std::ceil(pageWidthMm * scale)), int(std::ceil(m_report->pageCount() * pagePitchMm * scale)));
    update();
}

void O2ReportWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    m_report->setPainter(&painter);
    m_lastPainted.clear();
    for (int i = 0; i < m_pageRects.size(); ++i) {
        if (!m_pageRects[i].intersects(event->rect()))
            continue;
        m_report->paintPage(m_pageRects[i], i);
        m_lastPainted.append(i);
    }
    m_report->setPainter(nullptr);
}
