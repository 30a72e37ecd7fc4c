/*
 * Turns a NightStudy's figures into the texts that both StudyView and StudyPdf show: row names
 * with units, night headers, per-night cells and the pooled, SD and range cells. cell is the
 * single place where a value is formatted by its figure, so screen and PDF print the same numbers.
 */
#include "studytable.h"

#include <cmath>

namespace {

QString hoursMinutes(double seconds)
{
    // Rounds to whole minutes before splitting, so 5399.6 s becomes 90 min and prints 1:30.
    const qint64 minutes = qRound64(seconds / 60.0);
    return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

QString StudyTable::title()
{
    return tr("Multi-night study");
}

QString StudyTable::figureName(NightStudy::Figure figure)
{
    switch (figure) {
    case NightStudy::Duration: return tr("Duration (h:mm)");
    case NightStudy::ValidTime: return tr("Valid time (h:mm)");
    case NightStudy::Spo2Mean: return tr("Mean SpO2 (%)");
    case NightStudy::Spo2Nadir: return tr("Lowest SpO2 (%)");
    case NightStudy::Below90Percent: return tr("Time below 90 % (% of valid time)");
    case NightStudy::Longest88: return tr("Longest run at or below 88 % (min)");
    case NightStudy::Odi3: return tr("ODI 3 % (per hour)");
    case NightStudy::Odi4: return tr("ODI 4 % (per hour)");
    case NightStudy::Burden: return tr("Desaturation burden (%·min per hour)");
    case NightStudy::PulseMean: return tr("Mean pulse rate (bpm)");
    }
    // A figure value not listed in the switch gets an empty name.
    return QString();
}

QString StudyTable::cell(NightStudy::Figure figure, const std::optional<double> &value)
{
    if (!value)
        return QStringLiteral("--");
    switch (figure) {
    case NightStudy::Duration:
    case NightStudy::ValidTime:
        return hoursMinutes(*value);
    case NightStudy::Longest88:
        // The value is divided by 60 to give minutes, as the row name states. For example, 150
        // prints 2.5.
        return QString::number(*value / 60.0, 'f', 1);
    case NightStudy::Spo2Nadir:
        return QString::number(*value, 'f', 0);
    default:
        return QString::number(*value, 'f', 1);
    }
}

QString StudyTable::nightHeader(int night) const
{
    const QDateTime start = m_study.nights().at(night).start;
    return start.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('\n') + start.toString(QStringLiteral("HH:mm"));
}

QStringList StudyTable::summaryHeaders()
{
    return {tr("Pooled"), tr("SD between nights"), tr("Range")};
}

QString StudyTable::summaryCell(int row, int column) const
{
    const NightStudy::Row &r = m_study.rows().at(row);
    switch (column) {
    case 0: return cell(r.figure, r.pooled);
    // The nadir's SD is formatted like Spo2Mean, with one decimal, because the nadir's own format
    // would round the SD to a whole number.
    case 1: return cell(r.figure == NightStudy::Spo2Nadir ? NightStudy::Spo2Mean : r.figure, r.sd);
    default:
        // Only min decides whether a range is shown. A missing max would print as "--" after the
        // dash.
        if (!r.min)
            return QStringLiteral("--");
        return cell(r.figure, r.min) + QStringLiteral(" – ") + cell(r.figure, r.max);
    }
}

QString StudyTable::nightCell(int row, int night) const
{
    const NightStudy::Row &r = m_study.rows().at(row);
    return cell(r.figure, r.nights.at(night));
}

QString StudyTable::note()
{
    return tr("Pooled: all nights taken as one, weighted by their valid time; spread: the standard deviation "
              "between nights and the lowest and highest night.");
}
