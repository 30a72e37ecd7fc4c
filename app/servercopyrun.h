#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

#include "servercopy.h"
#include "storagelocation.h"

class QProgressDialog;
class QWidget;

// "Copy this computer's nights to the clinic server": the copy behind a
// progress dialog with Cancel, then a summary that names every night not
// copied. Nothing on this computer is changed or deleted. The record
// database is on the server for the copy's length only and afterwards back
// where the program had it.
class ServerCopyRun : public QObject
{
    Q_OBJECT

public:
    explicit ServerCopyRun(QWidget *parent);
    ~ServerCopyRun() override;

    // Copies and shows the summary; false when the server could not be
    // opened (the reason shown) or this computer's store could not be read.
    bool run(const StorageLocation &server, const QString &password, const QString &dataDir);
    const ServerCopy::Summary &summary() const { return m_summary; }
    // Stops before the next night, as the dialog's Cancel does.
    void cancel() { m_cancelled = true; }

    static QString summaryText(const ServerCopy::Summary &summary);
    static QString problemText(ServerCopy::Problem problem);

signals:
    void progressed(int done, int total);

private:
    bool step(int done, int total);
    bool reopenPrevious(const QString &dataDir);

    QWidget *m_parent;
    QProgressDialog *m_progress = nullptr;
    bool m_cancelled = false;
    ServerCopy::Summary m_summary;
    StorageLocation m_previous;
};
