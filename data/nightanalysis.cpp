/*
 * Turns one night of oximeter samples into events, summary metrics and two text exports. `analyse`
 * first asks `DropAnalysis` for the desaturation events, then makes one pass over the points. That
 * pass fills a histogram of readable SpO2 values, the seconds spent under each threshold, the
 * spans of unreadable samples, the longest run at or below 88, and the pulse extremes. Metrics
 * that the data cannot support stay unset, and `metricsJson` writes them as null. `clockTime` maps
 * a sample index to the recorder's wall clock, and both exports use it.
 */
#include "nightanalysis.h"

#include <QLocale>

#include <cmath>

#include "dropanalysis.h"
#include "oxidatacontroller.h"

namespace {

// Above a minute per sample the detector has no window, so event rates
// would read as a measured 0 where nothing could be measured.
constexpr int maxDetectableInterval = 60;

// SpO2 readings of the valid range, counted per value: mean, spread and
// median follow exactly from the counts, without sorting the night.
struct Spo2Histogram
{
    // Indexed directly by the reading, so `add` must only receive values 0..100.
    qint64 counts[101] = {};
    qint64 total = 0;

    void add(int value)
    {
        ++counts[value];
        ++total;
    }

    double mean() const
    {
        qint64 sum = 0;
        for (int v = 0; v <= 100; ++v)
            sum += counts[v] * v;
        // Divides by total, so this is only called once at least one value has been added.
        return double(sum) / double(total);
    }

    double populationSd(double mean) const
    {
        double squares = 0;
        for (int v = 0; v <= 100; ++v)
            squares += double(counts[v]) * (v - mean) * (v - mean);
        // Population spread, divided by total rather than total - 1: readings 95 and 97 give mean
        // 96, squares 2 and spread 1.
        return std::sqrt(squares / double(total));
    }

    // The value at sorted position k, from 0.
    int valueAt(qint64 k) const
    {
        // Walks the cumulative counts: with two 95s and one 97, k = 2 passes both 95s and lands on
        // 97.
        for (int v = 0; v <= 100; ++v) {
            if (k < counts[v])
                return v;
            k -= counts[v];
        }
        return 100;
    }

    double median() const
    {
        // An odd total reads the same middle position twice; a total of 4 averages positions 1 and
        // 2.
        return (valueAt((total - 1) / 2) + valueAt(total / 2)) / 2.0;
    }
};

// The first and the extreme value of a series, with where it was first seen.
struct Extreme
{
    int value = 0;
    // -1 marks "nothing seen yet", so the first value is always taken.
    qint64 index = -1;

    void takeIfLower(int v, qint64 i)
    {
        // The strict comparison keeps the earliest index when a value repeats.
        if (index < 0 || v < value)
            *this = {v, i};
    }
    void takeIfHigher(int v, qint64 i)
    {
        if (index < 0 || v > value)
            *this = {v, i};
    }
};

QString number(double value)
{
    // Shortest text that reads back as the same double.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

NightAnalysis NightAnalysis::analyse(const OxiDataController &night, bool hasSpo2)
{
    NightAnalysis a;
    a.interval = night.interval;
    a.start = night.startDateTime;
    const QVector<OxiPoint> &points = night.points;
    const qint64 n = points.size();
    const qint64 interval = night.interval;
    NightMetrics &m = a.metrics;
    m.intervalSeconds = night.interval;
    // Counts every sample, readable or not.
    m.recordedSeconds = n * interval;

    // Without SpO2 or without an interval no events are sought, so both event counts stay 0.
    if (hasSpo2 && interval > 0)
        a.events = DropAnalysis::findEvents(points, night.interval);

    Spo2Histogram spo2;
    Extreme nadir;
    qint64 run88 = 0;
    qint64 longest88 = 0;
    qint64 pulseSum = 0;
    qint64 pulseCount = 0;
    Extreme pulseMin;
    Extreme pulseMax;
    for (qint64 i = 0; i < n; ++i) {
        const OxiPoint &p = points.at(int(i));
        // When the night has no SpO2, every sample becomes part of an artefact span.
        const bool valid = hasSpo2 && isValidSpo2(p.spo2);
        if (valid) {
            spo2.add(p.spo2);
            nadir.takeIfLower(p.spo2, i);
            m.below90Seconds += p.spo2 < 90 ? interval : 0;
            m.atOrBelow88Seconds += p.spo2 <= 88 ? interval : 0;
            m.below85Seconds += p.spo2 < 85 ? interval : 0;
            m.below80Seconds += p.spo2 < 80 ? interval : 0;
        } else if (a.artefacts.isEmpty() || a.artefacts.last().firstIndex + a.artefacts.last().count != i) {
            a.artefacts.append({i, 1});
        } else {
            ++a.artefacts.last().count;
        }
        // An unreadable sample also breaks the run at or below 88.
        run88 = valid && p.spo2 <= 88 ? run88 + 1 : 0;
        longest88 = qMax(longest88, run88);

        if (p.hasPulse() && isValidPulse(p.pulse)) {
            pulseSum += p.pulse;
            ++pulseCount;
            pulseMin.takeIfLower(p.pulse, i);
            pulseMax.takeIfHigher(p.pulse, i);
        }
    }

    m.validSeconds = spo2.total * interval;
    m.longest88Seconds = longest88 * interval;
    m.artefactSpans = a.artefacts.size();
    for (const DesaturationEvent &e : qAsConst(a.events))
        (e.drop == 3 ? m.events3 : m.events4) += 1;

    // With no readable sample the SpO2 statistics and nadir time remain unset.
    if (spo2.total > 0) {
        m.spo2Mean = spo2.mean();
        m.spo2Sd = spo2.populationSd(*m.spo2Mean);
        m.spo2Median = spo2.median();
        m.spo2Nadir = nadir.value;
        m.spo2NadirTime = a.clockTime(nadir.index);
    }
    if (m.validSeconds > 0) {
        const double validHours = double(m.validSeconds) / 3600.0;
        m.below90Percent = 100.0 * double(m.below90Seconds) / double(m.validSeconds);
        // Event rates and burden stay unset above this interval instead of reading as 0.
        if (interval <= maxDetectableInterval) {
            m.odi3 = double(m.events3) / validHours;
            m.odi4 = double(m.events4) / validHours;
            // Every sample of each 3-point event counts, readable or not:
            // the detector's own samples are what made it an event.
            qint64 area = 0;
            for (const DesaturationEvent &e : qAsConst(a.events)) {
                if (e.drop != 3)
                    continue;
                // Adds the depth below baseline times the interval for each sample from start to
                // end: baseline 95 with samples 95, 92, 95 at 1 s gives 3 point-seconds.
                for (qint64 i = e.startIndex; i <= e.endIndex; ++i)
                    area += qMax(0, e.baseline - int(points.at(int(i)).spo2)) * interval;
            }
            // Point-seconds become point-minutes, then are taken per hour of readable data.
            m.burden = double(area) / 60.0 / validHours;
        }
    }
    // Pulse fields remain unset when no sample carries a readable pulse.
    if (pulseCount > 0) {
        m.pulseMean = double(pulseSum) / double(pulseCount);
        m.pulseMin = pulseMin.value;
        m.pulseMinTime = a.clockTime(pulseMin.index);
        m.pulseMax = pulseMax.value;
        m.pulseMaxTime = a.clockTime(pulseMax.index);
    }
    return a;
}

QString NightAnalysis::clockTime(qint64 index) const
{
    // Adds interval × index seconds and formats without a zone: index 10 at a 4-s interval is 40 s
    // after the start.
    return start.addSecs(qint64(interval) * index).toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
}

QByteArray NightAnalysis::eventsCsv() const
{
    // The columns follow the order in which each row below fills them.
    QString csv = QStringLiteral("drop,start,nadir_time,end,baseline,nadir,depth,fall_s,recovery_s,duration_s,"
                                 "start_index,nadir_index,end_index\n");
    for (const DesaturationEvent &e : events) {
        csv += QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8,%9,")
                   .arg(e.drop)
                   .arg(clockTime(e.startIndex), clockTime(e.nadirIndex), clockTime(e.endIndex))
                   .arg(e.baseline)
                   .arg(e.nadir)
                   .arg(e.depth())
                   .arg(seconds(e.startIndex, e.nadirIndex))
                   .arg(seconds(e.nadirIndex, e.endIndex))
             + QStringLiteral("%1,%2,%3,%4\n")
                   .arg(seconds(e.startIndex, e.endIndex))
                   .arg(e.startIndex)
                   .arg(e.nadirIndex)
                   .arg(e.endIndex);
    }
    return csv.toUtf8();
}

QByteArray NightAnalysis::metricsJson() const
{
    QStringList fields;
    // Written by hand, so the keys appear in exactly the order of the calls below.
    const auto add = [&fields](const char *key, const QString &value) {
        fields << QStringLiteral("  \"%1\": %2").arg(QLatin1String(key), value);
    };
    const auto addReal = [&add](const char *key, const std::optional<double> &v) {
        add(key, v ? number(*v) : QStringLiteral("null"));
    };
    const auto addInt = [&add](const char *key, const std::optional<qint64> &v) {
        add(key, v ? QString::number(*v) : QStringLiteral("null"));
    };
    const auto addTime = [&add](const char *key, const QString &time) {
        // An empty time means "never seen" and is written as null.
        add(key, time.isEmpty() ? QStringLiteral("null") : QLatin1Char('"') + time + QLatin1Char('"'));
    };
    // Widens int optionals so that `addInt` serves both widths.
    const auto optionalInt = [](const std::optional<int> &v) { return v ? std::optional<qint64>(*v) : std::nullopt; };
    const NightMetrics &m = metrics;
    addReal("spo2_mean", m.spo2Mean);
    addReal("spo2_sd", m.spo2Sd);
    addReal("spo2_median", m.spo2Median);
    addInt("spo2_nadir", optionalInt(m.spo2Nadir));
    addTime("spo2_nadir_time", m.spo2NadirTime);
    addInt("below90_s", m.below90Seconds);
    addInt("at_or_below88_s", m.atOrBelow88Seconds);
    addInt("below85_s", m.below85Seconds);
    addInt("below80_s", m.below80Seconds);
    addReal("below90_pct", m.below90Percent);
    addInt("longest88_s", m.longest88Seconds);
    addInt("events3", m.events3);
    addInt("events4", m.events4);
    addReal("odi3", m.odi3);
    addReal("odi4", m.odi4);
    addReal("burden", m.burden);
    addReal("pulse_mean", m.pulseMean);
    addInt("pulse_min", optionalInt(m.pulseMin));
    addTime("pulse_min_time", m.pulseMinTime);
    addInt("pulse_max", optionalInt(m.pulseMax));
    addTime("pulse_max_time", m.pulseMaxTime);
    addInt("valid_s", m.validSeconds);
    addInt("recorded_s", m.recordedSeconds);
    addInt("interval_s", m.intervalSeconds);
    addInt("artefacts", m.artefactSpans);
    return (QStringLiteral("{\n") + fields.join(QStringLiteral(",\n")) + QStringLiteral("\n}\n")).toUtf8();
}
