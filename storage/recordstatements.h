#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include "checkinfo.h"
#include "deviceinfo.h"

class QSqlQuery;

// The record database's insert statements without their verb ("into t
// (columns) values (...)", for SqlDialect to complete) and how their values
// are bound; shared by the files of RecordDatabase.
namespace RecordStatements {

QString deviceColumns();
QString checkColumns();
// A recording file on a server, with its SHA-256.
QString fileColumns();

void bindDevice(QSqlQuery &q, const DeviceInfo &device);
void bindCheck(QSqlQuery &q, const CheckInfo &r);
void bindFile(QSqlQuery &q, const QString &sn, const QString &checkTime, const QByteArray &bytes);

// A file's whole content, or nothing when it cannot be read or is larger
// than any recording.
std::optional<QByteArray> readRecordingFile(const QString &path);

} // namespace RecordStatements
