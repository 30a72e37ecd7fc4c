#pragma once

#include <QColor>
#include <QDateTime>

#include <qwt_plot.h>

class NightAnalysis;
class OxiDataController;

// A whole night's SpO2, pulse and motion on one time axis, with the
// desaturation events and unreadable spans shaded and the reminder marks
// along the bottom. The wheel zooms around the pointer, dragging a span
// zooms to it, dragging with the right button pans; the view never leaves
// the night.
class NightChart : public QwtPlot
{
    Q_OBJECT

public:
    // The narrowest view: a minute, so that a single event still shows its fall.
    static constexpr double minimumSpan = 60;

    static QColor spo2Colour() { return QColor(0x1f, 0x5f, 0xbf); }
    static QColor pulseColour() { return QColor(0xc0, 0x39, 0x2b); }
    static QColor motionColour() { return QColor(0x7f, 0x8c, 0x8d); }
    static QColor event3Colour() { return QColor(0xf5, 0xb0, 0x41, 110); }
    static QColor event4Colour() { return QColor(0xd3, 0x3b, 0x2f, 120); }
    static QColor artefactColour() { return QColor(0x80, 0x80, 0x80, 80); }
    static QColor spo2ReminderColour() { return QColor(0x20, 0x20, 0x20); }
    static QColor pulseReminderColour() { return QColor(0x8e, 0x44, 0xad); }

    explicit NightChart(QWidget *parent = nullptr);

    // spo2Title names the oxygen series as the recorder's model calls it.
    void setNight(const OxiDataController &night, const NightAnalysis &analysis, bool hasSpo2,
                  const QString &spo2Title);

    void showWholeNight();
    // Shows from..to seconds after the first sample, kept inside the night
    // and at least minimumSpan wide.
    void showSpan(double from, double to);
    double visibleFrom() const;
    double visibleTo() const;
    double nightSeconds() const { return m_nightSeconds; }

    // The wheel's zoom step around a point of the time axis; positive
    // steps zoom in.
    void zoomAround(double seconds, double steps);

signals:
    // Seconds after the first sample under the pointer; negative when it left.
    void pointerMoved(double seconds);
    void viewChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void keepInsideNight();

    double m_nightSeconds = 0;
};
