/*
 * Reads, writes and removes passwords in the desktop keyring through QtKeychain jobs. Each job is
 * run by runJob, which waits for it in a local event loop with a time limit, so a silent keyring
 * gives Unavailable or false. A finished job is owned by a unique_ptr, and an unfinished one
 * deletes itself later. SecretStore::current returns the store set with setCurrent, or else one
 * keychain store; MemorySecretStore answers the same calls from a map.
 */
#include "secretstore.h"

#include "loghelper.h"

#include <QEventLoop>
#include <QTimer>

#include <memory>

#include <qt5keychain/keychain.h>

namespace {

const QString service = QStringLiteral("Nocturnix");
// A keyring that never answers (a locked or hung desktop service) must
// not keep the program from starting.
constexpr int jobTimeoutMs = 30000;

// Set by setCurrent and not owned here; while it is null, current falls back to the keychain
// store.
SecretStore *chosenStore = nullptr;

// Runs a job to its end; false when it did not finish in time. A job that
// does not finish is left to delete itself whenever it does, so a late
// answer never reaches a job that is gone.
bool runJob(QKeychain::Job *job)
{
    // Never the library's plain-text fallback: the password stays out of
    // every file.
    job->setInsecureFallback(false);
    job->setAutoDelete(false);
    bool isFinished = false;
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        isFinished = true;
        loop.quit();
    });
    QTimer::singleShot(jobTimeoutMs, &loop, &QEventLoop::quit);
    job->start();
    // A job may finish inside start; the loop is then never entered, as a quit sent before exec
    // would not end it.
    if (!isFinished)
        loop.exec();
    if (!isFinished) {
        // Cut before returning, so a late finished signal cannot reach the lambda's references to
        // this frame's flag and loop.
        QObject::disconnect(job, nullptr, &loop, nullptr);
        job->setAutoDelete(true);
    }
    return isFinished;
}

bool isUnavailable(QKeychain::Error error)
{
    // Errors meaning the keyring itself could not be asked; any other error reads as an absent
    // entry, with its error text kept.
    return error == QKeychain::NoBackendAvailable || error == QKeychain::NotImplemented
        || error == QKeychain::AccessDenied || error == QKeychain::AccessDeniedByUser
        || error == QKeychain::OtherError;
}

} // namespace

SecretStore &SecretStore::current()
{
    // Built on the first call, even when a test store is set, and kept until the program ends.
    static KeychainSecretStore desktop;
    return chosenStore ? *chosenStore : desktop;
}

void SecretStore::setCurrent(SecretStore *store)
{
    chosenStore = store;
}

QString SecretStore::serverKey(const QString &serverUri)
{
    return QStringLiteral("clinic server ") + serverUri;
}

SecretStore::Secret KeychainSecretStore::read(const QString &key)
{
    auto *job = new QKeychain::ReadPasswordJob(service);
    job->setKey(key);
    Secret secret;
    if (!runJob(job)) {
        secret.status = Status::Unavailable;
        secret.error = QStringLiteral("the secret store did not answer");
        LogHelper::instance()->write(QStringLiteral("[ERR] secret store: ") + secret.error);
        return secret;
    }
    // The job has finished without auto-delete, so this pointer frees it on every return path.
    const std::unique_ptr<QKeychain::ReadPasswordJob> done(job);
    if (job->error() == QKeychain::NoError) {
        secret.status = Status::Found;
        secret.value = job->textData();
    } else if (job->error() != QKeychain::EntryNotFound) {
        secret.status = isUnavailable(job->error()) ? Status::Unavailable : Status::NotFound;
        secret.error = job->errorString();
        LogHelper::instance()->write(QStringLiteral("[ERR] secret store: ") + secret.error);
    }
    return secret;
}

bool KeychainSecretStore::write(const QString &key, const QString &value)
{
    auto *job = new QKeychain::WritePasswordJob(service);
    job->setKey(key);
    job->setTextData(value);
    if (!runJob(job)) {
        LogHelper::instance()->write(QStringLiteral("[ERR] secret store: password not kept: no answer"));
        return false;
    }
    const std::unique_ptr<QKeychain::WritePasswordJob> done(job);
    if (job->error() == QKeychain::NoError)
        return true;
    LogHelper::instance()->write(QStringLiteral("[ERR] secret store: password not kept: ") + job->errorString());
    return false;
}

bool KeychainSecretStore::remove(const QString &key)
{
    auto *job = new QKeychain::DeletePasswordJob(service);
    job->setKey(key);
    if (!runJob(job))
        return false;
    const std::unique_ptr<QKeychain::DeletePasswordJob> done(job);
    // An entry that is already gone counts as removed; a timeout returns false without a log line.
    return job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound;
}

SecretStore::Secret MemorySecretStore::read(const QString &key)
{
    Secret secret;
    // An unavailable store refuses every call; an available one without the key answers NotFound
    // with an empty error.
    if (!m_available) {
        secret.status = Status::Unavailable;
        secret.error = QStringLiteral("no secret store");
    } else if (m_secrets.contains(key)) {
        secret.status = Status::Found;
        secret.value = m_secrets.value(key);
    }
    return secret;
}

bool MemorySecretStore::write(const QString &key, const QString &value)
{
    if (!m_available)
        return false;
    m_secrets.insert(key, value);
    return true;
}

bool MemorySecretStore::remove(const QString &key)
{
    if (!m_available)
        return false;
    m_secrets.remove(key);
    return true;
}
