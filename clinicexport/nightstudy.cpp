/*
 * Puts several nights' figures side by side. StudyNight::load parses and analyses one file.
 * compute builds one Row per Figure, in enum order, holding each night's value, a pooled value
 * from pooled and the spread over the nights that have the figure. csv writes those rows out per
 * night, followed by the summary rows. nightValue is the only place that maps a Figure to a
 * NightMetrics field, so compute and pooled always read the same values.
 */
#include "nightstudy.h"

#include <algorithm>
#include <cmath>

#include "branchcodes.h"
#include "nightanalysis.h"
#include "nightselection.h"
#include "oxidatacontroller.h"

namespace {

std::optional<double> opt(const std::optional<int> &v)
{
    // An absent int stays absent instead of turning into 0.
    return v ? std::optional<double>(*v) : std::nullopt;
}

std::optional<double> nightValue(const StudyNight &night, NightStudy::Figure figure)
{
    const NightMetrics &m = night.metrics;
    switch (figure) {
    case NightStudy::Duration: return double(m.recordedSeconds);
    case NightStudy::ValidTime: return double(m.validSeconds);
    case NightStudy::Spo2Mean: return m.spo2Mean;
    case NightStudy::Spo2Nadir: return opt(m.spo2Nadir);
    case NightStudy::Below90Percent: return m.below90Percent;
    // Without a valid sample there is no run to measure, not a run of 0 s.
    case NightStudy::Longest88: return m.validSeconds > 0 ? std::optional<double>(m.longest88Seconds) : std::nullopt;
    case NightStudy::Odi3: return m.odi3;
    case NightStudy::Odi4: return m.odi4;
    case NightStudy::Burden: return m.burden;
    case NightStudy::PulseMean: return m.pulseMean;
    }
    return std::nullopt;
}

// A sum over the nights that have the figure, and the weight they bring.
struct Weighted
{
    double sum = 0;
    double weight = 0;

    void add(double value, double w)
    {
        // mean divides the weighted sum by the total weight. Values of 90 over 3600 s and 94 over
        // 1800 s give (90·3600 + 94·1800) / 5400 ≈ 91.33.
        sum += value * w;
        weight += w;
    }
    // With no weight at all (no night has the figure, or every such night has 0 weight), the
    // result is empty instead of a division by zero.
    std::optional<double> mean() const { return weight > 0 ? std::optional<double>(sum / weight) : std::nullopt; }
};

// All nights taken as one long night: rates and means over the valid time
// of all of them, extremes over all of them.
std::optional<double> pooled(const QVector<StudyNight> &nights, NightStudy::Figure figure)
{
    if (nights.isEmpty())
        return std::nullopt;
    Weighted w;
    std::optional<double> extreme;
    for (const StudyNight &n : nights) {
        const NightMetrics &m = n.metrics;
        // Per-hour rates are weighted by valid hours, so the pooled ODI is all events over all
        // valid hours. For example, 10/h over 6 h and 20/h over 2 h give (60 + 40) / 8 = 12.5/h.
        const double validHours = double(m.validSeconds) / 3600.0;
        const std::optional<double> v = nightValue(n, figure);
        switch (figure) {
        case NightStudy::Duration:
        case NightStudy::ValidTime:
            // Duration and ValidTime always have a value from nightValue, so reading *v here is
            // sound. They are summed without weight and returned as totals.
            w.sum += *v;  // a total, not a mean
            break;
        case NightStudy::Spo2Mean:
        case NightStudy::Below90Percent:
            if (v)
                w.add(*v, double(m.validSeconds));
            break;
        case NightStudy::Odi3:
        case NightStudy::Odi4:
        case NightStudy::Burden:
            if (v)
                w.add(*v, validHours);
            break;
        case NightStudy::PulseMean:
            if (v)
                w.add(*v, double(n.pulseSeconds));
            break;
        case NightStudy::Spo2Nadir:
            // The pooled nadir is the lowest of all nights, and the pooled longest run below 88 is
            // the longest of all nights. Nights without the figure are passed over.
            if (v && (!extreme || *v < *extreme))
                extreme = v;
            break;
        case NightStudy::Longest88:
            if (v && (!extreme || *v > *extreme))
                extreme = v;
            break;
        }
    }
    // An empty list has already returned, so an empty extreme here means that no night had the
    // figure.
    if (figure == NightStudy::Spo2Nadir || figure == NightStudy::Longest88)
        return extreme;
    if (figure == NightStudy::Duration || figure == NightStudy::ValidTime)
        return w.sum;
    return w.mean();
}

QString csvNumber(const std::optional<double> &v)
{
    return v ? QString::number(*v, 'g', 15) : QString();
}

} // namespace

std::optional<StudyNight> StudyNight::load(const NightRef &night, QString *reason)
{
    OxiDataController recording;
    if (!recording.parseFile(night.path, night.branchCode)) {
        if (reason)
            *reason = QStringLiteral("%1: %2").arg(night.path, recording.errorString());
        return std::nullopt;
    }
    const NightAnalysis analysis = NightAnalysis::analyse(recording, !BranchCodes::isPulseOnly(night.branchCode));
    StudyNight n;
    n.sn = night.sn;
    n.checkTime = night.checkTime;
    // start is the recording's own start time, while checkTime stays the stored key. csv writes
    // both.
    n.start = recording.startDateTime;
    n.metrics = analysis.metrics;
    // Each valid pulse sample adds one sampling interval. For example, 100 valid samples at 4 s
    // give 400 s of pulse weight.
    for (const OxiPoint &p : qAsConst(recording.points)) {
        if (NightAnalysis::isValidPulse(p.pulse))
            n.pulseSeconds += analysis.interval;
    }
    return n;
}

NightStudy NightStudy::compute(const QVector<StudyNight> &nights)
{
    NightStudy study;
    study.m_nights = nights;
    // The rows follow enum order, which is the same order key and csv use for the columns.
    for (int f = 0; f < figureCount; ++f) {
        Row row;
        row.figure = Figure(f);
        QVector<double> present;
        for (const StudyNight &n : nights) {
            const std::optional<double> v = nightValue(n, row.figure);
            // Every night gets an entry, empty or not, so nights[i] of a row always belongs to
            // night i.
            row.nights.append(v);
            if (v)
                present.append(*v);
        }
        row.pooled = pooled(nights, row.figure);
        if (!present.isEmpty()) {
            // min and max come only from the nights that have the figure. With none, they stay
            // empty.
            row.min = *std::min_element(present.cbegin(), present.cend());
            row.max = *std::max_element(present.cbegin(), present.cend());
        }
        // The between-night SD needs at least two values and divides by n − 1. For example, 90 and
        // 94 give a mean of 92, squares summing to 8, and an SD of √8 ≈ 2.83.
        if (present.size() >= 2) {
            double mean = 0;
            for (double v : qAsConst(present))
                mean += v;
            mean /= present.size();
            double squares = 0;
            for (double v : qAsConst(present))
                squares += (v - mean) * (v - mean);
            row.sd = std::sqrt(squares / (present.size() - 1));
        }
        study.m_rows.append(row);
    }
    return study;
}

QString NightStudy::key(Figure figure)
{
    // The array is indexed by Figure, so each key must sit at its figure's position.
    static const char *const keys[figureCount] = {
        "duration_s", "valid_s", "spo2_mean", "spo2_nadir", "below90_pct",
        "longest88_s", "odi3", "odi4", "burden", "pulse_mean",
    };
    return QLatin1String(keys[figure]);
}

QByteArray NightStudy::csv() const
{
    QStringList header{QStringLiteral("night"), QStringLiteral("sn"), QStringLiteral("start")};
    for (int f = 0; f < figureCount; ++f)
        header << key(Figure(f));
    QString text = header.join(QLatin1Char(',')) + QLatin1Char('\n');
    // Night i's cells come from nights[i] of each row, which compute appended in the same order as
    // m_nights.
    for (int i = 0; i < m_nights.size(); ++i) {
        QStringList cells{m_nights.at(i).checkTime, m_nights.at(i).sn,
                          m_nights.at(i).start.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"))};
        for (const Row &row : m_rows)
            cells << csvNumber(row.nights.at(i));
        text += cells.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    // Writes one summary row from a chosen Row field through a pointer to member. The name fills
    // the first cell and the sn and start cells stay empty.
    const auto summary = [this, &text](const char *name, std::optional<double> Row::*field) {
        QStringList cells{QLatin1String(name), QString(), QString()};
        for (const Row &row : m_rows)
            cells << csvNumber(row.*field);
        text += cells.join(QLatin1Char(',')) + QLatin1Char('\n');
    };
    summary("pooled", &Row::pooled);
    summary("sd", &Row::sd);
    summary("min", &Row::min);
    summary("max", &Row::max);
    return text.toUtf8();
}
