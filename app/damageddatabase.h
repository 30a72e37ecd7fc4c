#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

// The way back from a record database that cannot be read: the damaged file
// is kept aside under a name of its own, a new database is started, and the
// user may have the list of nights built again from the recording files.
class DamagedDatabase
{
    Q_DECLARE_TR_FUNCTIONS(DamagedDatabase)

public:
    // For a data directory whose database was found damaged on open. True
    // when a database is open afterwards.
    static bool recover(const QString &dataDir, QWidget *parent = nullptr);
};
