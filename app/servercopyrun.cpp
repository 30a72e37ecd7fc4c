/*
 * Copies this computer's recordings to a clinic server. It switches the shared RecordDatabase to
 * the server, runs ServerCopy::copy with a progress callback, then reopens whatever store was open
 * before. The callback, step, feeds a window-modal progress dialog and turns Cancel, or a call to
 * cancel, into a false return that stops the copy. Afterwards the result is logged, and
 * summaryText turns the Summary into the message shown.
 */
#include "servercopyrun.h"

#include "loghelper.h"
#include "messagebox.h"
#include "recorddatabase.h"
#include "storeopener.h"

#include <QProgressDialog>
#include <QWidget>

ServerCopyRun::ServerCopyRun(QWidget *parent)
    : QObject(parent)
    , m_parent(parent)
{
}

ServerCopyRun::~ServerCopyRun()
{
    delete m_progress;
}

bool ServerCopyRun::run(const StorageLocation &server, const QString &password, const QString &dataDir)
{
    // Reset so that a second run on the same object starts from nothing.
    m_summary = ServerCopy::Summary();
    m_cancelled = false;
    RecordDatabase &db = RecordDatabase::instance();
    m_previous = db.location();
    // When the database already sits on this server it is used as it is and is not reopened
    // afterwards.
    const bool isThere = db.isOpen() && db.isServer() && db.location() == server;
    if (!isThere) {
        db.close();
        if (!db.openServer(server, dataDir, RecordDatabase::Repair::Later, password)) {
            // Taken before reopenPrevious, which opens the database again.
            const QString reason = db.lastError().trimmed();
            reopenPrevious(dataDir);
            MessageBox::critical(m_parent, tr("Copy to the clinic server"),
                                 tr("The clinic server could not be opened, nothing was copied: %1").arg(reason),
                                 MessageBox::Ok);
            return false;
        }
    }

    // A range of 0 to 0 shows a busy bar until step sets the real maximum.
    m_progress = new QProgressDialog(tr("Copying this computer's nights to the clinic server..."), tr("Cancel"), 0, 0,
                                     m_parent);
    m_progress->setWindowTitle(tr("Copy to the clinic server"));
    m_progress->setWindowModality(Qt::WindowModal);
    m_progress->setMinimumDuration(0);
    // With both off, the dialog stays up at its maximum until it is hidden below.
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
    m_summary = ServerCopy::copy(dataDir, db, [this](int done, int total) { return step(done, total); });
    m_progress->hide();
    if (!isThere)
        reopenPrevious(dataDir);

    LogHelper::instance()->write(QStringLiteral("[INFO] copy to clinic server %1: %2 of %3 copied, %4 not")
                                     .arg(server.toUri())
                                     .arg(m_summary.copied)
                                     .arg(m_summary.total)
                                     .arg(m_summary.failures.size()));
    const bool hasProblems = !m_summary.opened || !m_summary.failures.isEmpty();
    MessageBox::show(m_parent, hasProblems ? QMessageBox::Warning : QMessageBox::Information,
                     tr("Copy to the clinic server"), summaryText(m_summary), MessageBox::Ok);
    // True even when nights failed or the copy was cancelled; only a local store that could not be
    // read gives false here.
    return m_summary.opened;
}

bool ServerCopyRun::step(int done, int total)
{
    m_progress->setMaximum(total);
    // Set last: a modal progress dialog handles events inside setValue.
    m_progress->setValue(done);
    emit progressed(done, total);
    return !m_cancelled && !m_progress->wasCanceled();
}

// Back where the program was: this computer's store, or the server it
// was started on.
bool ServerCopyRun::reopenPrevious(const QString &dataDir)
{
    RecordDatabase &db = RecordDatabase::instance();
    db.close();
    // A server is reopened with the session's password and repaired now, unlike the copy's own
    // open, which leaves repair for later.
    if (m_previous.isServer())
        return db.openServer(m_previous, dataDir, RecordDatabase::Repair::Now, StoreOpener::sessionPassword());
    return db.openAt(dataDir);
}

QString ServerCopyRun::problemText(ServerCopy::Problem problem)
{
    switch (problem) {
    case ServerCopy::Problem::FileUnreadable:
        return tr("its recording file on this computer is missing or cannot be read");
    case ServerCopy::Problem::NotTaken:
        return tr("the server did not store it (connection or rights)");
    case ServerCopy::Problem::FileDiffers:
        return tr("the server holds a different file for this night");
    }
    // Reached only for a value outside the three listed problems.
    return QString();
}

QString ServerCopyRun::summaryText(const ServerCopy::Summary &summary)
{
    if (!summary.opened)
        return tr("This computer's store could not be read; nothing was copied.");
    QStringList lines;
    if (summary.cancelled)
        lines << tr("The copy was cancelled; what was copied so far is complete on the server.");
    // With copied 3, deleted 1 and no failures, the text has three lines: 3 nights copied, 1
    // removed on the server, and the closing line about this computer.
    lines << tr("%n night(s) copied to the clinic server.", nullptr, summary.copied);
    if (summary.alreadyThere > 0)
        lines << tr("%n night(s) were there already.", nullptr, summary.alreadyThere);
    if (summary.deleted > 0)
        lines << tr("%n night(s) had been removed on the server and were not brought back.", nullptr,
                    summary.deleted);
    if (!summary.failures.isEmpty()) {
        lines << tr("%n night(s) could not be copied:", nullptr, summary.failures.size());
        for (const ServerCopy::Failure &failure : summary.failures)
            lines << tr("%1, night of %2: %3").arg(failure.sn, failure.checkTime, problemText(failure.problem));
    }
    lines << tr("Nothing was changed or deleted on this computer.");
    return lines.join(QLatin1Char('\n'));
}
