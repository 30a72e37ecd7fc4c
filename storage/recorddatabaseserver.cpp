// The clinic-server half of RecordDatabase: opening a PostgreSQL store,
// its schema, the nights stored with their files and the cache of them.
#include "recorddatabase.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>

#include "datadirectory.h"
#include "filedigest.h"
#include "outputfile.h"
#include "recordstatements.h"
#include "storagelog.h"

using namespace RecordStatements;
using SqlDialect::Driver;

namespace {

// Connect options for the QPSQL driver, joined with semicolons: for example "connect_timeout=10"
// alone, or "connect_timeout=10;sslmode=" followed by the mode's text when a mode is chosen; the
// timeout is in seconds.
QString connectOptions(const StorageLocation &location)
{
    QStringList options{QStringLiteral("connect_timeout=10")};
    // The default mode adds nothing and leaves sslmode to libpq.
    if (location.sslMode() != StorageLocation::SslMode::Default)
        options << QStringLiteral("sslmode=") + StorageLocation::sslModeText(location.sslMode());
    return options.join(QLatin1Char(';'));
}

// Shared by openServer and testConnection, so a test tries exactly the settings an open would use.
void configure(QSqlDatabase &db, const StorageLocation &location, const QString &password)
{
    db.setHostName(location.host());
    db.setPort(location.port());
    db.setDatabaseName(location.database());
    db.setUserName(location.user());
    db.setPassword(password);
    db.setConnectOptions(connectOptions(location));
}

} // namespace

bool RecordDatabase::openServer(const StorageLocation &location, const QString &cacheDir, Repair when,
                                const QString &password)
{
    {
        QMutexLocker lock(&m_mutex);
        // The state is reset before the location is checked, so a failed open leaves the store
        // closed with cacheDir as its data directory.
        beginOpenLocked(cacheDir, Driver::Postgres, location);
        if (!location.isServer() || !location.isValid()) {
            m_lastError = QStringLiteral("not a server location");
            return false;
        }
        if (!useConnection(SqlDialect::qtDriver(m_driver)))
            return false;
        configure(m_db, location, password);
        // The cache directory is made before connecting; a failure here is not checked.
        QDir().mkpath(cacheDir);
        if (!m_db.open()) {
            m_lastError = m_db.lastError().text();
            qCWarning(lcStorage).noquote() << "cannot open" << location.toUri() << m_lastError;
            return false;
        }
        // runServerSchema has set m_lastError; the connection is closed so isOpen stays false.
        if (!runServerSchema()) {
            m_db.close();
            return false;
        }
    }
    // Runs after the locked block ends, with m_mutex free.
    finishOpen(when);
    return true;
}

// All statements in one transaction under a lock of the store: two
// workstations starting at once must not both create a table.
bool RecordDatabase::runServerSchema()
{
    // A failed begin is reported through lastError like a failed open.
    if (!m_db.transaction()) {
        m_lastError = m_db.lastError().text();
        return false;
    }
    // The "already exists" notices of every open are no news.
    QStringList statements{QStringLiteral("set client_min_messages to warning"), SqlDialect::lockSchema(m_driver)};
    // The schema statements follow the lock, so a second workstation waits there until the first
    // has committed its tables.
    statements += SqlDialect::serverSchema();
    for (const QString &statement : qAsConst(statements)) {
        QSqlQuery query(m_db);
        // Any failing statement rolls back the whole setup, so a table is never left half created.
        if (!query.exec(statement)) {
            m_lastError = query.lastError().text();
            qCWarning(lcStorage).noquote() << "server schema not set up:" << m_lastError << statement;
            m_db.rollback();
            return false;
        }
    }
    if (!m_db.commit()) {
        m_lastError = m_db.lastError().text();
        return false;
    }
    return true;
}

QString RecordDatabase::testConnection(const StorageLocation &location, const QString &password)
{
    if (!location.isServer() || !location.isValid())
        return QStringLiteral("not a server location");
    // A separate named connection, so a test never touches m_db or an open store.
    const QString name = QStringLiteral("NocturnixConnectionTest");
    QString problem;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(SqlDialect::qtDriver(Driver::Postgres), name);
        // Invalid when the QPSQL plugin cannot be loaded.
        if (!db.isValid()) {
            problem = QStringLiteral("the Qt SQL driver QPSQL is not installed");
        } else {
            configure(db, location, password);
            if (!db.open())
                problem = db.lastError().text();
            db.close();
        }
    }
    // Called after the block has destroyed db, since a connection should be removed only once no
    // QSqlDatabase handle of it remains.
    QSqlDatabase::removeDatabase(name);
    return problem;
}

// Guarded because an open on another thread may be writing it.
QString RecordDatabase::lastError() const
{
    QMutexLocker lock(&m_mutex);
    return m_lastError;
}

bool RecordDatabase::isServer() const
{
    QMutexLocker lock(&m_mutex);
    // The Postgres driver is what marks a server store; beginOpenLocked sets it on each open.
    return m_driver == Driver::Postgres;
}

StorageLocation RecordDatabase::location() const
{
    QMutexLocker lock(&m_mutex);
    return m_location;
}

// Other workstations refresh on it; delivered at the commit, or dropped
// with a rollback.
void RecordDatabase::notifyLocked(const QString &what)
{
    // An empty statement means the dialect has no notification, and nothing is sent.
    const QString statement = SqlDialect::notifyChange(m_driver);
    if (statement.isEmpty())
        return;
    QSqlQuery q(m_db);
    q.prepare(statement);
    q.bindValue(QStringLiteral(":what"), what);
    // A failed notification is only logged; the caller's transaction goes on.
    exec(q, "change notification failed:");
}

RecordDatabase::NightOutcome RecordDatabase::storeNight(const CheckInfo &row, const DeviceInfo *newDevice,
                                                        const QByteArray &bytes)
{
    QMutexLocker lock(&m_mutex);
    if (!m_db.transaction()) {
        qCDebug(lcStorage) << "store night transaction failed:" << m_db.lastError().text();
        return NightOutcome::Failed;
    }
    // Returns true once it has rolled back, so each caller only has to return Failed.
    const auto failed = [this](QSqlQuery &q, const char *what) {
        if (exec(q, what))
            return false;
        m_db.rollback();
        return true;
    };
    // The night is locked before the tombstone is read, so a concurrent store of the same flowid
    // from another workstation waits and then sees this one's row.
    if (!lockNightLocked(row.flowid)) {
        m_db.rollback();
        return NightOutcome::Failed;
    }
    const std::optional<bool> removed = hasTombstoneLocked(row.flowid);
    // A failed query also stops here, but reports Failed rather than Deleted.
    if (removed.value_or(true)) {
        m_db.rollback();
        return removed ? NightOutcome::Deleted : NightOutcome::Failed;
    }
    if (newDevice) {
        QSqlQuery device(m_db);
        device.prepare(SqlDialect::insertOrIgnore(m_driver, deviceColumns(), QStringLiteral("sn")));
        bindDevice(device, *newDevice);
        if (failed(device, "insert device failed:"))
            return NightOutcome::Failed;
    }
    QSqlQuery check(m_db);
    check.prepare(SqlDialect::insertOrIgnore(m_driver, checkColumns(), QStringLiteral("flowid")));
    bindCheck(check, row);
    if (failed(check, "insert record failed:"))
        return NightOutcome::Failed;
    // Zero rows means the night was stored already; the rollback also undoes a device row inserted
    // just before, and the stored file is kept.
    if (check.numRowsAffected() == 0) {
        m_db.rollback();
        return NightOutcome::AlreadyStored;
    }
    QSqlQuery file(m_db);
    // Replacing, unlike the row inserts: a file row already there for this sn and check time is
    // overwritten by these bytes.
    file.prepare(SqlDialect::insertOrReplace(m_driver, fileColumns(), QStringLiteral("sn, checktime")));
    bindFile(file, row.sn, row.checktime, bytes);
    if (failed(file, "insert recording file failed:"))
        return NightOutcome::Failed;
    notifyLocked(QStringLiteral("record"));
    // The queued notification is delivered with this commit.
    return commitLocked("store night not committed:") ? NightOutcome::Written : NightOutcome::Failed;
}

QByteArray RecordDatabase::recordingSha256(const QString &sn, const QString &checkTime)
{
    QMutexLocker lock(&m_mutex);
    // On this computer there is no tb_file, and the answer is empty.
    if (m_driver != Driver::Postgres)
        return {};
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("select sha256 from tb_file where sn = :sn and checktime = :checktime"));
    q.bindValue(QStringLiteral(":sn"), sn);
    q.bindValue(QStringLiteral(":checktime"), checkTime);
    if (!exec(q, "query recording hash failed:") || !q.next())
        return {};
    // Kept as text in the table; returned as Latin-1 bytes to be compared with FileDigest::sha256.
    return q.value(0).toString().toLatin1();
}

std::optional<QString> RecordDatabase::recordingFile(const QString &sn, const QString &checkTime)
{
    // Without a path the name cannot be one; on this computer the path is returned whether or not
    // the file exists.
    const std::optional<QString> path = DataDirectory(dataDir()).recordPath(sn, checkTime);
    if (!path || !isServer())
        return path;
    // Empty both when the server has no file of the night and when the query failed.
    const QByteArray stored = recordingSha256(sn, checkTime);
    if (stored.isEmpty())
        return std::nullopt;
    // The cache may hold an older, damaged or foreign file under the name.
    if (const std::optional<QByteArray> cached = readRecordingFile(*path)) {
        if (FileDigest::sha256(*cached) == stored)
            return path;
    }
    // The lock is held only for the query; hashing and writing the copy run without it.
    QByteArray bytes;
    {
        QMutexLocker lock(&m_mutex);
        QSqlQuery q(m_db);
        q.prepare(QStringLiteral("select content from tb_file where sn = :sn and checktime = :checktime"));
        q.bindValue(QStringLiteral(":sn"), sn);
        q.bindValue(QStringLiteral(":checktime"), checkTime);
        if (!exec(q, "fetch recording file failed:") || !q.next())
            return std::nullopt;
        bytes = q.value(0).toByteArray();
    }
    // Bytes that do not match are not cached, so a damaged copy never replaces the old one.
    if (FileDigest::sha256(bytes) != stored) {
        qCWarning(lcStorage) << "the server's file of" << sn << checkTime << "does not match its SHA-256";
        return std::nullopt;
    }
    QDir().mkpath(DataDirectory(dataDir()).deviceDir(sn).value_or(QString()));
    OutputFile out(*path);
    // When the copy cannot be written no path is returned, so a caller never reads a file that
    // does not hold these bytes.
    if (out.write(bytes) != OutputFile::Written) {
        qCWarning(lcStorage) << "cannot write the cached copy" << *path << out.errorString();
        return std::nullopt;
    }
    return path;
}
