#pragma once

#include <QString>
#include <QStringList>

// The few statements that differ between the SQLite file and a PostgreSQL
// server; everything else the record database says is the same on both.
namespace SqlDialect {

enum class Driver { Sqlite, Postgres };

// Qt's driver name.
QString qtDriver(Driver driver);

// "insert ... into t (a, b) values (...)" that keeps an existing row of the
// same key. tail: "into t (columns) values (...)"; key: the unique columns.
QString insertOrIgnore(Driver driver, const QString &tail, const QString &key);
// ... that replaces it, as the newest row (rowid order) where the table
// orders by writing.
QString insertOrReplace(Driver driver, const QString &tail, const QString &key);

// Taken inside a transaction: writers of one night (a store, a removal) wait
// for each other until the commit, so a tombstone and a new row never pass
// each other. Empty where the database lets one writer in at a time anyway.
// Binds :flowid.
QString lockNight(Driver driver);

// The server's own schema, statement by statement, safe to run at every
// open: creates a new store and upgrades an older one. The SQLite file
// keeps its script among the resources.
QStringList serverSchema();
// Serialises the schema run of workstations starting together.
QString lockSchema(Driver driver);

// The notification channel every write on a server announces itself on.
QString changeChannel();
// Binds :what; empty where no one can listen.
QString notifyChange(Driver driver);

} // namespace SqlDialect
