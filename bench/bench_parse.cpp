// Parse, statistics and drop detection of a ten-hour night at a 1-s
// interval, against reading the same file into memory, in one run.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

#include "nightanalysis.h"
#include "oxidatacontroller.h"
#include "recordingwriter.h"
#include "tenhournight.h"

namespace {

QByteArray tenHourNight()
{
    return RecordingWriter::newFormat().kind(1).interval(1).layout(1).samples(tenHourNightSamples(false)).bytes();
}

template<typename F>
double medianNanoseconds(int rounds, F work)
{
    QVector<qint64> times;
    QElapsedTimer timer;
    for (int i = 0; i < rounds; ++i) {
        timer.start();
        work();
        times.append(timer.nsecsElapsed());
    }
    std::sort(times.begin(), times.end());
    return double(times[rounds / 2]);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The parser's debug line per file would drown the figures.
    QLoggingCategory::setFilterRules(QStringLiteral("nocturnix.*.debug=false"));
    QTemporaryDir dir;
    qputenv("HOME", dir.path().toUtf8());
    const QString path = dir.filePath("night");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(tenHourNight());
    file.close();

    const int rounds = 300;
    qint64 sink = 0;
    const double read = medianNanoseconds(rounds, [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        sink += f.readAll().size();
    });
    int drops = 0;
    const double parse = medianNanoseconds(rounds, [&] {
        OxiDataController night;
        night.parseFile(path, QStringLiteral("2B010000"));
        drops = night.drops3;
    });

    // Events and clinical figures of the same night, parsed once beforehand:
    // what the night view and the clinical page add to opening a night.
    OxiDataController parsed;
    parsed.parseFile(path, QStringLiteral("2B010000"));
    int events = 0;
    const double analyse = medianNanoseconds(rounds, [&] {
        events = NightAnalysis::analyse(parsed, true).events.size();
    });

    std::printf("file: %lld bytes, 36000 samples at 1 s, %d drops of 3 points\n", QFileInfo(path).size(), drops);
    std::printf("read into memory : %9.1f us (median of %d)\n", read / 1000, rounds);
    std::printf("parse + statistics + drops: %9.1f us (median of %d)\n", parse / 1000, rounds);
    std::printf("ratio parse / read: %.2f (sink %lld)\n", parse / read, sink);
    std::printf("events + metrics: %9.1f us (median of %d), %d events\n", analyse / 1000, rounds, events);
    std::printf("ratio events + metrics / parse: %.2f (target <= 1.5); parse and analysis / parse: %.2f\n",
                analyse / parse, (parse + analyse) / parse);
    return 0;
}
