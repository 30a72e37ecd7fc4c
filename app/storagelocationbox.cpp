/*
 * Builds the storage-location group box, in which two radio buttons choose this computer or a
 * clinic server, and the server's connection fields are enabled only while the server button is
 * checked. showLocation fills the fields from a config URI and reads that URI's password from the
 * secret store. location() and store() turn the fields back into a StorageLocation, then into a
 * URI and a secret-store write or removal. Test connection runs RecordDatabase::testConnection on
 * a QThread and posts the answer back to the GUI thread, where showTestResult joins the thread.
 * While m_tester is non-null, both buttons stay disabled.
 */
#include "storagelocationbox.h"

#include "recorddatabase.h"
#include "secretstore.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QThread>
#include <QVBoxLayout>

namespace {
// What "off" keeps is libpq's own plain connection; a hand-written
// "prefer" or "verify-ca" shows as the nearest choice.
int tlsIndex(StorageLocation::SslMode mode)
{
    // Maps a mode to the combo's row order from the constructor: 0 is Off, 1 is Required, 2 is
    // Required with the server name verified. Require and VerifyCa both land on row 1; every other
    // mode, Disable included, lands on row 0.
    switch (mode) {
    case StorageLocation::SslMode::Require:
    case StorageLocation::SslMode::VerifyCa:
        return 1;
    case StorageLocation::SslMode::VerifyFull:
        return 2;
    default:
        return 0;
    }
}
} // namespace

StorageLocationBox::StorageLocationBox(SecretStore &secrets, QWidget *parent)
    : QGroupBox(tr("Where your nights are kept"), parent)
    , m_secrets(secrets)
{
    setObjectName(QStringLiteral("groupStorageLocation"));
    m_thisComputer = new QRadioButton(tr("This computer"), this);
    m_server = new QRadioButton(tr("A clinic server"), this);
    // Checked at start, so location() reports this computer until showLocation picks a server.
    m_thisComputer->setChecked(true);

    m_serverFields = new QWidget(this);
    m_host = new QLineEdit(m_serverFields);
    m_host->setPlaceholderText(tr("server name, address or socket directory"));
    m_port = new QSpinBox(m_serverFields);
    // The full TCP port range; 0 cannot be entered.
    m_port->setRange(1, 65535);
    m_port->setValue(StorageLocation::defaultPort);
    m_database = new QLineEdit(m_serverFields);
    m_user = new QLineEdit(m_serverFields);
    m_password = new QLineEdit(m_serverFields);
    m_password->setEchoMode(QLineEdit::Password);
    m_tls = new QComboBox(m_serverFields);
    // Each item carries its SslMode as int data, which location() casts back once the user moves
    // off the row that was shown.
    m_tls->addItem(tr("Off"), int(StorageLocation::SslMode::Disable));
    m_tls->addItem(tr("Required"), int(StorageLocation::SslMode::Require));
    m_tls->addItem(tr("Required, server name verified"), int(StorageLocation::SslMode::VerifyFull));
    m_secretsNote = new QLabel(m_serverFields);
    m_secretsNote->setWordWrap(true);
    // Shown only when showLocation finds no secret store for a server setting.
    m_secretsNote->hide();

    auto *form = new QFormLayout(m_serverFields);
    form->setContentsMargins(20, 0, 0, 0);
    form->addRow(tr("Server:"), m_host);
    form->addRow(tr("Port:"), m_port);
    form->addRow(tr("Database:"), m_database);
    form->addRow(tr("User:"), m_user);
    form->addRow(tr("Password:"), m_password);
    form->addRow(tr("Encryption (TLS):"), m_tls);
    form->addRow(m_secretsNote);

    m_testButton = new QPushButton(tr("Test connection"), this);
    m_copyButton = new QPushButton(tr("Copy this computer's nights to the clinic server"), this);
    m_result = new QLabel(this);
    m_result->setWordWrap(true);
    // Selectable, so a connection error can be copied from the label.
    m_result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_testButton);
    buttons->addWidget(m_copyButton);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_thisComputer);
    layout->addWidget(m_server);
    layout->addWidget(m_serverFields);
    layout->addLayout(buttons);
    layout->addWidget(m_result);

    // Only the server button needs watching: the two radio buttons are exclusive siblings, so
    // checking This computer unchecks the server button, which also emits toggled(false).
    connect(m_server, &QRadioButton::toggled, this, &StorageLocationBox::updateEnabled);
    connect(m_testButton, &QPushButton::clicked, this, &StorageLocationBox::testConnection);
    connect(m_copyButton, &QPushButton::clicked, this, &StorageLocationBox::copyRequested);
    // Sets the starting state: with This computer checked, the server fields and both buttons are
    // disabled.
    updateEnabled();
}

// Blocks until a running test returns, so its thread has stopped before the box is gone; the
// answer it posted then finds the QPointer null and is dropped.
StorageLocationBox::~StorageLocationBox()
{
    // The test holds no pointer to this box, but its thread object does.
    if (m_tester)
        m_tester->wait();
}

void StorageLocationBox::showLocation(const QString &serverUri)
{
    const StorageLocation location = StorageLocation::fromUri(serverUri);
    // An empty URI, or one fromUri cannot make valid, counts as this computer, and the server
    // fields keep whatever they held.
    const bool isServer = !serverUri.isEmpty() && location.isValid();
    (isServer ? m_server : m_thisComputer)->setChecked(true);
    if (isServer) {
        m_host->setText(location.host());
        m_port->setValue(location.port());
        m_database->setText(location.database());
        m_user->setText(location.user());
        m_tls->setCurrentIndex(tlsIndex(location.sslMode()));
        // Both the mode and its row are kept, so location() can return the exact stored mode as
        // long as the combo stays on that row.
        m_shownSsl = location.sslMode();
        m_shownTlsIndex = m_tls->currentIndex();
    }
    // Asked only for a server: a desktop with no keyring needs no prompt
    // for a setting that does not use one.
    if (!isServer)
        return;
    // Any status other than Unavailable counts as a working store; only Found fills the field, so
    // a missing entry leaves the field's earlier text.
    const SecretStore::Secret secret = m_secrets.read(SecretStore::serverKey(serverUri));
    m_secretsAvailable = secret.status != SecretStore::Status::Unavailable;
    if (secret.status == SecretStore::Status::Found)
        m_password->setText(secret.value);
    if (!m_secretsAvailable) {
        m_secretsNote->setText(tr("This desktop has no secret store to keep the password in. Nocturnix keeps it "
                                  "nowhere and asks for it at each start."));
        m_secretsNote->show();
    }
    updateEnabled();
}

StorageLocation StorageLocationBox::location() const
{
    if (!m_server->isChecked())
        return StorageLocation::thisComputer();
    // Example: config held verify-ca, shown on row 1. While the combo is on row 1, even after
    // moving away and back, the result is VerifyCa; on row 2 it is VerifyFull, taken from the item
    // data. m_shownTlsIndex starts at -1, so before a server is shown the item data is always
    // used.
    const StorageLocation::SslMode ssl = m_tls->currentIndex() == m_shownTlsIndex
        ? m_shownSsl
        : StorageLocation::SslMode(m_tls->currentData().toInt());
    // The text fields are trimmed; the password is not trimmed, because password() returns the
    // field's text as typed.
    return StorageLocation::server(m_host->text().trimmed(), m_port->value(), m_database->text().trimmed(),
                                   m_user->text().trimmed(), ssl);
}

QString StorageLocationBox::password() const
{
    return m_password->text();
}

void StorageLocationBox::setPassword(const QString &password)
{
    m_password->setText(password);
}

bool StorageLocationBox::store(QString &serverUri)
{
    // Reset first, so a this-computer choice or an invalid server reports no kept password.
    m_keptPassword = false;
    const StorageLocation chosen = location();
    if (!chosen.isServer()) {
        // An empty URI is how this computer is written back, the same value showLocation reads as
        // this computer.
        serverUri.clear();
        return true;
    }
    if (!chosen.isValid()) {
        m_result->setText(tr("Please enter the name of the database on the clinic server."));
        return false;
    }
    serverUri = chosen.toUri();
    const QString key = SecretStore::serverKey(serverUri);
    // The key comes from the whole URI, so any change of host, port, database, user or TLS mode
    // stores under a new key. An empty password removes the entry, and the bool from remove or
    // write becomes keptPassword().
    m_keptPassword = password().isEmpty() ? m_secrets.remove(key) : m_secrets.write(key, password());
    return true;
}

void StorageLocationBox::updateEnabled()
{
    const bool isServer = m_server->isChecked();
    m_serverFields->setEnabled(isServer);
    // Disabled while a test runs, so only one test thread exists at a time and a copy cannot start
    // during a test.
    m_testButton->setEnabled(isServer && !m_tester);
    m_copyButton->setEnabled(isServer && !m_tester);
}

// On a thread of its own: an address that does not answer takes libpq
// a while to give up, and the dialog must stay alive meanwhile.
void StorageLocationBox::testConnection()
{
    const StorageLocation at = location();
    // An invalid location is answered at once, with no thread started.
    if (!at.isValid()) {
        m_result->setText(tr("Please enter the name of the database on the clinic server."));
        emit connectionTested(false);
        return;
    }
    m_result->setText(tr("Connecting to the clinic server..."));
    // The location and password are captured by value, so the thread reads no widget.
    const QString secret = password();
    // The answer is posted to the application object with a queued connection, so it runs on the
    // GUI thread. The QPointer there is null if the box was destroyed in the meantime.
    QPointer<StorageLocationBox> box(this);
    m_tester = QThread::create([at, secret, box] {
        const QString problem = RecordDatabase::testConnection(at, secret);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [box, problem] {
                if (box)
                    box->showTestResult(problem);
            },
            Qt::QueuedConnection);
    });
    // The thread object deletes itself once it has finished; m_tester is only a handle to it.
    connect(m_tester, &QThread::finished, m_tester, &QObject::deleteLater);
    // Called after m_tester is set, so both buttons are disabled before the thread starts.
    updateEnabled();
    m_tester->start();
}

void StorageLocationBox::showTestResult(const QString &problem)
{
    // The thread posted this call as its last step, so wait() returns promptly. Clearing m_tester
    // is what re-enables the buttons in updateEnabled().
    if (m_tester) {
        m_tester->wait();
        m_tester = nullptr;
    }
    updateEnabled();
    // An empty problem text means the connection works.
    const bool works = problem.isEmpty();
    m_result->setText(works ? tr("The connection works: Nocturnix can keep its nights on this server.")
                            : tr("The connection does not work: %1").arg(problem.trimmed()));
    emit connectionTested(works);
}
