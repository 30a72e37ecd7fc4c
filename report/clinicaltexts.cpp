/*
 * Produces the translated wording of the clinical figures as static functions that keep no state.
 * Each takes plain values and returns a string, and a value that is missing or cannot be worked
 * out becomes "--".
 */
#include "clinicaltexts.h"

#include "nightmetrics.h"
#include "oxidatacontroller.h"

QString ClinicalTexts::ruleText()
{
    return tr("An event is a fall of at least 3 (or 4) points from a baseline, reaching its lowest value 8 to 120 s "
              "after the fall began and regaining the baseline less than 20 s after that; readings outside "
              "50–100 % count as artefacts, and rates are per hour of valid time.");
}

QString ClinicalTexts::countNote(const OxiDataController &night, const NightMetrics &metrics)
{
    // Only these recordings bring counts of their own to compare with.
    if (night.fileType != OxiDataController::OldFormat && night.fileType != OxiDataController::NewWithSummary)
        return QString();
    QStringList lines;
    const struct
    {
        int drop;
        int listed;
        int counted;
    } thresholds[] = {{3, metrics.events3, night.drops3}, {4, metrics.events4, night.drops4}};
    // One line per threshold whose listed count differs from the recorder's: 12 listed against 14
    // counted at 3 points gives one line, and equal counts give none.
    for (const auto &t : thresholds) {
        if (t.listed != t.counted) {
            lines << tr("Drops over %1%: %2 events listed; the recorder counted %3")
                         .arg(t.drop)
                         .arg(t.listed)
                         .arg(t.counted);
        }
    }
    return lines.join(QLatin1Char('\n'));
}

QString ClinicalTexts::duration(qint64 seconds)
{
    // Lower units are cut, not rounded: 28680 s gives "7 h 58 min", 512 s gives "8 min 32 s".
    if (seconds >= 3600)
        return tr("%1 h %2 min").arg(seconds / 3600).arg(seconds % 3600 / 60);
    if (seconds >= 60)
        return tr("%1 min %2 s").arg(seconds / 60).arg(seconds % 60);
    return tr("%1 s").arg(seconds);
}

QString ClinicalTexts::number(const std::optional<double> &value, int decimals)
{
    return value ? QString::number(*value, 'f', decimals) : QStringLiteral("--");
}

QString ClinicalTexts::share(qint64 part, qint64 whole)
{
    // A whole of 0 or less would divide by zero, so it reads "--".
    return whole > 0 ? QString::number(100.0 * double(part) / double(whole), 'f', 1) + QStringLiteral(" %")
                     : QStringLiteral("--");
}

QString ClinicalTexts::clockOf(const QString &isoTime)
{
    // Drops the first 11 characters, the date and the "T" of an ISO 8601 date-time, and keeps the
    // time of day and whatever follows it.
    return isoTime.isEmpty() ? QStringLiteral("--") : isoTime.mid(11);
}
