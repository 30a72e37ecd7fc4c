#pragma once

#include <QString>

class RecordDatabase;

// What becomes of a record database that cannot be read: the damaged file is
// kept aside under a name of its own, never overwritten or deleted, and the
// list of nights can be built again from the recording files, which hold
// everything the rows summarise.
namespace DatabaseRescue {

// Renames "db_o2.db" of dataDir (and its journal) to
// "db_o2.db.damaged-yyyyMMddhhmmss"; the new path, empty when it could not
// be moved.
QString setAside(const QString &dataDir);

// Stores a row for every recording file at dataDir/<serial number>/<check
// time> of the open database, and a recorder row for each folder; the model
// of a recorder is known again once it is connected. Returns the number of
// nights stored.
int rebuildIndex(RecordDatabase &database);

} // namespace DatabaseRescue
