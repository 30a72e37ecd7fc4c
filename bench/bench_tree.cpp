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
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

#include "appconfig.h"
#include "datadirectory.h"
#include "mytreeviewmodel.h"
#include "recorddatabase.h"

namespace {

constexpr int recorders = 10;

QString serial(int recorder)
{
    return QStringLiteral("TREE%1").arg(recorder, 4, 10, QLatin1Char('0'));
}

QString checkTime(int night)
{
    const QDateTime start(QDate(2020, 1, 1).addDays(night), QTime(22, 30));
    return start.toString(QStringLiteral("yyyyMMddhhmmss"));
}

// Rows written straight into the file in one transaction; one night in
// seven carries a remark, as marked nights do.
bool fill(const QString &path, int nightsEach)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-fill"));
        db.setDatabaseName(path);
        if (!db.open())
            return false;
        db.transaction();
        QSqlQuery clear(db);
        ok = clear.exec(QStringLiteral("delete from tb_check")) && clear.exec(QStringLiteral("delete from tb_device"))
            && clear.exec(QStringLiteral("delete from tb_deleted"));
        QSqlQuery device(db);
        device.prepare(QStringLiteral("insert into tb_device (sn, devicename, branchcode) values (?, ?, ?)"));
        QSqlQuery record(db);
        record.prepare(QStringLiteral(
            "insert into tb_check (flowid, sn, checktime, duration, startDateTime, SecPerPoint, o2_max, o2_avg, o2_min, "
            "hr_max, hr_avg, hr_min, o2score, few90_duration, drops_3, drops_4, note, remarks, resourceID, deviceID) "
            "values (?, ?, ?, 27000, ?, 0.25, 99, 95, 88, 88, 61, 48, 90, 60, 3, 1, '', ?, '', '')"));
        for (int r = 0; r < recorders && ok; ++r) {
            device.addBindValue(serial(r));
            device.addBindValue(QStringLiteral("Tarnel S"));
            device.addBindValue(QStringLiteral("2D010001"));
            ok = device.exec();
            for (int n = 0; n < nightsEach && ok; ++n) {
                const QString time = checkTime(n);
                record.addBindValue(serial(r) + time);
                record.addBindValue(serial(r));
                record.addBindValue(time);
                record.addBindValue(QDateTime::fromString(time, QStringLiteral("yyyyMMddhhmmss"))
                                        .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.000")));
                record.addBindValue(n % 7 == 0 ? QStringLiteral("cough") : QString());
                ok = record.exec();
            }
        }
        if (!ok)
            std::fprintf(stderr, "fill failed: %s\n", qPrintable(record.lastError().text()));
        ok = ok && db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-fill"));
    return ok;
}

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
    // Opened once to lay out the schema, then filled from outside.
    db.openAt(dir);
    db.close();
    const QString path = DataDirectory(dir).databasePath();
    if (!fill(path, nightsEach) || !db.openAt(dir)) {
        std::fprintf(stderr, "cannot fill the database in %s\n", qPrintable(dir));
        return f;
    }
    const int rounds = 9;
    qint64 sink = 0;
    f.openFloor = medianMilliseconds(rounds, [&] { sink += readWithSqlite(path); });
    f.open = medianMilliseconds(rounds, [&] {
        MyTreeViewModel model;
        model.refresh(false);
        sink += model.rowCount();
    });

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
