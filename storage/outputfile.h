#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// Whole or nothing for every file the program writes in one go (reports,
// exports, imported recordings): the content goes into a temporary file
// beside the target, every write, the flush to disk and the final size are
// checked, and only then does the file take its name. A failed run leaves no
// file under the target's name.
class OutputFile
{
public:
    enum Result { Written, CannotCreate, NoSpace, WriteFailed, NotProduced };

    // Fills the device; false when it has nothing (usable) to write.
    using Producer = std::function<bool(QIODevice *)>;

    explicit OutputFile(const QString &path);

    // A stand-in for the free space of the disk: writes past this many
    // bytes fail as they would on a full disk. Negative: no limit.
    void setSpaceLeft(qint64 bytes) { m_spaceLeft = bytes; }

    Result write(const Producer &produce);
    // Content already in memory.
    Result write(const QByteArray &bytes);

    QString path() const { return m_path; }
    Result result() const { return m_result; }
    // Why the last write failed, one plain sentence; empty after success.
    QString errorString() const { return m_error; }

private:
    Result fail(Result result, const QString &reason);

    QString m_path;
    qint64 m_spaceLeft = -1;
    Result m_result = Written;
    QString m_error;
};
