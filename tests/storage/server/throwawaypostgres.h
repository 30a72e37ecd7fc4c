#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "storagelocation.h"

// A PostgreSQL server of its own for a test: a fresh cluster in a temporary
// directory, reached only through a socket in that directory, gone with the
// object. PostgreSQL refuses to run as root, so under root the server runs
// as "nobody". start() and stop() may be called again, as a server that
// goes away and comes back; errorString() tells why one of them failed,
// with the server's log.
class ThrowawayPostgres
{
public:
    ThrowawayPostgres();
    ~ThrowawayPostgres();
    ThrowawayPostgres(const ThrowawayPostgres &) = delete;
    ThrowawayPostgres &operator=(const ThrowawayPostgres &) = delete;

    // Before the first start: the server also listens on 127.0.0.1, taking
    // TLS connections only, with a certificate for "localhost" issued by a
    // certificate authority of its own (caFile()); the socket stays open
    // without TLS for the fixture's own statements. Needs the openssl program.
    bool enableTls();
    QString caFile() const { return m_dir.filePath(QStringLiteral("ca.crt")); }
    // A location reaching the server over TCP by the given host name.
    StorageLocation tcpLocation(const QString &database, const QString &host, StorageLocation::SslMode mode) const;

    bool start();
    // Immediate: the server ends as at a power cut, open transactions lost.
    bool stop();
    bool isRunning() const { return m_running; }
    QString errorString() const { return m_error; }

    // A new empty database owned by the cluster's superuser, "postgres".
    bool createDatabase(const QString &name);
    // Statements run as the superuser in one database, stopping at the first failure.
    bool execute(const QString &database, const QStringList &statements);
    StorageLocation location(const QString &database) const;
    // A connection of its own to one database as the superuser, set up and
    // not yet open; the caller removes it by name when done.
    QSqlDatabase addConnection(const QString &name, const QString &database) const;
    QString uri(const QString &database) const { return location(database).toUri(); }

    static constexpr const char *superuser = "postgres";

private:
    // The program's full path; as the unprivileged account under root.
    bool run(const QString &program, const QStringList &args, int timeoutMs);
    QString binary(const QString &name) const;
    bool makeCertificates();
    bool configureTls();
    QString logTail() const;

    QTemporaryDir m_dir;
    QString m_binDir;
    QString m_error;
    int m_port = 5432;
    bool m_tls = false;
    bool m_initialised = false;
    bool m_running = false;
};
