#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVector>

#include "desaturationevent.h"
#include "nightmetrics.h"

class OxiDataController;

// A run of consecutive samples whose SpO2 is not a believable reading.
struct ArtefactSpan
{
    qint64 firstIndex = 0;
    qint64 count = 0;
};

// Why a night scored as it did: every desaturation the detector counted,
// the spans it could not read, and the clinical figures over the rest.
class NightAnalysis
{
public:
    // A believable reading: not the no-value marker and within these bounds.
    static bool isValidSpo2(int spo2) { return spo2 >= 50 && spo2 <= 100; }
    static bool isValidPulse(int pulse) { return pulse >= 25 && pulse <= 250; }

    // hasSpo2 is false for pulse-only recorders: their SpO2 bytes mean
    // nothing, so the whole night is one artefact span and has no events.
    static NightAnalysis analyse(const OxiDataController &night, bool hasSpo2);

    // Wall-clock time of sample index, ISO 8601 without zone: the recorder's
    // clock knows no zone, so none is applied.
    QString clockTime(qint64 index) const;
    // Seconds between two sample indexes.
    qint64 seconds(qint64 fromIndex, qint64 toIndex) const { return qint64(interval) * (toIndex - fromIndex); }

    // Every event as CSV with LF line ends, one row per event.
    QByteArray eventsCsv() const;
    // The metrics as one JSON object, in the order a reader expects them.
    QByteArray metricsJson() const;

    int interval = 0;
    QDateTime start;
    QVector<DesaturationEvent> events;
    QVector<ArtefactSpan> artefacts;
    NightMetrics metrics;
};
