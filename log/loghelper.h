#pragma once

#include <QFile>
#include <QMutex>
#include <QObject>
#include <QSharedPointer>

// The application log: user-relevant failures, one line per entry, for the
// user or a supporter to read. Protocol and SQL detail go to the debug output.
class LogHelper : public QObject
{
    Q_OBJECT

public:
    // Above this size the file is started afresh when the logger is created.
    static constexpr qint64 maxSizeAtStart = 0x500000;

    // An empty path gives a closed logger that drops every entry.
    explicit LogHelper(const QString &path = QString(), QObject *parent = nullptr);
    ~LogHelper() override;

    // The process-wide logger. It writes nothing until the program opens it
    // at an explicit path (the window: defaultPath()); a tool or test that
    // never does leaves no file behind.
    static QSharedPointer<LogHelper> instance();
    // "Nocturnix.log" in the home directory.
    static QString defaultPath();

    // Closes any file open so far; false when the new one cannot be opened.
    bool open(const QString &path);
    bool isOpen() const;
    QString path() const;

    // Safe from any thread; each entry is written whole.
    void write(const QString &message);

private:
    QFile m_file;
    bool m_opened = false;
    mutable QMutex m_mutex;
};
