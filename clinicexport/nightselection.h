#pragma once

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

// One stored night, as the exports and the study find it: the recorder, the
// check time (the file's name) and where its file lies.
struct NightRef
{
    QString sn;
    QString checkTime;
    QString branchCode;
    QString path;

    // The day the recording started, from its check time.
    QDate date() const;
};

// Which stored nights an export or a study covers. Reads the open record
// database; nights come oldest first.
namespace NightSelection {

// Every night of one recorder whose start falls on from..to (either end may
// be invalid: open).
QVector<NightRef> ofRecorder(const QString &sn, const QDate &from = {}, const QDate &to = {});
// One night by its key; empty when the database has no such night.
std::optional<NightRef> night(const QString &sn, const QString &checkTime);
// A recording file inside the data directory (<dir>/<sn>/<check time>);
// empty, with the reason, when it is not one of the stored nights.
std::optional<NightRef> ofFile(const QString &path, QString *reason);

} // namespace NightSelection
