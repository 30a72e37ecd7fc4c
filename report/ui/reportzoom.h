#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

class O2ReportWidget;
class QScrollArea;

// How large the report pages are in the window's scroll area: fitted to
// the area's width (the default), a whole page in view, or a scale the user
// zoomed to. Follows resizes of the area, zooms on Ctrl + wheel, and keeps
// the choice in the settings between starts.
class ReportZoom : public QObject
{
    Q_OBJECT

public:
    enum Mode { FitWidth, FitPage, Custom };

    static constexpr double minScale = 1.0;    // pixels per millimetre
    static constexpr double maxScale = 20.0;
    static constexpr double stepFactor = 1.25;

    // Pixels per millimetre at which a page fills a viewport of that size
    // across, or fits in it whole; never below minScale.
    static double fitWidthScale(const QSize &viewport);
    static double fitPageScale(const QSize &viewport);

    // Reads the stored choice.
    explicit ReportZoom(QScrollArea *area, QObject *parent = nullptr);

    Mode mode() const { return m_mode; }
    // The scale the shown report has, or would have.
    double scale() const;
    // The report now in the area, or null; takes the current zoom at once.
    void setReport(O2ReportWidget *report);

public slots:
    void zoomIn();
    void zoomOut();
    void fitWidth();
    void fitPage();

signals:
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setZoom(Mode mode, double scale);
    void apply();
    // The viewport the page is fitted to: the whole area, less a vertical
    // scroll bar whenever the pages will be taller than the area.
    QSize fitViewport(Mode mode) const;
    double fitScale(Mode mode) const;
    void store() const;

    QScrollArea *m_area;
    QPointer<O2ReportWidget> m_report;
    Mode m_mode = FitWidth;
    double m_scale = 5.0;   // for Custom
};
