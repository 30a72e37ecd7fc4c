// The night chart of a ten-hour night at a 1-s interval: every frame of a
// zoom from the whole night down to one minute and back out, repainted on
// the offscreen platform at a laptop's window size.
#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>

#include <qwt_plot_canvas.h>

#include <algorithm>
#include <cstdio>

#include "nightanalysis.h"
#include "nightchart.h"
#include "oxidatacontroller.h"
#include "recordingwriter.h"
#include "tenhournight.h"

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("nocturnix.*.debug=false"));
    OxiDataController night;
    const QByteArray bytes = RecordingWriter::newFormat().interval(1).layout(1).samples(tenHourNightSamples(true)).bytes();
    if (!night.parseBytes(bytes, QStringLiteral("2B010000"), QStringLiteral("bench"))) {
        std::fprintf(stderr, "the bench night does not parse\n");
        return 1;
    }
    const NightAnalysis analysis = NightAnalysis::analyse(night, true);
    NightChart chart;
    chart.resize(1300, 520);
    chart.setNight(night, analysis, true, QStringLiteral("SpO2"));
    chart.show();
    QCoreApplication::processEvents();

    // One wheel notch per frame, around the middle of the night.
    const double middle = chart.nightSeconds() / 2;
    QVector<qint64> frames;
    QElapsedTimer timer;
    const auto frame = [&](double steps) {
        timer.start();
        chart.zoomAround(middle, steps);
        chart.canvas()->repaint();
        frames.append(timer.nsecsElapsed());
    };
    for (int round = 0; round < 3; ++round) {
        while (chart.visibleTo() - chart.visibleFrom() > NightChart::minimumSpan)
            frame(1);
        while (chart.visibleTo() - chart.visibleFrom() < chart.nightSeconds())
            frame(-1);
    }
    std::sort(frames.begin(), frames.end());
    const double median = frames[frames.size() / 2] / 1e6;
    const double worst = frames.last() / 1e6;
    std::printf("night chart, 36000 samples, %d events: %d frames from the whole night to one minute and back\n",
                int(analysis.events.size()), int(frames.size()));
    std::printf("frame median %.2f ms (target <= 16), slowest %.2f ms\n", median, worst);
    return 0;
}
