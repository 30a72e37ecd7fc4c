#pragma once

#include <QString>

// Opens the record database of a data directory for a command; when it
// cannot, says why on standard error. A damaged file is left as it is: the
// window offers to keep it aside and rebuild the list of nights.
bool openRecordDatabase(const QString &dataDir);
