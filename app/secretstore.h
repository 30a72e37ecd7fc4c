#pragma once

#include <QMap>
#include <QString>

// Where the clinic server's password is kept: the desktop's secret store,
// never config.ini. A seam, so that tests never touch a real keyring.
class SecretStore
{
public:
    enum class Status { Found, NotFound, Unavailable };
    struct Secret
    {
        Status status = Status::NotFound;
        QString value;
        QString error;   // why the store could not be asked
    };

    virtual ~SecretStore() = default;
    virtual Secret read(const QString &key) = 0;
    // False, and nothing kept anywhere, when the store cannot take it.
    virtual bool write(const QString &key, const QString &value) = 0;
    virtual bool remove(const QString &key) = 0;

    // The store the program uses: the desktop's unless a test set another.
    static SecretStore &current();
    // Not owned; nullptr goes back to the desktop's store.
    static void setCurrent(SecretStore *store);

    // The key under which a server's password is kept: one per server and user.
    static QString serverKey(const QString &serverUri);
};

// The desktop's secret store through QtKeychain (Secret Service, KWallet,
// the Windows credential store). Its jobs are asynchronous; each call here
// waits for its own job in a local event loop.
class KeychainSecretStore : public SecretStore
{
public:
    Secret read(const QString &key) override;
    bool write(const QString &key, const QString &value) override;
    bool remove(const QString &key) override;
};

// Kept in memory only: for tests, and a stand-in for a desktop without a
// secret store.
class MemorySecretStore : public SecretStore
{
public:
    explicit MemorySecretStore(bool available = true)
        : m_available(available)
    {
    }
    Secret read(const QString &key) override;
    bool write(const QString &key, const QString &value) override;
    bool remove(const QString &key) override;
    QMap<QString, QString> secrets() const { return m_secrets; }

private:
    bool m_available;
    QMap<QString, QString> m_secrets;
};
