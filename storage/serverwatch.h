#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QString>

#include "storagelocation.h"

// Tells a workstation that another one changed the clinic server's store:
// every write of the record database on a server announces itself on one
// notification channel, which this watch listens to on a connection of its
// own. changed() says what kind of write it was ("record", "delete",
// "remarks", "patient", "device", "batch"), so a view can refresh. Lives on
// a thread with an event loop. The driver does not report a dropped
// connection here: pair the watch with a cheap periodic check, and start()
// it again when the record database reconnects.
class ServerWatch : public QObject
{
    Q_OBJECT

public:
    explicit ServerWatch(QObject *parent = nullptr);
    ~ServerWatch() override;

    // An empty password leaves it to libpq (PGPASSWORD, ~/.pgpass).
    bool start(const StorageLocation &location, const QString &password = QString());
    void stop();
    bool isWatching() const;
    QString errorString() const { return m_error; }

signals:
    void changed(const QString &what);

private:
    void onNotification(const QString &name, const QVariant &payload);

    QString m_connection;
    QSqlDatabase m_db;
    QString m_error;
};
