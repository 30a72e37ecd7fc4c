// Cold start to a painted main window on a data directory of 10 recorders
// with 1,000 and with 2,000 nights each, against an empty Qt window: each
// start is a fresh process of this program, timed from its launch to the
// line it prints once the window has painted.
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

// Says "painted" after the first paint of the watched window and ends the
// process there: what follows is not start-up.
class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow()) {
            // Let the paint finish first.
            QMetaObject::invokeMethod(qApp, [] {
                std::printf("painted\n");
                std::fflush(stdout);
                std::_Exit(0);
            }, Qt::QueuedConnection);
        }
        return false;
    }
};

int showEmpty(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FirstPaint watch;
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
    RecordDatabase::instance().openAt(dataDir);
    FirstPaint watch;
    auto *window = new MainWindow(new CommController);
    window->installEventFilter(&watch);
    window->show();
    return app.exec();
}

double startMilliseconds(const QStringList &args, const QProcessEnvironment &env)
{
    QProcess child;
    child.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), args);
    if (!child.waitForStarted(10000))
        return -1;
    while (!child.canReadLine()) {
        if (!child.waitForReadyRead(30000))
            return -1;
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    child.waitForFinished(10000);
    return ms;
}

double medianStart(const QStringList &args, const QProcessEnvironment &env)
{
    QVector<double> times;
    for (int i = 0; i < 7; ++i)
        times.append(startMilliseconds(args, env));
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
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

    const double empty = medianStart({QStringLiteral("empty")}, env);
    std::printf("cold start to a painted window, %d recorders\n", BenchNights::recorders);
    std::printf("  empty Qt window      %7.1f ms\n", empty);
    double first = 0;
    for (int nightsEach : {1000, 2000}) {
        const QString dataDir = root.filePath(QStringLiteral("DATA%1").arg(nightsEach));
        if (!BenchNights::fill(dataDir, nightsEach)) {
            std::fprintf(stderr, "cannot fill %s\n", qPrintable(dataDir));
            return 1;
        }
        const double window = medianStart({QStringLiteral("window"), root.path(), dataDir}, env);
        std::printf("  %6d nights        %7.1f ms (%4.2fx the empty window)\n", BenchNights::recorders * nightsEach,
                    window, window / empty);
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
