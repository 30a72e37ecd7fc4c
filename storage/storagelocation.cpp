#include "storagelocation.h"

#include <QUrl>
#include <QUrlQuery>

namespace {

const QString scheme = QStringLiteral("postgresql");

struct SslName
{
    StorageLocation::SslMode mode;
    // The text used in the URI's sslmode parameter and in the connection options given to the
    // driver.
    const char *text;
};

const SslName sslNames[] = {
    {StorageLocation::SslMode::Disable, "disable"},   {StorageLocation::SslMode::Prefer, "prefer"},
    {StorageLocation::SslMode::Require, "require"},   {StorageLocation::SslMode::VerifyCa, "verify-ca"},
    {StorageLocation::SslMode::VerifyFull, "verify-full"},
};

// Percent-decoded; a host, user or database name may carry any character.
QString decoded(const QString &part)
{
    return QUrl::fromPercentEncoding(part.toUtf8());
}

QString encoded(const QString &part)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(part));
}

} // namespace

StorageLocation StorageLocation::server(const QString &host, int port, const QString &database, const QString &user,
                                        SslMode sslMode)
{
    StorageLocation location;
    location.m_kind = Kind::Server;
    location.m_host = host;
    location.m_port = port;
    location.m_database = database;
    location.m_user = user;
    location.m_sslMode = sslMode;
    // A location is valid with a non-empty database and a port from 1 to 65535; host and user may
    // be empty. For example, port 0 or 70000 makes it invalid.
    location.m_valid = !database.isEmpty() && port > 0 && port <= 65535;
    return location;
}

// Split by hand rather than with QUrl: QUrl refuses a host that decodes to
// a path, and libpq's form allows one.
StorageLocation StorageLocation::fromUri(const QString &uri)
{
    StorageLocation location;
    location.m_kind = Kind::Server;
    // The location starts invalid, so every early return below gives an invalid server location.
    location.m_valid = false;

    QString rest;
    if (uri.startsWith(scheme + QStringLiteral("://")))
        rest = uri.mid(scheme.size() + 3);
    else if (uri.startsWith(QStringLiteral("postgres://")))
        rest = uri.mid(11);
    else
        return location;

    QString query;
    const int question = rest.indexOf(QLatin1Char('?'));
    // The query is cut off first, so a '/' inside it cannot be taken for the database separator.
    if (question >= 0) {
        query = rest.mid(question + 1);
        rest.truncate(question);
    }
    const int slash = rest.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return location;
    const QString database = decoded(rest.mid(slash + 1));
    QString authority = rest.left(slash);

    QString user;
    // The last '@' splits user from host, so "a@b@host" gives user "a@b" and host "host".
    const int at = authority.lastIndexOf(QLatin1Char('@'));
    if (at >= 0) {
        const QString userInfo = authority.left(at);
        // A password on a command line is seen by every user of the machine.
        if (userInfo.contains(QLatin1Char(':')))
            return location;
        user = decoded(userInfo);
        authority = authority.mid(at + 1);
    }
    int port = defaultPort;
    QString host = authority;
    const int colon = authority.lastIndexOf(QLatin1Char(':'));
    // A trailing ']' means a bracketed IPv6 host without a port: "[::1]" keeps port 5432, while
    // "[::1]:5433" gives port 5433. An empty or non-numeric port, as in "host:", makes the
    // location invalid.
    if (colon >= 0 && !authority.endsWith(QLatin1Char(']'))) {
        bool isNumber = false;
        port = authority.mid(colon + 1).toInt(&isNumber);
        if (!isNumber)
            return location;
        host = authority.left(colon);
    }
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    // Decoding happens after the brackets are removed, so "%2Frun%2Fpostgresql" becomes the socket
    // directory "/run/postgresql".
    host = decoded(host);

    SslMode ssl = SslMode::Default;
    if (!query.isEmpty()) {
        const QUrlQuery items(query);
        for (const auto &item : items.queryItems(QUrl::FullyDecoded)) {
            // Any parameter other than sslmode, or an sslmode value that is not in the table,
            // invalidates the location.
            if (item.first != QLatin1String("sslmode") || !sslModeFromText(item.second, ssl))
                return location;
        }
    }
    // The database is checked after decoding, so both "db/x" and "db%2Fx" are rejected.
    if (database.isEmpty() || database.contains(QLatin1Char('/')))
        return location;
    return server(host, port, database, user, ssl);
}

QString StorageLocation::toUri() const
{
    if (!isServer())
        return QString();
    QString uri = scheme + QStringLiteral("://");
    if (!m_user.isEmpty())
        uri += encoded(m_user) + QLatin1Char('@');
    // An IPv6 address is written in brackets without encoding. A socket directory starts with '/'
    // and is percent-encoded instead, for example "/run/postgresql" becomes "%2Frun%2Fpostgresql".
    if (m_host.contains(QLatin1Char(':')) && !isSocketDirectory())
        uri += QLatin1Char('[') + m_host + QLatin1Char(']');
    else
        uri += encoded(m_host);
    // The port is always written, even when it is the default.
    uri += QLatin1Char(':') + QString::number(m_port);
    uri += QLatin1Char('/') + encoded(m_database);
    if (m_sslMode != SslMode::Default)
        uri += QStringLiteral("?sslmode=") + sslModeText(m_sslMode);
    return uri;
}

QString StorageLocation::sslModeText(SslMode mode)
{
    for (const SslName &name : sslNames) {
        if (name.mode == mode)
            return QLatin1String(name.text);
    }
    // Default has no entry in the table, so it gives an empty text.
    return QString();
}

bool StorageLocation::sslModeFromText(const QString &text, SslMode &mode)
{
    for (const SslName &name : sslNames) {
        if (text == QLatin1String(name.text)) {
            mode = name.mode;
            return true;
        }
    }
    return false;
}

bool StorageLocation::operator==(const StorageLocation &other) const
{
    // Validity is compared too. Two thisComputer locations are equal because every field keeps its
    // default.
    return m_kind == other.m_kind && m_valid == other.m_valid && m_host == other.m_host && m_port == other.m_port
        && m_database == other.m_database && m_user == other.m_user && m_sslMode == other.m_sslMode;
}
