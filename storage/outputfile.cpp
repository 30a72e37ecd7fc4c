#include "outputfile.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

bool isNoSpaceErrno(int error)
{
#ifdef EDQUOT
    if (error == EDQUOT)
        return true;
#endif
    return error == ENOSPC;
}

// Passes every write to the temporary file at once and remembers the first
// failure: the PDF writer ignores what its writes return, so the failure is
// kept here and every later write fails fast instead of piling up.
class CheckedSink : public QIODevice
{
public:
    CheckedSink(QFileDevice &file, qint64 spaceLeft)
        : m_file(file)
        , m_spaceLeft(spaceLeft)
    {
    }

    qint64 written() const { return m_written; }
    bool hasFailed() const { return m_failed; }
    bool isFull() const { return m_full; }
    QString failure() const { return m_failure; }

protected:
    qint64 readData(char *, qint64) override { return -1; }

    qint64 writeData(const char *data, qint64 length) override
    {
        if (m_failed)
            return -1;
        if (m_spaceLeft >= 0 && m_written + length > m_spaceLeft) {
            // As a full disk does: what fits is written, the rest refused.
            m_written += qMax<qint64>(0, m_file.write(data, m_spaceLeft - m_written));
            return failed(true, QString());
        }
        errno = 0;
        const qint64 n = m_file.write(data, length);
        if (n != length) {
            m_written += qMax<qint64>(0, n);
            return failed(m_file.error() == QFileDevice::ResourceError || isNoSpaceErrno(errno),
                          m_file.errorString());
        }
        m_written += n;
        return n;
    }

private:
    qint64 failed(bool full, const QString &reason)
    {
        m_failed = true;
        m_full = full;
        m_failure = reason;
        return -1;
    }

    QFileDevice &m_file;
    qint64 m_spaceLeft;
    qint64 m_written = 0;
    bool m_failed = false;
    bool m_full = false;
    QString m_failure;
};

const char *noSpaceText = "not enough space on the disk";

} // namespace

OutputFile::OutputFile(const QString &path)
    : m_path(path)
{
}

OutputFile::Result OutputFile::fail(Result result, const QString &reason)
{
    m_result = result;
    m_error = result == NoSpace ? QString::fromLatin1(noSpaceText) : reason;
    return result;
}

OutputFile::Result OutputFile::write(const QByteArray &bytes)
{
    return write([&bytes](QIODevice *device) { return device->write(bytes) == bytes.size(); });
}

OutputFile::Result OutputFile::write(const Producer &produce)
{
    m_result = Written;
    m_error.clear();
    QSaveFile file(m_path);
    // Never straight into the target: a failure would leave half a file there.
    file.setDirectWriteFallback(false);
    // Unbuffered, so that a full disk shows at the write that meets it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const bool full = file.error() == QFileDevice::ResourceError || isNoSpaceErrno(errno);
        return fail(full ? NoSpace : CannotCreate, file.errorString());
    }
    CheckedSink sink(file, m_spaceLeft);
    sink.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    const bool produced = produce(&sink);
    // The QSaveFile destructor removes the temporary file on every early return.
    if (sink.hasFailed())
        return fail(sink.isFull() ? NoSpace : WriteFailed, sink.failure());
    if (!produced)
        return fail(NotProduced, QStringLiteral("there is nothing that could be written"));

    errno = 0;
    if (!file.flush())
        return fail(file.error() == QFileDevice::ResourceError || isNoSpaceErrno(errno) ? NoSpace : WriteFailed,
                    file.errorString());
#ifdef Q_OS_UNIX
    // Some file systems find they are full only when the data goes to disk;
    // asked here, where the reason can still be told apart.
    if (::fsync(file.handle()) != 0) {
        const int error = errno;
        return fail(isNoSpaceErrno(error) ? NoSpace : WriteFailed, QString::fromLocal8Bit(strerror(error)));
    }
#endif
    if (file.size() != sink.written())
        return fail(WriteFailed, QStringLiteral("the file holds %1 of %2 bytes").arg(file.size()).arg(sink.written()));
    errno = 0;
    if (!file.commit())
        return fail(file.error() == QFileDevice::ResourceError || isNoSpaceErrno(errno) ? NoSpace : WriteFailed,
                    file.errorString());

    // What now lies under the name is checked once more; a short file goes.
    const qint64 stored = QFileInfo(m_path).size();
    if (stored != sink.written()) {
        QFile::remove(m_path);
        return fail(WriteFailed, QStringLiteral("the file holds %1 of %2 bytes").arg(stored).arg(sink.written()));
    }
    return Written;
}
