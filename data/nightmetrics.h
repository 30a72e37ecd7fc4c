#pragma once

#include <QString>

#include <optional>

// The clinical figures of one night, over its valid samples only. A figure
// without a defined result (no valid samples, no valid time) is empty, so
// that nobody can mistake it for a measured 0.
struct NightMetrics
{
    qint64 recordedSeconds = 0;
    qint64 validSeconds = 0;       // valid SpO2 samples x interval
    int intervalSeconds = 0;
    int artefactSpans = 0;

    std::optional<double> spo2Mean;
    std::optional<double> spo2Sd;      // population
    std::optional<double> spo2Median;
    std::optional<int> spo2Nadir;
    QString spo2NadirTime;             // first occurrence; empty without a nadir

    qint64 below90Seconds = 0;
    qint64 atOrBelow88Seconds = 0;
    qint64 below85Seconds = 0;
    qint64 below80Seconds = 0;
    std::optional<double> below90Percent;  // of the valid time
    qint64 longest88Seconds = 0;           // longest unbroken run of valid samples <= 88

    int events3 = 0;
    int events4 = 0;
    std::optional<double> odi3;            // events per hour of valid time
    std::optional<double> odi4;
    std::optional<double> burden;          // %·min per hour of valid time, 3-point events

    std::optional<double> pulseMean;
    std::optional<int> pulseMin;
    QString pulseMinTime;
    std::optional<int> pulseMax;
    QString pulseMaxTime;
};
