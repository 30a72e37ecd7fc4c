#pragma once

// A ten-hour night at a 1-s interval for the benchmarks: SpO2 and pulse
// wander slowly, as they do in a sleeping person (a step of one point every
// few seconds), and now and then a desaturation.
#include <QRandomGenerator>
#include <QVector>

#include "recordingwriter.h"

inline QVector<RawSample> tenHourNightSamples(bool busyMotion)
{
    QRandomGenerator rng(7);
    QVector<RawSample> samples;
    int spo2 = 96;
    int pulse = 60;
    while (samples.size() < 36000) {
        for (int i = int(rng.bounded(60, 600)); i > 0; --i) {
            if (rng.bounded(8) == 0)
                spo2 = qBound(94, spo2 + (rng.bounded(2) ? 1 : -1), 98);
            if (rng.bounded(4) == 0)
                pulse = qBound(50, pulse + (rng.bounded(2) ? 1 : -1), 75);
            // Busy: motion over the whole range and a reminder now and then, for the chart.
            const int motion = busyMotion ? int(rng.bounded(0, 64)) | (rng.bounded(20) == 0 ? 0x80 : 0)
                                          : int(rng.bounded(0, 4));
            samples.append({spo2, pulse, motion});
        }
        const int depth = int(rng.bounded(3, 9));
        for (int i = 1; i <= 12; ++i)
            samples.append({spo2 - depth * i / 12, pulse + 4, 2});
        for (int i = 0; i < 8; ++i)
            samples.append({spo2 - depth, pulse + 6, 1});
    }
    samples.resize(36000);
    return samples;
}
