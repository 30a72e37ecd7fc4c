#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// SHA-256 of what a file holds, as lower-case hex: how a clinic checks that
// an exported file and its source recording are the ones the manifest names.
namespace FileDigest {

std::optional<QByteArray> sha256(const QString &path);
QByteArray sha256(const QByteArray &bytes);

} // namespace FileDigest
