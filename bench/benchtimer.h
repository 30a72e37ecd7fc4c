#pragma once

// The median of several timed runs: one slow run (a page fault, another
// process) does not move it.
#include <QElapsedTimer>
#include <QVector>

#include <algorithm>

template<typename F>
double medianMilliseconds(int rounds, F work)
{
    QVector<qint64> times;
    QElapsedTimer timer;
    for (int i = 0; i < rounds; ++i) {
        timer.start();
        work();
        times.append(timer.nsecsElapsed());
    }
    std::sort(times.begin(), times.end());
    return double(times[rounds / 2]) / 1e6;
}
