/*
 * Draws a black triangle with a one-line explanation of the reminder marks beside it, elided to
 * fit the width. The same text is the tooltip, and it is set again when the language changes.
 * hasReminderMarks scans a recording's samples so a caller can decide whether the legend is
 * needed.
 */
#include "reminderlegend.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include "oxidatacontroller.h"

ReminderLegend::ReminderLegend(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("reminderLegend"));
    setToolTip(text());
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

bool ReminderLegend::hasReminderMarks(const OxiDataController &night)
{
    // Stops at the first sample with either reminder flag set; a night without samples gives
    // false.
    for (const OxiPoint &p : night.points) {
        if (p.isSpo2ReminderOn() || p.isPulseReminderOn())
            return true;
    }
    return false;
}

QString ReminderLegend::text()
{
    return tr("Reminder: the recorder's SpO2 or pulse rate reminder was on at that moment. It is not a drop.");
}

int ReminderLegend::markWidth() const
{
    return fontMetrics().height();
}

QSize ReminderLegend::sizeHint() const
{
    // The mark, a 6-pixel gap and the full text, on one line with 4 pixels to spare.
    return QSize(markWidth() + 6 + fontMetrics().horizontalAdvance(text()), fontMetrics().height() + 4);
}

QSize ReminderLegend::minimumSizeHint() const
{
    // Can shrink to four mark widths, and paintEvent then elides the text.
    return QSize(markWidth() * 4, fontMetrics().height() + 4);
}

void ReminderLegend::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setToolTip(text());
    QWidget::changeEvent(event);
}

void ReminderLegend::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The same shape the charts draw: a black triangle standing on the axis,
    // 2 mm wide and 1.8 mm high.
    const int w = markWidth();
    // 0.9 of a line height wide and 0.81 high. It is centred as if it were as high as it is wide,
    // so it sits slightly above the middle.
    const QRectF mark(1, (height() - w * 0.9) / 2, w * 0.9, w * 0.9 * 0.9);
    QPainterPath triangle;
    triangle.moveTo(mark.center().x(), mark.top());
    triangle.lineTo(mark.right(), mark.bottom());
    triangle.lineTo(mark.left(), mark.bottom());
    triangle.closeSubpath();
    painter.fillPath(triangle, Qt::black);

    const QRect textRect = rect().adjusted(w + 6, 0, 0, 0);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft,
                     fontMetrics().elidedText(text(), Qt::ElideRight, textRect.width()));
}
