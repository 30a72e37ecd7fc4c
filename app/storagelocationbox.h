#pragma once

#include <QGroupBox>

#include "storagelocation.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QThread;
class SecretStore;

// "Where your nights are kept" in Options: this computer, or a clinic
// server with its connection details. The password goes to the secret
// store only; where there is none, the box says so and the program asks
// for it at each start.
class StorageLocationBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit StorageLocationBox(SecretStore &secrets, QWidget *parent = nullptr);
    ~StorageLocationBox() override;

    // Shows the location of a config.ini value and its kept password.
    void showLocation(const QString &serverUri);
    // The location as entered; for a server it may be invalid (no database name).
    StorageLocation location() const;
    QString password() const;
    void setPassword(const QString &password);
    // The entered location for config.ini, its password to the secret store;
    // false, with the reason shown, when a server is chosen without a
    // database name. Whether the password was kept: keptPassword().
    bool store(QString &serverUri);
    bool keptPassword() const { return m_keptPassword; }
    bool isSecretStoreAvailable() const { return m_secretsAvailable; }

    // Form fields, for the dialog's tab order and for tests.
    QRadioButton *thisComputerButton() const { return m_thisComputer; }
    QRadioButton *serverButton() const { return m_server; }
    QLineEdit *hostEdit() const { return m_host; }
    QSpinBox *portBox() const { return m_port; }
    QLineEdit *databaseEdit() const { return m_database; }
    QLineEdit *userEdit() const { return m_user; }
    QLineEdit *passwordEdit() const { return m_password; }
    QComboBox *tlsBox() const { return m_tls; }
    QPushButton *testButton() const { return m_testButton; }
    QPushButton *copyButton() const { return m_copyButton; }
    QLabel *resultLabel() const { return m_result; }

signals:
    // Test connection's answer is on the result label.
    void connectionTested(bool works);
    // The user asked to copy this computer's nights to the entered server.
    void copyRequested();

private:
    void testConnection();
    void showTestResult(const QString &problem);
    void updateEnabled();

    SecretStore &m_secrets;
    bool m_secretsAvailable = true;
    bool m_keptPassword = false;
    QRadioButton *m_thisComputer;
    QRadioButton *m_server;
    QWidget *m_serverFields;
    QLineEdit *m_host;
    QSpinBox *m_port;
    QLineEdit *m_database;
    QLineEdit *m_user;
    QLineEdit *m_password;
    QComboBox *m_tls;
    QLabel *m_secretsNote;
    QPushButton *m_testButton;
    QPushButton *m_copyButton;
    QLabel *m_result;
    QThread *m_tester = nullptr;
    // The TLS mode as config.ini had it, kept while its choice is untouched:
    // libpq's default and "prefer" both show as "Off".
    StorageLocation::SslMode m_shownSsl = StorageLocation::SslMode::Disable;
    int m_shownTlsIndex = -1;
};
