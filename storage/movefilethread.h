#pragma once

#include <QString>
#include <QThread>

#include <functional>

// Relocates the whole data directory, database included, on its own thread.
// All or nothing: every file is first renamed or copied and verified, and
// only then are the copied originals removed. Any failure puts back what was
// renamed, removes what was copied and leaves the source as it was. The
// database is closed while the files travel; the receiver of moveFinish
// reopens it where outcome() says the data now is.
class MoveFileThread : public QThread
{
    Q_OBJECT

public:
    // The file-system steps of a move. real() works on the disk; tests
    // replace single steps to make a copy break or a disk look full.
    struct Steps {
        // Renames within one file system; never falls back to copying.
        std::function<bool(const QString &from, const QString &to)> rename;
        // Writes a copy of a file that does not exist yet; false when it could
        // not. The copy is compared with its original afterwards in any case.
        std::function<bool(const QString &from, const QString &to)> copy;
        // Bytes a directory's file system still takes; negative when unknown.
        std::function<qint64(const QString &dir)> freeBytes;
        // Whether renames between the two directories can work.
        std::function<bool(const QString &a, const QString &b)> sameFileSystem;

        static Steps real();
    };

    enum class Failure {
        None,
        InsideSource,   // the destination lies inside the source
        NoSpace,        // checked before anything was touched
        NameTaken,      // path: a different file or a file in a folder's place
        CannotCreate,   // path: a destination folder
        CannotCopy,     // path: a source file or folder that could not be read or copied whole
    };

    struct Outcome {
        Failure failure = Failure::None;
        QString path;
        qint64 needed = 0;       // bytes, for NoSpace
        qint64 available = -1;   // bytes, for NoSpace
        int stranded = 0;        // after a failure: files that could not be put back
        bool moved() const { return failure == Failure::None; }
    };

    struct Space {
        qint64 needed = 0;
        qint64 available = -1;   // negative when unknown
        bool fits() const { return available < 0 || needed <= available; }
    };

    explicit MoveFileThread(QObject *parent = nullptr);

    void setDestination(const QString &dir) { m_destination = dir; }
    void setSource(const QString &dir) { m_source = dir; }
    void setSteps(const Steps &steps) { m_steps = steps; }

    // What the finished run did; read after moveFinish.
    Outcome outcome() const { return m_outcome; }

    // Room the source's files take at the destination; nothing when a
    // rename carries them.
    static Space space(const QString &source, const QString &destination, const Steps &steps = Steps::real());
    // Moves source into destination, merging folders that are already
    // there; a file already there counts as moved only when its content is
    // the same. The source directory itself stays, emptied.
    static Outcome moveTree(const QString &source, const QString &destination, const Steps &steps = Steps::real());

signals:
    void moveFinish();

protected:
    void run() override;

private:
    QString m_destination;
    QString m_source;
    Steps m_steps = Steps::real();
    Outcome m_outcome;
};
