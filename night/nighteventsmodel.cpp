/*
 * Shows the desaturation events of a NightAnalysis, held by value, as a flat ten-column table with
 * one row per event. data() gives text for DisplayRole and a sortable number for UserRole, and
 * aligns every cell right. Clock columns turn sample indices into times from the analysis start
 * and interval; the seconds columns come from NightAnalysis::seconds.
 */
#include "nighteventsmodel.h"

NightEventsModel::NightEventsModel(const NightAnalysis &analysis, QObject *parent)
    : QAbstractTableModel(parent)
    , m_analysis(analysis)
{
}

int NightEventsModel::rowCount(const QModelIndex &parent) const
{
    // Flat table: an item has no children.
    return parent.isValid() ? 0 : m_analysis.events.size();
}

int NightEventsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString NightEventsModel::clock(qint64 index) const
{
    // The index is widened before multiplying; start 22:30:00, interval 4, index 150 gives
    // 22:40:00.
    return m_analysis.start.addSecs(qint64(m_analysis.interval) * index).toString(QStringLiteral("HH:mm:ss"));
}

QVariant NightEventsModel::data(const QModelIndex &index, int role) const
{
    // Rows past the event list give an empty value instead of an out-of-range access.
    if (!index.isValid() || index.row() >= m_analysis.events.size())
        return {};
    const DesaturationEvent &e = m_analysis.events.at(index.row());
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::UserRole)
        return {};
    const bool text = role == Qt::DisplayRole;
    switch (index.column()) {
    case Drop:
        return text ? QVariant(QStringLiteral("%1 %").arg(e.drop)) : QVariant(e.drop);
    // Sort key for Start: index 150 with drop 3 gives 1203, with drop 4 gives 1204, and index 151
    // starts at 1208, so starts still sort first.
    case Start:
        // Events of one start keep their order, 3 before 4.
        return text ? QVariant(clock(e.startIndex)) : QVariant(e.startIndex * 8 + e.drop);
    case NadirTime:
        return text ? QVariant(clock(e.nadirIndex)) : QVariant(e.nadirIndex);
    case End:
        return text ? QVariant(clock(e.endIndex)) : QVariant(e.endIndex);
    // Columns from here on give the same number for both roles.
    case Baseline:
        return e.baseline;
    case Nadir:
        return e.nadir;
    case Depth:
        return e.depth();
    case Fall:
        return m_analysis.seconds(e.startIndex, e.nadirIndex);
    case Recovery:
        return m_analysis.seconds(e.nadirIndex, e.endIndex);
    case Duration:
        return m_analysis.seconds(e.startIndex, e.endIndex);
    }
    return {};
}

QVariant NightEventsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and other roles come from the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Drop:
        return tr("Drop");
    case Start:
        return tr("Start");
    case NadirTime:
        return tr("Lowest at");
    case End:
        return tr("End");
    case Baseline:
        return tr("Baseline (%)");
    case Nadir:
        return tr("Nadir (%)");
    case Depth:
        return tr("Depth");
    case Fall:
        return tr("Fall (s)");
    case Recovery:
        return tr("Recovery (s)");
    case Duration:
        return tr("Duration (s)");
    }
    return {};
}
