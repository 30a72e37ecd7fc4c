/*
 * Moves a data directory tree to a new place on a worker thread, with the record database closed
 * first. run() estimates the space the move needs and moves nothing when it does not fit;
 * otherwise it hands the tree to TreeMove, which moves each file by rename or by verified copy and
 * journals every step. When a step fails, the journal is played backwards to restore the source;
 * when all succeed, copied originals and emptied folders are removed. File operations come through
 * Steps, whose real() supplies the disk versions, so other sets can be passed in instead.
 */
#include "movefilethread.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QVector>

#include "loghelper.h"
#include "recorddatabase.h"
#include "storagelog.h"

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cstdio>
#include <unistd.h>
#endif

namespace {

// Files take whole blocks; a little more than the bytes keeps the check honest
// on a nearly full disk.
constexpr qint64 blockSize = 4096;

// Rounds up to a whole block: 1 byte gives 4096, 4096 gives 4096, 4097 gives 8192.
qint64 inBlocks(qint64 bytes)
{
    return (bytes + blockSize - 1) / blockSize * blockSize;
}

void note(const QString &path, const char *what)
{
    const QString entry = QStringLiteral("data move: %1 (%2)").arg(path, QLatin1String(what));
    qCDebug(lcStorage).noquote() << entry;
    LogHelper::instance()->write(entry);
}

// Compares byte for byte in 64 KiB chunks; a file that cannot be opened or a size difference
// counts as different, so a missing target never matches.
bool sameContent(const QString &a, const QString &b)
{
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    while (!fa.atEnd()) {
        if (fa.read(1 << 16) != fb.read(1 << 16))
            return false;
    }
    return fa.error() == QFileDevice::NoError && fb.error() == QFileDevice::NoError;
}

bool renameOnly(const QString &from, const QString &to)
{
    // QFile::rename copies across file systems when the rename fails, and on a
    // full disk that copy has been seen to report success for a short file.
#ifdef Q_OS_WIN
    return MoveFileExW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(from).utf16()),
                       reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(to).utf16()), 0);
#else
    // std::rename returns 0 on success; any other result, including one across file systems,
    // counts as failure and sends the caller on to the copy step.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#endif
}

// NewOnly makes the open fail when the target already exists, so no file is overwritten; a short
// write or a read error ends the copy with false.
bool copyWhole(const QString &from, const QString &to)
{
    QFile in(from);
    QFile out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    for (;;) {
        const QByteArray chunk = in.read(1 << 16);
        if (chunk.isEmpty())
            break;
        if (out.write(chunk) != chunk.size())
            return false;
    }
    if (in.error() != QFileDevice::NoError || !out.flush())
        return false;
    // On the disk before its original goes: a power cut must not take both.
#ifdef Q_OS_WIN
    if (_commit(out.handle()) != 0)
        return false;
#else
    if (::fsync(out.handle()) != 0)
        return false;
#endif
    out.setPermissions(in.permissions());
    out.close();
    return out.error() == QFileDevice::NoError;
}

// The trailing slashes keep sibling names apart: /data2 is not inside /data, because /data2/ does
// not start with /data/. A path counts as inside itself.
bool isInside(const QString &inner, const QString &outer)
{
    const QString a = QDir(inner).absolutePath() + QLatin1Char('/');
    const QString b = QDir(outer).absolutePath() + QLatin1Char('/');
    return a.startsWith(b);
}

// One move of a tree with its journal, so that a failure can be undone.
class TreeMove
{
public:
    explicit TreeMove(const MoveFileThread::Steps &steps)
        : m_steps(steps)
    {
    }

    MoveFileThread::Outcome run(const QString &source, const QString &destination)
    {
        // An existing destination folder is reused and not journalled, so undo never removes it.
        if (!QFileInfo(destination).isDir()) {
            if (!QDir().mkpath(destination))
                return failed(MoveFileThread::Failure::CannotCreate, destination);
            m_journal.append({Step::MadeDir, QString(), destination});
        }
        if (!moveFolder(source, destination)) {
            undo();
            return m_outcome;
        }
        finish();
        return m_outcome;
    }

private:
    // Each kind has its undo: MadeDir removes the folder, Renamed is renamed back, Copied deletes
    // the copy, and AlreadyThere leaves both files as they are.
    struct Step {
        enum Kind { MadeDir, Renamed, Copied, AlreadyThere } kind;
        QString from;
        QString to;
    };

    bool moveFolder(const QString &source, const QString &destination)
    {
        QDir dir(source);
        if (!dir.isReadable())
            return fail(MoveFileThread::Failure::CannotCopy, source);
        // Hidden and system entries are included so that nothing stays behind to keep a source
        // folder from being removed.
        const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo &entry : entries) {
            const QString target = destination + QLatin1Char('/') + entry.fileName();
            // Symbolic links to folders are moved as files, not descended into.
            const bool moved = entry.isDir() && !entry.isSymLink() ? moveSubfolder(entry.filePath(), target)
                                                                   : moveFile(entry.filePath(), target);
            if (!moved)
                return false;
        }
        return true;
    }

    bool moveSubfolder(const QString &source, const QString &target)
    {
        const QFileInfo there(target);
        if (there.exists() && !there.isDir())
            return fail(MoveFileThread::Failure::NameTaken, target);
        if (!there.exists()) {
            if (!QDir().mkdir(target))
                return fail(MoveFileThread::Failure::CannotCreate, target);
            m_journal.append({Step::MadeDir, QString(), target});
        }
        if (!moveFolder(source, target))
            return false;
        // Deepest first, so each is empty when its turn comes.
        m_emptiedFolders.append(source);
        return true;
    }

    bool moveFile(const QString &source, const QString &target)
    {
        // isSymLink catches a dangling link, which exists() reports as absent because it follows
        // the link.
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
            // The same night downloaded to both places before is no conflict.
            if (!sameContent(source, target))
                return fail(MoveFileThread::Failure::NameTaken, target);
            // Journalled so that finish removes the source copy, while undo leaves the target,
            // which was there before the move.
            m_journal.append({Step::AlreadyThere, source, target});
            return true;
        }
        if (m_steps.rename(source, target)) {
            m_journal.append({Step::Renamed, source, target});
            return true;
        }
        // A copy counts only when its content matches the source; otherwise the partial target is
        // removed below.
        if (m_steps.copy(source, target) && sameContent(source, target)) {
            m_journal.append({Step::Copied, source, target});
            return true;
        }
        QFile::remove(target);
        return fail(MoveFileThread::Failure::CannotCopy, source);
    }

    // Every copy is whole: only now do the originals go.
    void finish()
    {
        for (const Step &step : qAsConst(m_journal)) {
            // Renamed files leave no original behind; only copied and duplicate sources are
            // deleted, and a delete that fails is logged without undoing anything.
            if ((step.kind == Step::Copied || step.kind == Step::AlreadyThere) && !QFile::remove(step.from))
                note(step.from, "copied, but the original could not be removed");
        }
        // Emptied folders come in the order recorded, deepest first; the top source folder is
        // never in the list, as run() enters it through moveFolder directly.
        for (const QString &folder : qAsConst(m_emptiedFolders)) {
            if (!QDir().rmdir(folder))
                note(folder, "left in place, not empty");
        }
    }

    void undo()
    {
        // Backwards, so files leave a folder before that folder is removed, and folders go deepest
        // first.
        for (int i = m_journal.size() - 1; i >= 0; --i) {
            const Step &step = m_journal.at(i);
            switch (step.kind) {
            case Step::Copied:
                QFile::remove(step.to);
                break;
            case Step::Renamed:
                putBack(step);
                break;
            case Step::MadeDir:
                QDir().rmdir(step.to);
                break;
            case Step::AlreadyThere:
                break;
            }
        }
    }

    void putBack(const Step &step)
    {
        // Tries a rename back, then a verified copy back; when neither works, any partial copy at
        // the source is removed and the file, left only at the destination, is counted in
        // stranded.
        if (m_steps.rename(step.to, step.from))
            return;
        if (m_steps.copy(step.to, step.from) && sameContent(step.to, step.from)) {
            QFile::remove(step.to);
            return;
        }
        QFile::remove(step.from);
        ++m_outcome.stranded;
        note(step.to, "could not be put back");
    }

    bool fail(MoveFileThread::Failure failure, const QString &path)
    {
        failed(failure, path);
        return false;
    }

    MoveFileThread::Outcome failed(MoveFileThread::Failure failure, const QString &path)
    {
        m_outcome.failure = failure;
        m_outcome.path = path;
        note(path, "move stopped, undoing it");
        return m_outcome;
    }

    // A reference: the Steps passed to the constructor must outlive this TreeMove.
    const MoveFileThread::Steps &m_steps;
    QVector<Step> m_journal;
    QStringList m_emptiedFolders;
    MoveFileThread::Outcome m_outcome;
};

} // namespace

MoveFileThread::Steps MoveFileThread::Steps::real()
{
    Steps steps;
    steps.rename = renameOnly;
    steps.copy = copyWhole;
    // -1 when the destination's storage cannot be read.
    steps.freeBytes = [](const QString &dir) {
        const QStorageInfo storage(dir);
        return storage.isValid() ? storage.bytesAvailable() : qint64(-1);
    };
    steps.sameFileSystem = [](const QString &a, const QString &b) {
        const QStorageInfo one(a), other(b);
        // The same device and root path means a rename can move the files, so the move needs no
        // room.
        return one.isValid() && other.isValid() && one.device() == other.device() && one.rootPath() == other.rootPath();
    };
    return steps;
}

MoveFileThread::MoveFileThread(QObject *parent)
    : QThread(parent)
{
}

// Returns an empty Space on the same file system, since renames take no room. Otherwise every file
// is counted in whole blocks and every folder as one block; for example a subfolder holding files
// of 100 and 5000 bytes needs 4096 + 4096 + 8192 = 16384 bytes.
MoveFileThread::Space MoveFileThread::space(const QString &source, const QString &destination, const Steps &steps)
{
    Space space;
    if (steps.sameFileSystem(source, destination))
        return space;
    space.available = steps.freeBytes(destination);
    QDirIterator it(source, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo entry = it.fileInfo();
        space.needed += entry.isDir() ? blockSize : inBlocks(entry.size());
    }
    return space;
}

MoveFileThread::Outcome MoveFileThread::moveTree(const QString &source, const QString &destination, const Steps &steps)
{
    // Moving a folder into itself would never end.
    if (isInside(destination, source)) {
        note(source, "destination lies inside it");
        Outcome outcome;
        outcome.failure = Failure::InsideSource;
        outcome.path = destination;
        return outcome;
    }
    return TreeMove(steps).run(source, destination);
}

void MoveFileThread::run()
{
    // The database is closed first, so its file moves as a whole with the
    // recordings and nothing writes to it while it travels.
    RecordDatabase::instance().close();
    const Space room = space(m_source, m_destination, m_steps);
    if (!room.fits()) {
        note(m_destination, "not enough free space, nothing moved");
        // Reset so that no field of an earlier run survives into this failure.
        m_outcome = Outcome();
        m_outcome.failure = Failure::NoSpace;
        m_outcome.path = m_destination;
        m_outcome.needed = room.needed;
        m_outcome.available = room.available;
    } else {
        m_outcome = moveTree(m_source, m_destination, m_steps);
    }
    // Both branches end here, with the result left in m_outcome for whoever handles moveFinish.
    emit moveFinish();
}
