// The record tree of a long-used installation: 10 recorders with 1,000 and
// with 2,000 nights each. Each figure is printed beside its floor measured
// in the same run:
//   open      the whole tree built from the database, against the same rows
//             read with sqlite3's own C interface;
//   new night one stored night shown in the tree (absolute: it runs after
//             every downloaded night);
//   delete    one night removed from database, disk and tree, against the
//             database removal alone (tombstone included).
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "benchnights.h"
#include "benchtimer.h"
#include "datadirectory.h"
#include "mytreeviewmodel.h"
#include "recorddatabase.h"

namespace {

using BenchNights::checkTime;
using BenchNights::recorders;
using BenchNights::serial;

// The tree's rows read with nothing but sqlite3: the least any tree can cost.
qint64 readWithSqlite(const QString &path)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return -1;
    sqlite3_stmt *devices = nullptr;
    sqlite3_stmt *nights = nullptr;
    sqlite3_prepare_v2(db, "select sn from tb_device order by rowid desc", -1, &devices, nullptr);
    sqlite3_prepare_v2(db, "select checktime, remarks from tb_check where sn = ? order by checktime desc", -1, &nights,
                       nullptr);
    qint64 bytes = 0;
    while (sqlite3_step(devices) == SQLITE_ROW) {
        sqlite3_bind_text(nights, 1, reinterpret_cast<const char *>(sqlite3_column_text(devices, 0)), -1,
                          SQLITE_TRANSIENT);
        while (sqlite3_step(nights) == SQLITE_ROW)
            bytes += sqlite3_column_bytes(nights, 0) + sqlite3_column_bytes(nights, 1);
        sqlite3_reset(nights);
    }
    sqlite3_finalize(nights);
    sqlite3_finalize(devices);
    sqlite3_close(db);
    return bytes;
}

struct Figures
{
    double open = 0;
    double openFloor = 0;
    double newNight = 0;
    double remove = 0;
    double removeFloor = 0;
};

Figures run(const QString &dir, int nightsEach)
{
    Figures f;
    RecordDatabase &db = RecordDatabase::instance();
    const QString path = DataDirectory(dir).databasePath();
    if (!BenchNights::fill(dir, nightsEach) || !db.openAt(dir)) {
        std::fprintf(stderr, "cannot fill the database in %s\n", qPrintable(dir));
        return f;
    }
    const int rounds = 9;
    qint64 sink = 0;
    f.openFloor = medianMilliseconds(rounds, [&] { sink += readWithSqlite(path); });
    // Built trees are kept until the end: tearing one down is not opening it.
    std::vector<std::unique_ptr<MyTreeViewModel>> built;
    f.open = medianMilliseconds(rounds, [&] {
        built.push_back(std::make_unique<MyTreeViewModel>());
        built.back()->refresh(false);
        sink += built.back()->rowCount();
    });
    built.clear();

    MyTreeViewModel model;
    model.refresh(false);
    // Nights after the last filled one, stored as a download stores them.
    // Only the tree's part is timed: the insert commits to disk.
    QVector<qint64> shown;
    QElapsedTimer timer;
    for (int i = 0; i < rounds; ++i) {
        CheckInfo night;
        night.sn = serial(3);
        night.checktime = checkTime(nightsEach + i);
        night.flowid = night.sn + night.checktime;
        night.startDateTime = QDateTime::fromString(night.checktime, QStringLiteral("yyyyMMddhhmmss"));
        db.insertRecord(night);
        timer.start();
        model.addRecording(night.sn, night.checktime, true);
        shown.append(timer.nsecsElapsed());
    }
    std::sort(shown.begin(), shown.end());
    f.newNight = double(shown[rounds / 2]) / 1e6;

    // Older nights of two recorders, one at a time: the database alone, then
    // the whole removal through the tree.
    int floorNight = 0;
    f.removeFloor = medianMilliseconds(rounds, [&] { sink += db.deleteRecord(serial(5), checkTime(floorNight++)); });
    int treeNight = 0;
    f.remove = medianMilliseconds(rounds, [&] {
        sink += model.removeItems({model.find(serial(6), checkTime(treeNight++))});
    });
    if (sink == 42)
        std::printf(" ");
    return f;
}

void print(int nightsEach, const Figures &f)
{
    std::printf("%6d nights: open %7.2f ms (floor %6.2f ms, %5.1fx)  new night %6.3f ms  "
                "delete %6.3f ms (floor %6.3f ms, %5.1fx)\n",
                recorders * nightsEach, f.open, f.openFloor, f.open / f.openFloor, f.newNight, f.remove,
                f.removeFloor, f.remove / f.removeFloor);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("nocturnix.*.debug=false"));
    QTemporaryDir dir;
    std::printf("record tree, %d recorders\n", recorders);
    const Figures ten = run(dir.path(), 1000);
    print(1000, ten);
    const Figures twenty = run(dir.path(), 2000);
    print(2000, twenty);
    std::printf("       growth to 20,000: open %.2fx  new night %.2fx  delete %.2fx\n", twenty.open / ten.open,
                twenty.newNight / ten.newNight, twenty.remove / ten.remove);
    RecordDatabase::instance().close();
    return 0;
}
