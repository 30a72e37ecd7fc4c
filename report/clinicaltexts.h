#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

struct NightMetrics;
class OxiDataController;

// The wording of the events and clinical figures, shared by the report's
// clinical page and the night view, so both say the same thing the same way.
class ClinicalTexts
{
    Q_DECLARE_TR_FUNCTIONS(ClinicalTexts)

public:
    // How the detector decides what an event is, in one sentence.
    static QString ruleText();
    // For a recording that brings drop counts of its own which differ from
    // the events listed, one line per differing threshold; else empty.
    static QString countNote(const OxiDataController &night, const NightMetrics &metrics);

    // "7 h 58 min", "8 min 32 s", "45 s".
    static QString duration(qint64 seconds);
    // A figure to the given decimals, "--" where it has no defined value.
    static QString number(const std::optional<double> &value, int decimals);
    // "2.1 %" of whole, "--" when whole is 0.
    static QString share(qint64 part, qint64 whole);
    // The time of day of an ISO 8601 wall-clock time ("02:50:33"), "--" when empty.
    static QString clockOf(const QString &isoTime);
};
