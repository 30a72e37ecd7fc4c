#pragma once

// A data directory with a few short nights of one recorder, stored the way
// an import stores them.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "recorddatabase.h"
#include "recordingstore.h"
#include "recordingwriter.h"

namespace ClinicFixture {

inline const QString sn = QStringLiteral("SN0042");
inline const QString branch = QStringLiteral("2B010000");

inline QString checkTime(int night)
{
    return QDateTime(QDate(2024, 3, 1).addDays(night), QTime(22, 15)).toString(QStringLiteral("yyyyMMddhhmmss"));
}

// Two hours at 4 s with a dip every ten minutes, deeper on later nights.
inline QByteArray nightBytes(int night)
{
    QVector<int> spo2;
    for (int i = 0; i < 1800; ++i) {
        const int phase = i % 150;
        spo2.append(phase >= 100 && phase < 104 ? 96 - 2 * (phase - 99) - night : 96);
    }
    return RecordingWriter::newFormat().interval(4).layout(1)
        .start(QDateTime(QDate(2024, 3, 1).addDays(night), QTime(22, 15), Qt::UTC)).spo2(spo2).bytes();
}

// Opens the database in dataDir (left open) and stores nights 0..count-1.
inline bool fill(const QString &dataDir, int count)
{
    if (!RecordDatabase::instance().openAt(dataDir))
        return false;
    QTemporaryDir staging;
    RecordingStore store(RecordDatabase::instance());
    for (int n = 0; n < count; ++n) {
        QFile file(QDir(staging.path()).filePath(checkTime(n)));
        if (!file.open(QIODevice::WriteOnly) || file.write(nightBytes(n)) < 0)
            return false;
        file.close();
        if (!RecordingStore::isStored(store.importFile(sn, branch, file.fileName())))
            return false;
    }
    return true;
}

} // namespace ClinicFixture
