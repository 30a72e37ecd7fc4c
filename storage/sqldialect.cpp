#include "sqldialect.h"

namespace SqlDialect {

namespace {

// The column list of "into t (a, b, c) values (...)".
QStringList columnsOf(const QString &tail)
{
    const int open = tail.indexOf(QLatin1Char('('));
    const int close = tail.indexOf(QLatin1Char(')'), open);
    QStringList columns = tail.mid(open + 1, close - open - 1).split(QLatin1Char(','));
    for (QString &column : columns)
        column = column.trimmed();
    return columns;
}

QString tableOf(const QString &tail)
{
    return tail.section(QLatin1Char(' '), 1, 1);
}

// Tables whose rows the program lists by the order they were written; on
// the server that order is a column of its own, as SQLite keeps it unseen.
bool ordersByWriting(const QString &table)
{
    return table == QLatin1String("tb_device") || table == QLatin1String("tb_check");
}

} // namespace

QString qtDriver(Driver driver)
{
    return driver == Driver::Postgres ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE");
}

QString insertOrIgnore(Driver driver, const QString &tail, const QString &key)
{
    if (driver == Driver::Sqlite)
        return QStringLiteral("insert or ignore ") + tail;
    return QStringLiteral("insert ") + tail + QStringLiteral(" on conflict (") + key + QStringLiteral(") do nothing");
}

QString insertOrReplace(Driver driver, const QString &tail, const QString &key)
{
    if (driver == Driver::Sqlite)
        return QStringLiteral("insert or replace ") + tail;
    const QStringList keys = key.split(QLatin1Char(','));
    QStringList sets;
    for (const QString &column : columnsOf(tail)) {
        bool isKey = false;
        for (const QString &k : keys)
            isKey = isKey || k.trimmed() == column;
        if (!isKey)
            sets << column + QStringLiteral(" = excluded.") + column;
    }
    const QString table = tableOf(tail);
    if (ordersByWriting(table))
        sets << QStringLiteral("rowid = nextval('%1_rowid_seq')").arg(table);
    return QStringLiteral("insert ") + tail + QStringLiteral(" on conflict (") + key
        + QStringLiteral(") do update set ") + sets.join(QStringLiteral(", "));
}

QString lockNight(Driver driver)
{
    if (driver == Driver::Sqlite)
        return QString();
    return QStringLiteral("select pg_advisory_xact_lock(hashtext(:flowid))");
}

QString lockSchema(Driver driver)
{
    if (driver == Driver::Sqlite)
        return QString();
    // Any fixed number of our own; the night locks hash into the same space,
    // which at worst makes one writer wait a moment.
    return QStringLiteral("select pg_advisory_xact_lock(1314145108)");
}

// Column for column the SQLite tables, names and text forms alike, text
// for every text column because SQLite sets no length limit on them; plus
// the rowid SQLite keeps unseen, and the recording files themselves, which
// no workstation keeps for the others. New columns go at the end as
// "alter table ... add column if not exists".
QStringList serverSchema()
{
    return {
        QStringLiteral("create table if not exists tb_device ("
                       "sn text primary key, devicename text, branchcode text, btlversion text, appversion text, "
                       "fileversion text, devicejson text, deviceID text, rowid bigserial)"),
        QStringLiteral("create table if not exists tb_check ("
                       "flowid text primary key, checktime text, sn text, duration bigint, startDateTime text, "
                       "SecPerPoint double precision, o2_max bigint, o2_avg bigint, o2_min bigint, hr_max bigint, "
                       "hr_avg bigint, hr_min bigint, o2score bigint, few90_duration bigint, drops_3 bigint, "
                       "drops_4 bigint, note text, remarks text, resourceID text, deviceID text, rowid bigserial)"),
        QStringLiteral("create table if not exists tb_patientcheck ("
                       "flowid text primary key, name text, userid text, sex bigint, birthday text, "
                       "height double precision, weight double precision, physician text, remarks text, unit bigint)"),
        QStringLiteral("create table if not exists tb_patientsearch ("
                       "name text, userid text, sex bigint, birthday text, height double precision, "
                       "weight double precision, physician text, remarks text, unit bigint, "
                       "primary key (name, birthday))"),
        QStringLiteral("create table if not exists tb_deleted (flowid text primary key, checktime text, sn text)"),
        QStringLiteral("create table if not exists tb_file ("
                       "sn text not null, checktime text not null, sha256 text not null, content bytea not null, "
                       "primary key (sn, checktime))"),
        QStringLiteral("create index if not exists idx_check_sn on tb_check (sn)"),
    };
}

QString changeChannel()
{
    return QStringLiteral("nocturnix_changed");
}

QString notifyChange(Driver driver)
{
    if (driver == Driver::Sqlite)
        return QString();
    return QStringLiteral("select pg_notify('nocturnix_changed', :what)");
}

} // namespace SqlDialect
