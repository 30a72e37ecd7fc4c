#pragma once

#include <QString>
#include <QVector>

#include <functional>

class RecordDatabase;

// Copies this computer's store (a data directory's db_o2.db and recording
// files) into the clinic server's store the record database has open: every
// recorder, night with its remark and file, patient, completion entry and
// tombstone the server lacks. What the server holds already wins; nothing is
// changed or deleted on this computer. Every copied file is read back by its
// SHA-256 on the server. Safe to run again: a second run finds every night
// there.
class ServerCopy
{
public:
    // Why a night was not copied; the window words it in its language.
    enum class Problem {
        FileUnreadable,  // this computer's recording file is missing or unreadable
        NotTaken,        // the server did not store it (connection, rights)
        FileDiffers,     // the server holds another file under the night's name
    };
    struct Failure
    {
        QString sn;
        QString checkTime;
        Problem problem;
    };

    struct Summary
    {
        int total = 0;         // nights of this computer
        int copied = 0;
        int alreadyThere = 0;  // the server had the night, with the same file
        int deleted = 0;       // removed on the server before; not brought back
        QVector<Failure> failures;   // one per night not copied
        bool cancelled = false;
        bool opened = true;    // false: the local store could not be read
    };

    // Called before each night and once at the end; returning false stops
    // the copy before the next night.
    using Step = std::function<bool(int done, int total)>;

    static Summary copy(const QString &localDataDir, RecordDatabase &server, const Step &step = {});
};
