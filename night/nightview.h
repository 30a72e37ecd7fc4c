#pragma once

#include <QWidget>

#include "nightanalysis.h"
#include "oxipoint.h"

class NightChart;
class NightEventsModel;
class OxiDataController;
class QLabel;
class QSortFilterProxyModel;
class QTableView;

// One night to explore: the zoomable chart, the events the detector
// counted (selecting one zooms the chart to it), the rule that made them
// events, and the events as CSV.
class NightView : public QWidget
{
    Q_OBJECT

public:
    NightView(const OxiDataController &night, QWidget *parent = nullptr);

    const NightAnalysis &analysis() const { return m_analysis; }
    NightChart *chart() const { return m_chart; }
    QTableView *eventsTable() const { return m_table; }

    // The events CSV, the same bytes as the tool's `events`; false with
    // the reason when it could not be written whole.
    bool exportEventsTo(const QString &path, QString *error) const;

private:
    QWidget *createChartPanel(const OxiDataController &night, bool hasSpo2, const QString &spo2Title);
    QWidget *createEventsPanel();
    QString summaryText() const;
    void showPointer(double seconds);
    void zoomToEvent(const QModelIndex &index);
    void exportEvents();

    NightAnalysis m_analysis;
    QVector<OxiPoint> m_points;
    NightChart *m_chart = nullptr;
    QLabel *m_readout = nullptr;
    NightEventsModel *m_model = nullptr;
    QSortFilterProxyModel *m_sorted = nullptr;
    QTableView *m_table = nullptr;
    QString m_suggestedName;
};
