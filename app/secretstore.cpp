#include "secretstore.h"

#include "loghelper.h"

#include <QEventLoop>
#include <QTimer>

#include <qt5keychain/keychain.h>

namespace {

const QString service = QStringLiteral("Nocturnix");
// A keyring that never answers (a locked or hung desktop service) must
// not keep the program from starting.
constexpr int jobTimeoutMs = 30000;

SecretStore *chosenStore = nullptr;

// Runs a job to its end; false when it did not finish in time.
bool runJob(QKeychain::Job &job)
{
    job.setAutoDelete(false);
    // Never the library's plain-text fallback: the password stays out of
    // every file.
    job.setInsecureFallback(false);
    bool isFinished = false;
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        isFinished = true;
        loop.quit();
    });
    QTimer::singleShot(jobTimeoutMs, &loop, &QEventLoop::quit);
    job.start();
    if (!isFinished)
        loop.exec();
    return isFinished;
}

bool isUnavailable(QKeychain::Error error)
{
    return error == QKeychain::NoBackendAvailable || error == QKeychain::NotImplemented
        || error == QKeychain::AccessDenied || error == QKeychain::AccessDeniedByUser
        || error == QKeychain::OtherError;
}

} // namespace

SecretStore &SecretStore::current()
{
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
    QKeychain::ReadPasswordJob job(service);
    job.setKey(key);
    Secret secret;
    if (!runJob(job)) {
        secret.status = Status::Unavailable;
        secret.error = QStringLiteral("the secret store did not answer");
    } else if (job.error() == QKeychain::NoError) {
        secret.status = Status::Found;
        secret.value = job.textData();
    } else if (job.error() == QKeychain::EntryNotFound) {
        secret.status = Status::NotFound;
    } else {
        secret.status = isUnavailable(job.error()) ? Status::Unavailable : Status::NotFound;
        secret.error = job.errorString();
    }
    if (!secret.error.isEmpty())
        LogHelper::instance()->write(QStringLiteral("[ERR] secret store: ") + secret.error);
    return secret;
}

bool KeychainSecretStore::write(const QString &key, const QString &value)
{
    QKeychain::WritePasswordJob job(service);
    job.setKey(key);
    job.setTextData(value);
    const bool isWritten = runJob(job) && job.error() == QKeychain::NoError;
    if (!isWritten)
        LogHelper::instance()->write(QStringLiteral("[ERR] secret store: password not kept: ") + job.errorString());
    return isWritten;
}

bool KeychainSecretStore::remove(const QString &key)
{
    QKeychain::DeletePasswordJob job(service);
    job.setKey(key);
    return runJob(job) && (job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound);
}

SecretStore::Secret MemorySecretStore::read(const QString &key)
{
    Secret secret;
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
