#pragma once

// The nights of a long-used installation for the benchmarks: recorders with
// one night a day each, written straight into db_o2.db.
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <cstdio>

#include "datadirectory.h"
#include "recorddatabase.h"

namespace BenchNights {

constexpr int recorders = 10;

inline QString serial(int recorder)
{
    return QStringLiteral("TREE%1").arg(recorder, 4, 10, QLatin1Char('0'));
}

inline QString checkTime(int night)
{
    const QDateTime start(QDate(2020, 1, 1).addDays(night), QTime(22, 30));
    return start.toString(QStringLiteral("yyyyMMddhhmmss"));
}

// Rows written straight into the file in one transaction; one night in
// seven carries a remark, as marked nights do.
inline bool fill(const QString &dir, int nightsEach)
{
    // Opened once by the program's own code to lay out the schema, then
    // filled from outside.
    if (!RecordDatabase::instance().openAt(dir))
        return false;
    RecordDatabase::instance().close();
    const QString path = DataDirectory(dir).databasePath();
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

} // namespace BenchNights
