#pragma once

#include <QPointF>
#include <QString>
#include <QVector>

#include "trendtypes.h"

// The scales the trend restores whenever range or series change.
namespace TrendAxes {

struct Scale
{
    double min = 0;
    double max = 0;
    double step = 0;
    int maxMajor = 0;
    int maxMinor = 0;
    bool lowerBoundPrefix = false;   // lowest label reads "≤…": values are clamped up to it
    bool percentSuffix = false;
    bool upperBoundPrefix = false;   // highest label reads "≥…": values are capped down to it
};

Scale timeScale(TrendRange range);
// How far the time window moves so that the newest night is in it: 0 while
// it lies inside the window ending now; otherwise the window ends one slot
// after it (a recorder last worn weeks ago, or one whose clock runs ahead).
// Any series counts: a night is there even where one value is missing.
double shiftToNewest(const Scale &time, const TrendPoints &points);
// The pulse axis depends on the recorder: baby monitors reach higher rates.
Scale valueScale(TrendSeries series, const QString &branchCode);

} // namespace TrendAxes
