#include "trendaxes.h"

#include <cmath>

#include "branchcodes.h"

namespace TrendAxes {

Scale timeScale(TrendRange range)
{
    switch (range) {
    case TrendYear:
        return {-12, 0, 3, 6, 3};
    case TrendMonth:
        return {-30, 0, 7, 4, 7};
    case TrendWeek:
        break;
    }
    return {-7, 0, 1, 7, 1};
}

double shiftToNewest(const Scale &time, const TrendPoints &points)
{
    bool any = false;
    double newest = 0;
    for (const QVector<QPointF> &series : points) {
        for (const QPointF &p : series) {
            newest = any ? qMax(newest, p.x()) : p.x();
            any = true;
        }
    }
    if (!any || (newest >= time.min && newest <= time.max))
        return 0;
    // Whole slots, so ticks and labels stay on days or months.
    return std::ceil(newest) + 1 - time.max;
}

Scale valueScale(TrendSeries series, const QString &branchCode)
{
    switch (series) {
    case TrendO2Score:
        return {0, 10, 1, 10, 1};
    case TrendDrops:
        // A night of 83 drops sits on the 50 line; the label says it may be more.
        return {0, 50, 10, 6, 10, false, false, true};
    case TrendLowestSpO2:
    case TrendAvgSpO2:
        return {70, 100, 5, 6, 5, true, true};
    case TrendAvgPulse:
        break;
    }
    const double top = BranchCodes::hasWideTrendPulseRange(branchCode) ? 270 : 180;
    return {30, top, 30, 6, 5, true, false};
}

} // namespace TrendAxes
