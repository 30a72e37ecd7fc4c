#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// SHA-256 as lower-case hex, the form stored and shown: how a clinic server
// checks its cached files, and a clinic that an exported file and its
// source recording are the ones the manifest names.
namespace FileDigest {

std::optional<QByteArray> sha256(const QString &path);
QByteArray sha256(const QByteArray &bytes);

} // namespace FileDigest
