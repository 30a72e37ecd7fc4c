/*
 * Turns synthesized points into recorder files. rawSamples maps each point to the byte values of
 * the chosen format. summarise computes the averages, minimum, drop counts, time below 90 % and
 * score that a recorder stores. encode feeds both into a RecordingWriter set up for that format,
 * and only the old formats and the kind-4 new format carry the summary.
 */
#include "demorecording.h"

#include "dropanalysis.h"
#include "recordingwriter.h"

namespace {

// The old header has no interval, only a version byte that implies one.
int oldVersionFor(int interval)
{
    // Interval 1 maps to version 6 and 2 to version 2; anything else, 4 included, maps to 3.
    switch (interval) {
    case 1: return 6;
    case 2: return 2;
    default: return 3;
    }
}

QVector<RawSample> rawSamples(const QVector<OxiPoint> &points, DemoFormat format)
{
    // Each format marks a missing value its own way and packs the flags differently.
    const int marker = format == DemoFormat::NewZeroMarker ? 0 : 0xFF;
    QVector<RawSample> raw;
    raw.reserve(points.size());
    for (const OxiPoint &p : points) {
        // The five-byte layout stores values as they are, with the flags in the high byte of the
        // two-byte motion field.
        if (format == DemoFormat::OldFiveByte) {
            raw.append({p.spo2, p.pulse, p.motion | (p.flags << 8)});
            continue;
        }
        const int spo2 = p.hasSpo2() ? p.spo2 : marker;
        // Capped at 254 so that a valid pulse never equals the 0xFF marker.
        const int pulse = p.hasPulse() ? qMin<int>(p.pulse, 254) : marker;
        // Six bits of motion and the top two flag bits share one byte.
        raw.append({spo2, pulse, (p.motion & 0x3F) | (p.flags & 0xC0)});
    }
    return raw;
}

} // namespace

DemoRecording::Summary DemoRecording::summarise(const QVector<OxiPoint> &points, int interval)
{
    Summary s;
    qint64 spo2Sum = 0, pulseSum = 0;
    int spo2Count = 0, pulseCount = 0, below90 = 0;
    for (const OxiPoint &p : points) {
        if (p.hasSpo2()) {
            spo2Sum += p.spo2;
            ++spo2Count;
            // spo2Min starts at 0xFF, so it stays at that no-value mark unless some SpO2 is
            // present.
            s.spo2Min = qMin<int>(s.spo2Min, p.spo2);
            below90 += p.spo2 < 90;
        }
        if (p.hasPulse()) {
            pulseSum += p.pulse;
            ++pulseCount;
        }
    }
    if (pulseCount > 0)
        s.pulseAvg = int(pulseSum / pulseCount);
    if (spo2Count == 0)
        return s;

    s.spo2Avg = int(spo2Sum / spo2Count);
    const DropAnalysis::Counts drops = DropAnalysis::countDrops(points, interval);
    s.drops3 = drops.drops3;
    s.drops4 = drops.drops4;
    // Each sample below 90 counts for interval seconds, so 30 samples at 4 s give 120.
    s.few90 = below90 * interval;
    // The recorders' score: ten for a calm night, less for every hourly drop
    // of 4 points and every minute below 90 %.
    const double hours = qMax(1.0, double(points.size()) * interval / 3600);
    s.o2Score = qBound(10, 100 - qRound(3 * s.drops4 / hours) - s.few90 / 60, 100);
    return s;
}

QByteArray DemoRecording::encode(const QVector<OxiPoint> &points, DemoFormat format, const QDateTime &start,
                                 int interval)
{
    const QVector<RawSample> raw = rawSamples(points, format);
    const Summary s = summarise(points, interval);
    switch (format) {
    case DemoFormat::OldThreeByte:
    case DemoFormat::OldFiveByte:
        return RecordingWriter::oldFormat()
            .threeByte(format == DemoFormat::OldThreeByte)
            .version(oldVersionFor(interval))
            .duration(points.size() * interval)
            .start(start)
            .samples(raw)
            .summary(s.spo2Avg, s.spo2Min, s.drops3, s.drops4, s.few90, s.o2Score, s.pulseAvg)
            .bytes();
    case DemoFormat::NewWithSummary:
        return RecordingWriter::newFormat()
            .kind(4)
            .interval(interval)
            .start(start)
            .samples(raw)
            .summary(s.spo2Avg, s.spo2Min, s.drops3, s.drops4, s.few90, s.o2Score, s.pulseAvg)
            .bytes();
    case DemoFormat::NewPlain:
    case DemoFormat::NewZeroMarker:
        // These formats get no summary: kind 7 for the zero-marker files, kind 1 otherwise.
        break;
    }
    return RecordingWriter::newFormat()
        .kind(format == DemoFormat::NewZeroMarker ? 7 : 1)
        .interval(interval)
        .start(start)
        .samples(raw)
        .bytes();
}
