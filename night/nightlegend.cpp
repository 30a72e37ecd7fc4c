/*
 * Builds the one-row key shown under the night chart, using the chart's own colours. Each entry is
 * a small painted swatch with its text beside it, added from left to right into the row layout
 * that the constructor creates. The SpO2 line and both event bands are added only when the
 * recording has SpO2. A final stretch keeps the entries packed at the left.
 */
#include "nightlegend.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include "nightchart.h"
#include "nightmarksitem.h"

NightLegend::NightLegend(const QString &spo2Title, bool hasSpo2, QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    if (hasSpo2)
        addEntry(Line, NightChart::spo2Colour(), spo2Title);
    addEntry(Line, NightChart::pulseColour(), tr("Pulse"));
    addEntry(Band, NightChart::motionColour(), tr("Motion"));
    if (hasSpo2) {
        addEntry(Band, NightChart::event3Colour(), tr("3 % event"));
        addEntry(Band, NightChart::event4Colour(), tr("4 % event"));
    }
    addEntry(Band, NightChart::artefactColour(), tr("Artefact (no valid reading)"));
    addEntry(Mark, NightChart::spo2ReminderColour(), tr("SpO2 reminder on"));
    addEntry(Mark, NightChart::pulseReminderColour(), tr("Pulse reminder on"));
    row->addStretch(1);
}

void NightLegend::addEntry(Kind kind, const QColor &colour, const QString &text)
{
    // The swatch is a square one text line high, painted at the screen's device pixel ratio so it
    // stays sharp. For example, 16 px at ratio 2 gives a 32×32 pixmap that lays out as 16×16.
    const int size = fontMetrics().height();
    const qreal ratio = devicePixelRatioF();
    QPixmap swatch(QSize(size, size) * ratio);
    swatch.setDevicePixelRatio(ratio);
    swatch.fill(Qt::transparent);
    QPainter painter(&swatch);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
    case Line:
        painter.setPen(QPen(colour, 2));
        painter.drawLine(QPointF(1, size / 2.0), QPointF(size - 1, size / 2.0));
        break;
    case Band:
        painter.fillRect(QRectF(2, 2, size - 4, size - 4), colour);
        break;
    case Mark:
        // Uses the chart's own mark painter so the legend matches the plot, with the triangle
        // standing 3 px above the swatch's bottom edge.
        NightMarksItem::paintMark(&painter, QPointF(size / 2.0, size - 3), colour);
        break;
    }
    painter.end();

    auto *icon = new QLabel(this);
    icon->setPixmap(swatch);
    auto *label = new QLabel(text, this);
    // Relies on the constructor having set the QHBoxLayout before any entry is added; the cast
    // assumes that layout.
    auto *row = static_cast<QHBoxLayout *>(layout());
    row->addWidget(icon);
    row->addWidget(label);
    row->addSpacing(10);
}
