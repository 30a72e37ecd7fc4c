/*
 * Shares the --database option and the opening of the record database among commands. The option's
 * validator refuses a URI that StorageLocation cannot parse. openRecordDatabase opens either that
 * server, with the data directory as its cache, or the directory's own database, and prints the
 * cause on standard error when it fails.
 */
#include "tooldatabase.h"

#include "recorddatabase.h"
#include "storagelocation.h"
#include "toolio.h"

ToolOption databaseOption()
{
    return ToolOption::optional(
        QStringLiteral("database"), QStringLiteral("URI"),
        QStringLiteral("a clinic server, postgresql://USER@HOST:PORT/DBNAME; the data directory\n"
                       "then caches its recording files. The password comes from PGPASSWORD or ~/.pgpass"),
        [](const QString &uri) { return StorageLocation::fromUri(uri).isValid(); });
}

bool openRecordDatabase(const QString &dataDir, const QString &databaseUri)
{
    RecordDatabase &database = RecordDatabase::instance();
    if (!databaseUri.isEmpty()) {
        const StorageLocation location = StorageLocation::fromUri(databaseUri);
        if (database.openServer(location, dataDir))
            return true;
        // lastError is trimmed so the line ends with a single newline.
        err() << "cannot open the record database on " << location.toUri() << ": " << database.lastError().trimmed()
              << '\n';
        return false;
    }
    if (database.openAt(dataDir))
        return true;
    err() << "cannot open the record database in " << dataDir;
    if (database.isDamaged())
        err() << ": db_o2.db is damaged (not a database, or cut short); it was left untouched";
    err() << '\n';
    return false;
}
