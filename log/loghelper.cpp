/*
 * Keeps one log file open behind a mutex and appends timestamped lines to it: open() swaps the
 * file and records whether it opened, and write() builds the entry before taking the lock, then
 * writes and flushes it whole, or drops it while no file is open.
 */
#include "loghelper.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

LogHelper::LogHelper(const QString &path, QObject *parent)
    : QObject(parent)
{
    if (!path.isEmpty())
        open(path);
}

LogHelper::~LogHelper()
{
    m_file.close();
}

QString LogHelper::defaultPath()
{
    return QDir::homePath() + QStringLiteral("/Nocturnix.log");
}

QSharedPointer<LogHelper> LogHelper::instance()
{
    // Function-local static: created once, safely, by whichever thread asks
    // first, and closed until the program opens it.
    static const QSharedPointer<LogHelper> logger(new LogHelper);
    return logger;
}

bool LogHelper::open(const QString &path)
{
    QMutexLocker lock(&m_mutex);
    m_file.close();
    m_file.setFileName(path);
    QIODevice::OpenMode mode = QIODevice::WriteOnly;
    // A file already larger than maxSizeAtStart is emptied; a smaller or absent one (size 0) is
    // appended to, so the log keeps past runs until it outgrows the limit.
    mode |= QFileInfo(path).size() > maxSizeAtStart ? QIODevice::Truncate : QIODevice::Append;
    // A failed open leaves m_opened false, so write() drops every entry rather than writing to the
    // closed file.
    m_opened = m_file.open(mode);
    return m_opened;
}

bool LogHelper::isOpen() const
{
    QMutexLocker lock(&m_mutex);
    return m_opened;
}

QString LogHelper::path() const
{
    QMutexLocker lock(&m_mutex);
    return m_file.fileName();
}

void LogHelper::write(const QString &message)
{
    // The timestamp is taken before the lock, so it is the time of the call, not of the write.
    const QString entry = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
        + QLatin1Char(' ') + message + QStringLiteral("\r\n");
    QMutexLocker lock(&m_mutex);
    if (!m_opened)
        return;
    m_file.write(entry.toUtf8());
    m_file.flush();
}
