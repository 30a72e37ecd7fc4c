/*
 * Holds the data-directory checks shared by the start-up code and the directory dialogs. Paths are
 * compared by their real location, where the deepest existing ancestor is resolved through links,
 * so directories that do not exist yet can still be compared. prepare() creates a directory and
 * tests its access rights, and reportDenied() shows the matching box. On Windows, those rights
 * tests read the real NTFS permissions only while a PermissionScope is alive.
 */
#include "datadiraccess.h"

#include "datadirectory.h"
#include "messagebox.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#ifdef Q_OS_WIN
// Qt's NTFS permission switch, a counter whose positive values turn on real access checks.
extern Q_CORE_EXPORT int qt_ntfs_permission_lookup;
#endif

namespace {
#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity pathCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity pathCase = Qt::CaseSensitive;
#endif

// The real location of a path that may not exist yet: its deepest existing
// ancestor with links resolved, followed by the rest as written.
QString resolved(const QString &path)
{
    // For example, "/mnt/usb/data/new", where only /mnt/usb exists and is a link, becomes the
    // link's target followed by "/data/new".
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString rest;
    while (!QFileInfo::exists(existing)) {
        const int cut = existing.lastIndexOf(QLatin1Char('/'));
        // When even the top level is missing, the cleaned absolute path is returned unresolved.
        if (cut <= 0)
            return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
        rest.prepend(existing.mid(cut));
        existing.truncate(cut);
    }
    return QDir::cleanPath(QFileInfo(existing).canonicalFilePath() + rest);
}

QString asFolder(const QString &path)
{
    const QString real = resolved(path);
    // The trailing separator keeps "/data" from counting as a parent of "/data2", because
    // "/data2/" does not start with "/data/".
    return real.endsWith(QLatin1Char('/')) ? real : real + QLatin1Char('/');
}
} // namespace

DataDirAccess::PermissionScope::PermissionScope()
{
#ifdef Q_OS_WIN
    // Nested scopes add up, and each destructor takes back exactly its own step.
    ++qt_ntfs_permission_lookup;
#endif
}

DataDirAccess::PermissionScope::~PermissionScope()
{
#ifdef Q_OS_WIN
    --qt_ntfs_permission_lookup;
#endif
}

bool DataDirAccess::prepare(const QString &dir)
{
    // A blank name fails. mkpath creates every missing level and also succeeds when the directory
    // already exists.
    if (dir.trimmed().isEmpty() || !QDir().mkpath(dir))
        return false;
    const QFileInfo info(dir);
    if (info.isDir() && info.isReadable() && info.isWritable() && info.isExecutable())
        return true;
    qDebug() << "permission denied" << dir;
    return false;
}

void DataDirAccess::reportDenied(QWidget *parent)
{
    MessageBox::critical(parent, QCoreApplication::translate("SetDataDirDlg", "Permission denied"),
                         QCoreApplication::translate(
                             "SetDataDirDlg",
                             "Please relaunch the software with administrator privileges or reselect the directory"),
                         MessageBox::Ok);
}

bool DataDirAccess::isSame(const QString &a, const QString &b)
{
    return resolved(a).compare(resolved(b), pathCase) == 0;
}

bool DataDirAccess::isInside(const QString &inner, const QString &outer)
{
    const QString in = asFolder(inner);
    const QString out = asFolder(outer);
    // The inner path must be strictly longer, so a folder never counts as inside itself.
    return in.size() > out.size() && in.startsWith(out, pathCase);
}

bool DataDirAccess::holdsDatabase(const QString &dir)
{
    return QFileInfo::exists(DataDirectory(dir).databasePath());
}

DataDirAccess::Presence DataDirAccess::presence(const QString &dir)
{
    const QFileInfo info(dir);
    // A blank path counts as missing. Something that exists but is not a directory is NotAFolder.
    if (dir.trimmed().isEmpty() || !info.exists())
        return Presence::Missing;
    return info.isDir() ? Presence::Folder : Presence::NotAFolder;
}

int DataDirAccess::countFiles(const QString &dir)
{
    int count = 0;
    // Hidden and system files are counted, but directories themselves are not.
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    return count;
}
