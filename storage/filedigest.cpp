/*
 * Hashes a file, streamed from disk, or a byte array with SHA-256 and returns the hex digest; the
 * file form returns nothing when the file cannot be opened or a read fails.
 */
#include "filedigest.h"

#include <QCryptographicHash>
#include <QFile>

namespace FileDigest {

std::optional<QByteArray> sha256(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file) || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return hash.result().toHex();
}

QByteArray sha256(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

} // namespace FileDigest
