#pragma once

#include <QObject>

#include "storagelocation.h"

class MyTreeViewModel;
class QTimer;
class ServerWatch;

// Keeps the record tree in step with other workstations on a clinic
// server: their writes arrive as notifications, and a burst of them (a
// download of many nights) becomes one refresh, at most a few a second.
// A periodic check renews the watch, in case its connection was lost, and
// refreshes for what was missed meanwhile.
class ServerTreeRefresh : public QObject
{
    Q_OBJECT

public:
    static constexpr int coalesceMs = 300;
    static constexpr int checkMs = 60000;

    ServerTreeRefresh(MyTreeViewModel *model, QObject *parent = nullptr);

    bool start(const StorageLocation &server, const QString &password);
    bool isWatching() const;

signals:
    // The tree was read again from the server.
    void refreshed();

private:
    void onChanged();
    void refreshNow();
    void check();

    MyTreeViewModel *m_model;
    ServerWatch *m_watch;
    QTimer *m_coalesce;
    QTimer *m_check;
    StorageLocation m_server;
    QString m_password;
};
