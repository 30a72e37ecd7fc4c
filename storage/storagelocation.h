#pragma once

#include <QString>

// Where the record database lives: this computer's SQLite file in the data
// directory, or a clinic's PostgreSQL server shared by several
// workstations. A server is named in libpq's URI form,
// "postgresql://USER@HOST:PORT/DBNAME"; HOST may be a socket directory,
// percent-encoded ("%2Frun%2Fpostgresql"). A password is never part of a
// location: libpq finds it itself (PGPASSWORD, ~/.pgpass), the window keeps
// it in the desktop's secret store.
class StorageLocation
{
public:
    enum class Kind { ThisComputer, Server };
    enum class SslMode { Default, Disable, Prefer, Require, VerifyCa, VerifyFull };

    static constexpr int defaultPort = 5432;

    StorageLocation() = default;
    static StorageLocation thisComputer() { return {}; }
    static StorageLocation server(const QString &host, int port, const QString &database, const QString &user,
                                  SslMode sslMode = SslMode::Default);

    // An invalid location when the text is no URI of ours: another scheme,
    // no database name, a password, a bad port or an unknown parameter.
    // Only "sslmode" is taken as a parameter.
    static StorageLocation fromUri(const QString &uri);
    // The URI form; empty for this computer.
    QString toUri() const;

    bool isValid() const { return m_valid; }
    bool isServer() const { return m_kind == Kind::Server; }
    Kind kind() const { return m_kind; }
    // Empty: libpq's default socket directory.
    QString host() const { return m_host; }
    bool isSocketDirectory() const { return m_host.startsWith(QLatin1Char('/')); }
    int port() const { return m_port; }
    QString database() const { return m_database; }
    // Empty: libpq takes the name of the account that runs the program.
    QString user() const { return m_user; }
    SslMode sslMode() const { return m_sslMode; }

    static QString sslModeText(SslMode mode);
    static bool sslModeFromText(const QString &text, SslMode &mode);

    bool operator==(const StorageLocation &other) const;
    bool operator!=(const StorageLocation &other) const { return !(*this == other); }

private:
    Kind m_kind = Kind::ThisComputer;
    bool m_valid = true;
    QString m_host;
    int m_port = defaultPort;
    QString m_database;
    QString m_user;
    SslMode m_sslMode = SslMode::Default;
};
