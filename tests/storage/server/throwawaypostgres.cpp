/*
 * Runs a disposable PostgreSQL cluster for tests, kept in a QTemporaryDir and reached through a
 * Unix socket placed in that directory. The constructor picks the directory and the folder holding
 * initdb. The first start() runs initdb once, and if enableTls() came first it also makes
 * certificates and edits the cluster's configuration; every start() then launches the server with
 * pg_ctl, and stop() ends it. Every outside program goes through run(), which records the reason
 * for any failure in m_error along with the tail of the server log. m_initialised, m_running,
 * m_tls and m_port carry state between these calls.
 */
#include "throwawaypostgres.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTcpServer>

#include <pwd.h>
#include <unistd.h>

namespace {

// Account that owns the cluster and runs every program when the test process has an effective uid
// of 0.
const QString unprivileged = QStringLiteral("nobody");

// Debian keeps the server's programs out of PATH, one folder per version.
QString findBinDir()
{
    // Subfolders of the version directory in name order; an empty list when the directory is
    // absent.
    const QStringList versions =
        QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // Walks from the last name in sorted order backwards, so the last-sorting version that has an
    // initdb is chosen.
    for (auto it = versions.crbegin(); it != versions.crend(); ++it) {
        const QString dir = QStringLiteral("/usr/lib/postgresql/%1/bin").arg(*it);
        if (QFile::exists(dir + QStringLiteral("/initdb")))
            return dir;
    }
    // Falls back to an initdb found on PATH; an empty result leaves m_binDir empty, and start()
    // then refuses with its own message.
    const QString initdb = QStandardPaths::findExecutable(QStringLiteral("initdb"));
    return initdb.isEmpty() ? QString() : QFileInfo(initdb).path();
}

bool isRoot()
{
    // Effective uid, so a process running setuid root also counts as root.
    return ::geteuid() == 0;
}

} // namespace

// Under root in /tmp, which the unprivileged account can reach whatever
// TMPDIR says; the socket's path stays short there as well.
ThrowawayPostgres::ThrowawayPostgres()
    : m_dir((isRoot() ? QStringLiteral("/tmp") : QDir::tempPath()) + QStringLiteral("/pg-XXXXXX"))
    , m_binDir(findBinDir())
{
}

// Only a running server is stopped here; the directory and the cluster inside it go away
// afterwards with m_dir.
ThrowawayPostgres::~ThrowawayPostgres()
{
    if (m_running)
        stop();
}

QString ThrowawayPostgres::binary(const QString &name) const
{
    // Callers reach this only after start() has checked that m_binDir is not empty.
    return m_binDir + QLatin1Char('/') + name;
}

QString ThrowawayPostgres::logTail() const
{
    QFile log(m_dir.filePath(QStringLiteral("server.log")));
    if (!log.open(QIODevice::ReadOnly))
        return QString();
    // At most the last 2000 bytes, appended to failure messages; empty when the log cannot be
    // opened, for example when initdb failed before pg_ctl ever wrote it.
    return QString::fromLocal8Bit(log.readAll().right(2000));
}

// Under root through runuser, so the server's files and process belong to
// an account without rights.
bool ThrowawayPostgres::run(const QString &program, const QStringList &args, int timeoutMs)
{
    QProcess process;
    // Merged so the one readAll() in the failure message holds both stdout and stderr.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(m_dir.path());
    if (isRoot())
        process.start(QStringLiteral("runuser"),
                      QStringList{QStringLiteral("-u"), unprivileged, QStringLiteral("--"), program} + args);
    else
        process.start(program, args);
    // The timeout applies to starting and to finishing separately, so a call can wait almost twice
    // timeoutMs; a hung child is killed and reaped before returning.
    if (!process.waitForStarted(timeoutMs) || !process.waitForFinished(timeoutMs)) {
        m_error = QStringLiteral("%1 did not run: %2").arg(program, process.errorString());
        process.kill();
        process.waitForFinished();
        return false;
    }
    // A crash and a nonzero exit code both count as failure.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        m_error = QStringLiteral("%1 failed (%2): %3\n%4")
                      .arg(program)
                      .arg(process.exitCode())
                      .arg(QString::fromLocal8Bit(process.readAll()), logTail());
        return false;
    }
    return true;
}

bool ThrowawayPostgres::start()
{
    // A second start() while the server runs succeeds without doing anything.
    if (m_running)
        return true;
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary directory: %1").arg(m_dir.errorString());
        return false;
    }
    if (m_binDir.isEmpty()) {
        m_error = QStringLiteral("PostgreSQL's initdb is not installed (Debian package postgresql)");
        return false;
    }
    // Runs only once per object, so a start() after stop() reuses the cluster and keeps its
    // databases.
    if (!m_initialised) {
        if (isRoot()) {
            // Under root the directory is handed to the unprivileged account, so that initdb, run
            // as that account, can create data/ inside it.
            const passwd *account = ::getpwnam(unprivileged.toLocal8Bit().constData());
            if (!account || ::chown(QFile::encodeName(m_dir.path()).constData(), account->pw_uid, account->pw_gid) != 0) {
                m_error = QStringLiteral("cannot hand %1 to the user %2").arg(m_dir.path(), unprivileged);
                return false;
            }
        }
        // Trust authentication with the superuser named by superuser, UTF8 without locale, and no
        // fsync during setup; initdb gets up to 120 seconds.
        if (!run(binary(QStringLiteral("initdb")),
                 {QStringLiteral("-D"), m_dir.filePath(QStringLiteral("data")), QStringLiteral("-U"),
                  QLatin1String(superuser), QStringLiteral("-A"), QStringLiteral("trust"), QStringLiteral("-E"),
                  QStringLiteral("UTF8"), QStringLiteral("--no-locale"), QStringLiteral("--no-sync")},
                 120000))
            return false;
        // TLS edits files that initdb has just created, so it has to come after initdb and before
        // the first launch.
        if (m_tls && !configureTls())
            return false;
        // Set only once every step has succeeded.
        m_initialised = true;
    }
    // Sockets only, in our own directory: no port of the machine is taken,
    // and no other server can answer in its place.
    const QString options = QStringLiteral("-k %1 -p %2 -c listen_addresses=%3 -c fsync=off -c max_connections=40")
                                .arg(m_dir.path())
                                .arg(m_port)
                                .arg(m_tls ? QStringLiteral("127.0.0.1") : QString());
    // -w makes pg_ctl wait until the server accepts connections, with 60 seconds allowed; the
    // process as a whole gets 90.
    if (!run(binary(QStringLiteral("pg_ctl")),
             {QStringLiteral("-D"), m_dir.filePath(QStringLiteral("data")), QStringLiteral("-l"),
              m_dir.filePath(QStringLiteral("server.log")), QStringLiteral("-w"), QStringLiteral("-t"),
              QStringLiteral("60"), QStringLiteral("-o"), options, QStringLiteral("start")},
             90000))
        return false;
    // Set only after pg_ctl reported success, so a failed launch leaves the destructor with
    // nothing to stop.
    m_running = true;
    return true;
}

bool ThrowawayPostgres::stop()
{
    if (!m_running)
        return true;
    // Immediate mode; if pg_ctl fails, m_running stays true, and both a later stop() and the
    // destructor try again.
    m_running = !run(binary(QStringLiteral("pg_ctl")),
                     {QStringLiteral("-D"), m_dir.filePath(QStringLiteral("data")), QStringLiteral("-m"),
                      QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop")},
                     60000);
    return !m_running;
}

bool ThrowawayPostgres::createDatabase(const QString &name)
{
    // A name cannot be bound; the tests pass plain identifiers.
    return execute(QStringLiteral("postgres"), {QStringLiteral("create database \"%1\"").arg(name)});
}

bool ThrowawayPostgres::execute(const QString &database, const QStringList &statements)
{
    // Fixed name; the inner block ends admin and every QSqlQuery before removeDatabase(), so the
    // connection is no longer in use when it is removed.
    const QString connection = QStringLiteral("throwaway-admin");
    bool isDone = false;
    {
        QSqlDatabase admin = addConnection(connection, database);
        // A connection failure leaves isDone false and skips all of the statements.
        if (!admin.open()) {
            m_error = QStringLiteral("cannot connect to the server: %1").arg(admin.lastError().text());
        } else {
            isDone = true;
            for (const QString &statement : statements) {
                QSqlQuery q(admin);
                if (!q.exec(statement)) {
                    // The failing statement's text is kept together with the driver's error.
                    m_error = statement + QStringLiteral(": ") + q.lastError().text();
                    isDone = false;
                    break;
                }
            }
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return isDone;
}

StorageLocation ThrowawayPostgres::location(const QString &database) const
{
    // The host is the socket directory, whose path begins with '/', so clients connect over the
    // socket and not over TCP.
    return StorageLocation::server(m_dir.path(), m_port, database, QLatin1String(superuser));
}

QSqlDatabase ThrowawayPostgres::addConnection(const QString &name, const QString &database) const
{
    // Each call registers a new QPSQL connection under the caller's name; a duplicate name
    // replaces the earlier one in Qt's registry.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    db.setHostName(m_dir.path());
    db.setPort(m_port);
    db.setUserName(QLatin1String(superuser));
    db.setDatabaseName(database);
    return db;
}

StorageLocation ThrowawayPostgres::tcpLocation(const QString &database, const QString &host,
                                               StorageLocation::SslMode mode) const
{
    // Same port number as the socket, since pg_ctl's -p sets both the TCP port and the socket's
    // name.
    return StorageLocation::server(host, m_port, database, QLatin1String(superuser), mode);
}

bool ThrowawayPostgres::enableTls()
{
    // Refused after initdb, because configureTls() runs only during the first start.
    if (m_initialised) {
        m_error = QStringLiteral("TLS is chosen before the server's first start");
        return false;
    }
    // A port free now; the socket takes the same number, in our directory.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost)) {
        m_error = QStringLiteral("no free port on 127.0.0.1: %1").arg(probe.errorString());
        return false;
    }
    // Replaces the default 5432 that the socket would otherwise use.
    m_port = probe.serverPort();
    m_tls = true;
    return true;
}

// Made by the server's account, which must own its key; nothing outlives
// the temporary directory.
bool ThrowawayPostgres::makeCertificates()
{
    // Looked up on PATH; run() then calls it by its full path.
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty()) {
        m_error = QStringLiteral("the openssl program is not installed (Debian package openssl)");
        return false;
    }
    // The extension file gives the server certificate a subjectAltName for localhost when it is
    // signed in the third step.
    QFile extensions(m_dir.filePath(QStringLiteral("server.ext")));
    if (!extensions.open(QIODevice::WriteOnly) || extensions.write("subjectAltName=DNS:localhost\n") < 0) {
        m_error = QStringLiteral("cannot write %1").arg(extensions.fileName());
        return false;
    }
    extensions.close();
    // P-256 elliptic-curve keys; -nodes leaves the keys unencrypted so the server can load its key
    // without a passphrase.
    const QStringList ecKey{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                            QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    const QString dir = m_dir.path() + QLatin1Char('/');
    // Three steps chained with &&, stopping at the first failure: a self-signed CA valid for 2
    // days, a server key and request, then the request signed by the CA. Under root each step runs
    // as the unprivileged account, so it owns the key files.
    return run(openssl,
               QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ecKey
                   + QStringList{QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                                 QStringLiteral("/CN=Throwaway test authority"), QStringLiteral("-addext"),
                                 QStringLiteral("basicConstraints=critical,CA:TRUE"), QStringLiteral("-addext"),
                                 QStringLiteral("keyUsage=critical,keyCertSign,cRLSign"), QStringLiteral("-keyout"),
                                 dir + QStringLiteral("ca.key"), QStringLiteral("-out"), caFile()},
               60000)
        && run(openssl,
               QStringList{QStringLiteral("req")} + ecKey
                   + QStringList{QStringLiteral("-subj"), QStringLiteral("/CN=localhost"), QStringLiteral("-keyout"),
                                 dir + QStringLiteral("server.key"), QStringLiteral("-out"),
                                 dir + QStringLiteral("server.csr")},
               60000)
        && run(openssl,
               {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), dir + QStringLiteral("server.csr"),
                QStringLiteral("-CA"), caFile(), QStringLiteral("-CAkey"), dir + QStringLiteral("ca.key"),
                QStringLiteral("-CAcreateserial"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"),
                extensions.fileName(), QStringLiteral("-out"), dir + QStringLiteral("server.crt")},
               60000);
}

// TCP takes TLS only; the socket, the fixture's own way in, stays as it was.
bool ThrowawayPostgres::configureTls()
{
    // The certificates have to exist before postgresql.conf points to them.
    if (!makeCertificates())
        return false;
    const QString data = m_dir.filePath(QStringLiteral("data"));
    QFile conf(data + QStringLiteral("/postgresql.conf"));
    QFile hba(data + QStringLiteral("/pg_hba.conf"));
    // Appended to the end; a later setting in postgresql.conf overrides an earlier one of the same
    // name.
    const QByteArray settings = QStringLiteral("\nssl = on\nssl_cert_file = '%1/server.crt'\nssl_key_file = '%1/server.key'\n")
                                    .arg(m_dir.path())
                                    .toUtf8();
    const QByteArray rules = "local all all trust\n"
                             "hostssl all all 127.0.0.1/32 trust\n"
                             "hostnossl all all 127.0.0.1/32 reject\n";
    // A short write counts as failure just like a failed open.
    if (!conf.open(QIODevice::Append) || conf.write(settings) != settings.size() || !hba.open(QIODevice::WriteOnly)
        || hba.write(rules) != rules.size()) {
        m_error = QStringLiteral("cannot configure TLS in %1").arg(data);
        return false;
    }
    return true;
}
