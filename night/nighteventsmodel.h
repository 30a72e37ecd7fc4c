#pragma once

#include <QAbstractTableModel>

#include "nightanalysis.h"

// The events of one night as a table; Qt::UserRole gives each cell's
// value as a number, so that every column sorts by what it means.
class NightEventsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Drop, Start, NadirTime, End, Baseline, Nadir, Depth, Fall, Recovery, Duration, ColumnCount };

    explicit NightEventsModel(const NightAnalysis &analysis, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const DesaturationEvent &event(int row) const { return m_analysis.events.at(row); }

private:
    QString clock(qint64 index) const;

    NightAnalysis m_analysis;
};
