#include "tooldatabase.h"

#include "recorddatabase.h"
#include "toolio.h"

bool openRecordDatabase(const QString &dataDir)
{
    RecordDatabase &database = RecordDatabase::instance();
    if (database.openAt(dataDir))
        return true;
    err() << "cannot open the record database in " << dataDir;
    if (database.isDamaged())
        err() << ": db_o2.db is damaged (not a database, or cut short); it was left untouched";
    err() << '\n';
    return false;
}
