// Cold start to a painted main window on a data directory of 10 recorders
// with 1,000 and with 2,000 nights each, against an empty Qt window: each
// start is a fresh process of this program, timed from its launch to the
// line it prints once the window has painted, and to the line it prints
// once the nights it reads after that first frame are in the tree.
//   bench_start                 runs the comparison
//   bench_start empty           shows an empty window
//   bench_start window HOME DIR opens HOME's settings and DIR's database and
//                               shows the main window, as the program does
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "appconfig.h"
#include "appshell.h"
#include "benchnights.h"
#include "commcontroller.h"
#include "mainwindow.h"
#include "recorddatabase.h"

namespace {

// Says "painted" after the first paint of the watched window. The main
// window goes on to read its nights; once it says so, the next paint
// (with the tree filled) says "loaded" and ends the process: what follows
// is not start-up. A window that reads nothing ends at its first paint.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(bool waitForNights)
        : m_waitForNights(waitForNights)
    {
    }

    void nightsLoaded() { m_nightsLoaded = true; }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()) {
            const bool last = !m_waitForNights || m_nightsLoaded;
            if (!m_painted || last) {
                m_painted = true;
                // Let the paint finish first.
                QMetaObject::invokeMethod(qApp, [last] {
                    std::printf(last ? "loaded\n" : "painted\n");
                    std::fflush(stdout);
                    if (last)
                        std::_Exit(0);
                }, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    bool m_waitForNights;
    bool m_painted = false;
    bool m_nightsLoaded = false;
};

int showEmpty(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FirstPaint watch(false);
    QWidget window;
    window.installEventFilter(&watch);
    window.resize(1366, 740);
    window.show();
    return app.exec();
}

int showWindow(int argc, char *argv[], const QString &home, const QString &dataDir)
{
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("nocturnix.*.debug=false"));
    AppConfig::instance().open(home + QStringLiteral("/config.ini"));
    AppConfig::instance().setDataDir(dataDir);
    AppConfig::instance().setFirstStart(false);
    AppShell::applyStyleSheet();
    RecordDatabase::instance().openAt(dataDir, RecordDatabase::Repair::Later);
    FirstPaint watch(true);
    auto *window = new MainWindow(new CommController, nullptr, MainWindow::Start::PaintFirst);
    QObject::connect(window, &MainWindow::recordsLoaded, [&watch, window] {
        watch.nightsLoaded();
        window->update();
    });
    window->installEventFilter(&watch);
    window->show();
    return app.exec();
}

struct StartTimes
{
    double painted = -1; // the first frame
    double loaded = -1;  // the frame with the nights in the tree
};

StartTimes startMilliseconds(const QStringList &args, const QProcessEnvironment &env)
{
    QProcess child;
    child.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), args);
    StartTimes times;
    if (!child.waitForStarted(10000))
        return times;
    while (times.loaded < 0) {
        while (!child.canReadLine()) {
            if (!child.waitForReadyRead(30000))
                return times;
        }
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        const QByteArray line = child.readLine().trimmed();
        if (line == "painted")
            times.painted = ms;
        if (line == "loaded") {
            times.loaded = ms;
            if (times.painted < 0)
                times.painted = ms;
        }
    }
    child.waitForFinished(10000);
    return times;
}

StartTimes medianStart(const QStringList &args, const QProcessEnvironment &env)
{
    QVector<double> painted;
    QVector<double> loaded;
    // A process start on a busy machine varies by tens of percent: many
    // runs, and the median.
    for (int i = 0; i < 15; ++i) {
        const StartTimes t = startMilliseconds(args, env);
        painted.append(t.painted);
        loaded.append(t.loaded);
    }
    std::sort(painted.begin(), painted.end());
    std::sort(loaded.begin(), loaded.end());
    return {painted[painted.size() / 2], loaded[loaded.size() / 2]};
}

int compare(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir root;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), root.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.path());
    if (env.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    const double empty = medianStart({QStringLiteral("empty")}, env).painted;
    std::printf("cold start to a painted window, %d recorders\n", BenchNights::recorders);
    std::printf("  empty Qt window      %7.1f ms\n", empty);
    double first = 0;
    for (int nightsEach : {1000, 2000}) {
        const QString dataDir = root.filePath(QStringLiteral("DATA%1").arg(nightsEach));
        if (!BenchNights::fill(dataDir, nightsEach)) {
            std::fprintf(stderr, "cannot fill %s\n", qPrintable(dataDir));
            return 1;
        }
        const StartTimes times = medianStart({QStringLiteral("window"), root.path(), dataDir}, env);
        const double window = times.painted;
        std::printf("  %6d nights        %7.1f ms (%4.2fx the empty window); nights in the tree at %.1f ms\n",
                    BenchNights::recorders * nightsEach, window, window / empty, times.loaded);
        if (first == 0)
            first = window;
        else
            std::printf("  growth to %d nights: %.2fx\n", BenchNights::recorders * nightsEach, window / first);
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("empty"))
        return showEmpty(argc, argv);
    if (mode == QLatin1String("window") && argc > 3)
        return showWindow(argc, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    return compare(argc, argv);
}
