#pragma once

#include <QtGlobal>

// One desaturation the detector counted. Indexes number the recording's
// samples from 0; the times follow from them and the sampling interval.
struct DesaturationEvent
{
    int drop = 0;            // the threshold it counted for: 3 or 4 points
    qint64 startIndex = 0;   // the baseline sample, where the fall was found to start
    qint64 nadirIndex = 0;   // the lowest sample; a later equal value moves it
    qint64 endIndex = 0;     // the first sample back at or above the baseline
    int baseline = 0;
    int nadir = 0;

    int depth() const { return baseline - nadir; }
};
