/*
 * Keeps a PostgreSQL connection of its own that listens on the change channel and re-emits each
 * notification as changed(). start drops any earlier connection, opens a new one from a
 * StorageLocation and subscribes. stop disconnects the driver's signal and removes the named
 * connection; it runs from the destructor and on every failing path of start. A process-wide
 * counter gives each instance its own connection name.
 */
#include "serverwatch.h"

#include <QSqlDriver>
#include <QSqlError>

#include "sqldialect.h"
#include "storagelog.h"

namespace {

int nextWatch()
{
    // The counter is atomic, so watches created on different threads still get distinct names.
    static QAtomicInt count;
    return count.fetchAndAddRelaxed(1);
}

} // namespace

ServerWatch::ServerWatch(QObject *parent)
    : QObject(parent)
    , m_connection(QStringLiteral("NocturnixServerWatch%1").arg(nextWatch()))
{
}

ServerWatch::~ServerWatch()
{
    stop();
}

bool ServerWatch::start(const StorageLocation &location, const QString &password)
{
    // Stopping first lets a repeated start replace the old connection instead of registering a
    // second one under the same name.
    stop();
    m_error.clear();
    if (!location.isServer() || !location.isValid()) {
        m_error = QStringLiteral("not a server location");
        return false;
    }
    m_db = QSqlDatabase::addDatabase(SqlDialect::qtDriver(SqlDialect::Driver::Postgres), m_connection);
    m_db.setHostName(location.host());
    m_db.setPort(location.port());
    m_db.setDatabaseName(location.database());
    m_db.setUserName(location.user());
    m_db.setPassword(password);
    QString options = QStringLiteral("connect_timeout=10");
    // sslmode is added only when it is not Default, so otherwise libpq's own default applies.
    if (location.sslMode() != StorageLocation::SslMode::Default)
        options += QStringLiteral(";sslmode=") + StorageLocation::sslModeText(location.sslMode());
    m_db.setConnectOptions(options);
    if (!m_db.open()) {
        m_error = m_db.lastError().text();
        // Stopping here removes the connection that addDatabase registered, and the open error
        // stays in m_error.
        stop();
        return false;
    }
    QSqlDriver *driver = m_db.driver();
    connect(driver,
            qOverload<const QString &, QSqlDriver::NotificationSource, const QVariant &>(&QSqlDriver::notification),
            this, [this](const QString &name, QSqlDriver::NotificationSource, const QVariant &payload) {
                onNotification(name, payload);
            });
    if (!driver->subscribeToNotification(SqlDialect::changeChannel())) {
        m_error = driver->lastError().text();
        stop();
        return false;
    }
    return true;
}

void ServerWatch::stop()
{
    if (m_db.isValid()) {
        // The signal is disconnected before closing, so no notification reaches this object after
        // stop.
        m_db.driver()->disconnect(this);
        m_db.close();
    }
    // The handle is reset before removeDatabase, so this object holds no live copy of the
    // connection while it is removed.
    m_db = QSqlDatabase();
    if (QSqlDatabase::contains(m_connection))
        QSqlDatabase::removeDatabase(m_connection);
}

bool ServerWatch::isWatching() const
{
    return m_db.isValid() && m_db.isOpen();
}

void ServerWatch::onNotification(const QString &name, const QVariant &payload)
{
    // Only the change channel is forwarded; its payload is the kind of write, as text.
    if (name == SqlDialect::changeChannel())
        emit changed(payload.toString());
}
