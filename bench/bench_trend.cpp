// The trend view of one recorder with 1,000 and with 10,000 nights, one in
// five with a nap on the same day: reading the rows (one query against a
// query per night), building the points, and the whole widget build and
// replot for each range.
#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <algorithm>
#include <cstdio>

#include "benchtimer.h"
#include "datadirectory.h"
#include "recorddatabase.h"
#include "trenddata.h"
#include "trendwidget.h"

namespace {

// Serial of the single recorder: every row that fill writes and every query and widget in run uses
// it.
const QString sn = QStringLiteral("BENCHTREND01");

// Rows written straight into the file in one transaction, ending today.
bool fill(const QString &path, int nights)
{
    bool ok = false;
    {
        // A connection of its own, separate from RecordDatabase's. The inner scope destroys it and
        // its queries before removeDatabase below, which Qt requires before a connection can be
        // removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-fill"));
        db.setDatabaseName(path);
        if (!db.open())
            return false;
        db.transaction();
        QSqlQuery clear(db);
        // Both runs share one file, so the 10,000-night run starts from empty tables rather than
        // on top of the first run's rows.
        ok = clear.exec(QStringLiteral("delete from tb_check")) && clear.exec(QStringLiteral("delete from tb_device"));
        QSqlQuery device(db);
        device.prepare(QStringLiteral("insert into tb_device (sn, devicename, branchcode) values (?, ?, ?)"));
        device.addBindValue(sn);
        device.addBindValue(QStringLiteral("Tarnel S"));
        device.addBindValue(QStringLiteral("2D010001"));
        ok = ok && device.exec();
        QSqlQuery record(db);
        record.prepare(QStringLiteral(
            "insert into tb_check (flowid, sn, checktime, duration, startDateTime, SecPerPoint, o2_max, o2_avg, o2_min, "
            "hr_max, hr_avg, hr_min, o2score, few90_duration, drops_3, drops_4, note, remarks, resourceID, deviceID) "
            "values (?, ?, ?, 27000, ?, 0.25, 99, ?, ?, 88, ?, 48, ?, 60, ?, ?, '', '', '', '')"));
        // Blocks of five: four nights on four days, then a nap on the fourth day.
        const int days = (nights + 4) / 5 * 4;
        // With nights = 1000, days = 1004 / 5 * 4 = 800. The highest day index any night gets is
        // days - 1. Night 3 lands on day 3 at 22:30, night 4 is that day's nap at 14:00, and night
        // 5 opens day 4.
        const QDate first = QDate::currentDate().addDays(-days);
        for (int n = 0; n < nights && ok; ++n) {
            const bool nap = n % 5 == 4;
            const int day = n / 5 * 4 + (nap ? 3 : n % 5);
            const QDateTime start(first.addDays(day), nap ? QTime(14, 0) : QTime(22, 30));
            const QString checkTime = start.toString(QStringLiteral("yyyyMMddhhmmss"));
            record.addBindValue(sn + checkTime);
            record.addBindValue(sn);
            record.addBindValue(checkTime);
            record.addBindValue(start.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.000")));
            record.addBindValue(88 + n % 10);
            record.addBindValue(72 + n % 18);
            record.addBindValue(50 + n % 40);
            record.addBindValue(n % 7 == 0 ? 255 : n % 101);
            record.addBindValue(n % 60);
            record.addBindValue(n % 40);
            // The loop stops at the first failed insert, and the commit below is then skipped.
            ok = record.exec();
        }
        if (!ok)
            std::fprintf(stderr, "fill failed: %s\n", qPrintable(record.lastError().text()));
        ok = ok && db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-fill"));
    return ok;
}

void run(const QString &dir, int nights)
{
    RecordDatabase &db = RecordDatabase::instance();
    if (!fill(DataDirectory(dir).databasePath(), nights)) {
        std::fprintf(stderr, "cannot fill the database in %s\n", qPrintable(dir));
        return;
    }
    // Fewer rounds for the large file keep the run short. The figure is still the median, the
    // third of five.
    const int rounds = nights > 5000 ? 5 : 15;
    qint64 sink = 0;
    // The per-night path: one query for the list, then one query for each night's row.
    const double perRecord = medianMilliseconds(rounds, [&] {
        for (const QString &time : db.recordList(sn))
            sink += db.record(sn, time).spo2Avg;
    });
    const double oneQuery = medianMilliseconds(rounds, [&] { sink += db.records(sn).size(); });
    // The rows are read once, outside the timing, so the points figure covers only
    // TrendData::build.
    const QVector<CheckInfo> rows = db.records(sn);
    const double points = medianMilliseconds(rounds, [&] {
        sink += TrendData::build(rows, QDateTime::currentDateTime(), TrendWeek)[TrendAvgSpO2].size();
    });
    const double construct = medianMilliseconds(rounds, [&] {
        // Showing the widget and processing events puts layout and the first paint into the
        // figure, not just construction.
        TrendWidget w(sn);
        w.resize(1050, 700);
        w.show();
        QApplication::processEvents();
        sink += w.series();
    });

    // A widget kept alive for the range buttons below. Each button is clicked once per round, and
    // the median click is printed.
    TrendWidget w(sn);
    w.resize(1050, 700);
    w.show();
    QApplication::processEvents();
    std::printf("%6d nights (%d rows): rows per record %7.2f ms, rows in one query %6.2f ms, points %6.2f ms, "
                "widget shown %6.2f ms\n",
                nights, int(rows.size()), perRecord, oneQuery, points, construct);
    for (const char *button : {"pushButton_week", "pushButton_month", "pushButton_year"}) {
        QPushButton *b = w.findChild<QPushButton *>(QLatin1String(button));
        const double replot = medianMilliseconds(rounds, [&] { b->click(); });
        std::printf("        %-17s rebuild and replot %6.2f ms\n", button, replot);
    }
    // Reading sink keeps the compiler from dropping the timed work as unused.
    if (sink == 42)
        std::printf(" ");
}

} // namespace

int main(int argc, char *argv[])
{
    // Without a display the offscreen platform still lets widgets be built and shown. A value
    // already set is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    // Set before the application exists, so per-user paths taken from HOME point into the
    // temporary directory.
    qputenv("HOME", dir.path().toUtf8());
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("nocturnix.*.debug=false"));
    // The program's own open lays out the schema. fill only deletes and inserts into tables that
    // must already exist.
    if (!RecordDatabase::instance().openAt(dir.path())) {
        std::fprintf(stderr, "cannot open the database in %s\n", qPrintable(dir.path()));
        return 1;
    }
    for (int nights : {1000, 10000})
        run(dir.path(), nights);
    return 0;
}
