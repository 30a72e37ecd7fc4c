/*
 * Recovers from a record database that cannot be read. The damaged file is renamed aside, a new
 * database is opened in the same folder, and the user may have the night list rebuilt from the
 * recording files. Each failure shows a critical box, logs or reports the folder, and returns
 * false. Declining the rebuild still returns true, leaving an empty open database.
 */
#include "damageddatabase.h"

#include <QDir>

#include "databaserescue.h"
#include "loghelper.h"
#include "messagebox.h"
#include "recorddatabase.h"

bool DamagedDatabase::recover(const QString &dataDir, QWidget *parent)
{
    const QString shownDir = QDir::toNativeSeparators(dataDir);
    // An empty result means the rename failed. Nothing is opened then, so the damaged file stays
    // where it was.
    const QString aside = DatabaseRescue::setAside(dataDir);
    if (aside.isEmpty()) {
        LogHelper::instance()->write(QStringLiteral("[ERR] damaged database in %1 could not be set aside").arg(dataDir));
        MessageBox::critical(parent, tr("Message"),
                             tr("The record database in %1 cannot be read, and it could not be renamed to keep it. "
                                "Close Nocturnix and move the file db_o2.db out of that folder.")
                                 .arg(shownDir),
                             MessageBox::Ok);
        return false;
    }
    LogHelper::instance()->write(QStringLiteral("[ERR] damaged database kept as %1").arg(aside));
    RecordDatabase &database = RecordDatabase::instance();
    // Opening the same folder again starts a new database now that the old name is free.
    if (!database.openAt(dataDir)) {
        MessageBox::critical(parent, tr("Message"), tr("The database could not be opened in %1.").arg(shownDir),
                             MessageBox::Ok);
        return false;
    }
    const int answer = MessageBox::question(
        parent, tr("Message"),
        tr("The record database in %1 could not be read. It was kept as %2 and a new one was started.\n\n"
           "Build the list of nights again from the recording files in this folder?")
            .arg(shownDir, QDir::toNativeSeparators(aside)),
        MessageBox::Yes | MessageBox::No);
    if (answer != MessageBox::Yes)
        return true;
    // The count returned fills the plural form of the message.
    const int nights = DatabaseRescue::rebuildIndex(database);
    MessageBox::information(parent, tr("Message"), tr("%n night(s) were found and listed again.", nullptr, nights),
                            MessageBox::Ok);
    return true;
}
