#pragma once

#include <QString>

#include "toolcommand.h"

// --database URI: a clinic server instead of the data directory's own
// database; the data directory then caches the server's recording files.
ToolOption databaseOption();

// Opens the record database of a data directory for a command, or with a
// server URI the server's store with dataDir as its cache; when it cannot,
// says why on standard error. A damaged file is left as it is: the window
// offers to keep it aside and rebuild the list of nights.
bool openRecordDatabase(const QString &dataDir, const QString &databaseUri = QString());
