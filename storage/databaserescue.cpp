/*
 * Sets a damaged record database aside and rebuilds its list of nights from the recording folders.
 * setAside picks a free name stamped with the current time and moves the database, then any
 * journal files, beside it. rebuildIndex walks each serial-number folder of the data directory,
 * adds a recorder row where none exists, and registers each check-time file through
 * RecordingStore.
 */
#include "databaserescue.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "datadirectory.h"
#include "deviceinfo.h"
#include "recorddatabase.h"
#include "recordingstore.h"
#include "storagelog.h"

namespace DatabaseRescue {

QString setAside(const QString &dataDir)
{
    const QString database = DataDirectory(dataDir).databasePath();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    QString aside = database + QStringLiteral(".damaged-") + stamp;
    // Two set-asides in the same second would share a stamp, so the loop appends -2, -3 and so on
    // until the name is free, for example db_o2.db.damaged-<stamp>-2.
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = database + QStringLiteral(".damaged-") + stamp + QLatin1Char('-') + QString::number(n);
    // On failure an empty string returns before any journal moves, so each journal stays with the
    // database it belongs to.
    if (!QFile::rename(database, aside)) {
        qCWarning(lcStorage) << "damaged database not set aside:" << database;
        return {};
    }
    // The journal belongs to the damaged file; left behind, it would be
    // replayed into the new one.
    for (const char *suffix : {"-journal", "-wal", "-shm"}) {
        const QString journal = database + QLatin1String(suffix);
        if (QFileInfo::exists(journal))
            QFile::rename(journal, aside + QLatin1String(suffix));
    }
    return aside;
}

int rebuildIndex(RecordDatabase &database)
{
    RecordingStore store(database);
    const QDir root(database.dataDir());
    int stored = 0;
    for (const QFileInfo &folder : root.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString sn = folder.fileName();
        // Folders whose names fail isSafeName are passed over, so no serial number is taken from
        // them.
        if (!DataDirectory::isSafeName(sn))
            continue;
        const QStringList names = QDir(folder.filePath()).entryList(QDir::Files, QDir::Name);
        bool hasNights = false;
        for (const QString &name : names)
            hasNights = hasNights || DataDirectory::isCheckTime(name);
        // A folder without any check-time file gets neither a recorder row nor nights.
        if (!hasNights)
            continue;
        if (!database.device(sn)) {
            DeviceInfo recorder;
            recorder.setSerialNumber(sn);
            database.insertOrUpdateDevice(recorder);
        }
        for (const QString &name : names) {
            // Only files that registerDownloaded reports as stored are counted; the others are
            // passed over without stopping the rebuild.
            if (DataDirectory::isCheckTime(name)
                && RecordingStore::isStored(store.registerDownloaded(sn, name, QString())))
                ++stored;
        }
    }
    return stored;
}

} // namespace DatabaseRescue
