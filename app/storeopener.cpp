/*
 * Opens the record database on the configured clinic server at start-up, looping until the
 * database opens or the user chooses this computer's store. The password comes from the secret
 * store, or else from the AskPassword callback. A refused password leads to a single new prompt,
 * and every other failure leads to a Try Again / Use This Computer's Store question. The password
 * that worked is kept at file scope for sessionPassword(), and serverName and storeText format a
 * location for display.
 */
#include "storeopener.h"

#include "loghelper.h"
#include "recorddatabase.h"
#include "secretstore.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMap>

namespace {
// Assigned only when a server open succeeds; otherwise it stays empty.
QString openPassword;

// libpq's words for a refused password; the server's text is not translated.
bool isPasswordRefused(const QString &reason)
{
    // A refusal is recognised by these substrings alone; any other error, such as a timeout, goes
    // straight to the unreachable question.
    return reason.contains(QLatin1String("password authentication failed"))
        || reason.contains(QLatin1String("no password supplied"));
}
} // namespace

bool StoreOpener::openConfiguredServer(const QString &serverUri, const QString &dataDir, SecretStore &secrets,
                                       const AskPassword &ask)
{
    // An empty URI means this computer's store is configured, so no prompt or message is shown.
    if (serverUri.isEmpty())
        return false;
    const StorageLocation server = StorageLocation::fromUri(serverUri);
    if (!server.isValid()) {
        LogHelper::instance()->write(QStringLiteral("[ERR] clinic server setting not understood: ") + serverUri);
        MessageBox::warning(nullptr, tr("Clinic server not reachable"),
                            tr("The clinic server setting \"%1\" cannot be understood, so this computer's store is "
                               "used. Please choose the server again in Options.")
                                .arg(serverUri),
                            MessageBox::Ok);
        return false;
    }
    const SecretStore::Secret kept = secrets.read(SecretStore::serverKey(serverUri));
    QString password = kept.value;
    bool asked = false;
    // Any status other than Found, an unavailable store included, leads to a prompt. A cancelled
    // prompt becomes an empty password and the open is still tried; asked is set, so a refusal is
    // not asked about again.
    if (kept.status != SecretStore::Status::Found) {
        password = ask(server).value_or(QString());
        asked = true;
    }
    RecordDatabase &db = RecordDatabase::instance();
    for (;;) {
        if (db.openServer(server, dataDir, RecordDatabase::Repair::Later, password)) {
            openPassword = password;
            return true;
        }
        const QString reason = db.lastError();
        // Closed after each failed attempt, before the next try or the return.
        db.close();
        LogHelper::instance()->write(QStringLiteral("[ERR] clinic server %1 not opened: %2").arg(serverUri, reason));
        // A kept password the server no longer takes is asked for once.
        if (isPasswordRefused(reason) && !asked) {
            asked = true;
            // A cancel here falls through to the unreachable question, which shows the refusal's
            // text. If a password entered here is also refused, asked is already true, so the
            // question follows.
            if (const std::optional<QString> entered = ask(server)) {
                password = *entered;
                continue;
            }
        }
        // Try Again repeats with the same password. Any other answer returns false, including
        // Escape, which gives thisComputerButton.
        if (askAboutUnreachable(server, reason) != retryButton)
            return false;
    }
}

int StoreOpener::askAboutUnreachable(const StorageLocation &server, const QString &reason)
{
    const QString text = tr("The clinic server %1 cannot be reached, so the nights kept there cannot be "
                            "shown.\n\n%2\n\nTry again, or use this computer's store until the next start?")
                             .arg(serverName(server), reason.trimmed());
    const QMap<int, QString> labels = {
        {retryButton, tr("Try Again")},
        {thisComputerButton, tr("Use This Computer's Store")},
    };
    // The labels rename the Yes and No buttons, and Try Again is the default.
    return MessageBox::show(nullptr, QMessageBox::Warning, tr("Clinic server not reachable"), text,
                            retryButton | thisComputerButton, labels, retryButton);
}

std::optional<QString> StoreOpener::askPassword(const StorageLocation &server)
{
    bool ok = false;
    const QString user = server.user().isEmpty() ? tr("your account") : server.user();
    const QString password =
        QInputDialog::getText(nullptr, tr("Clinic server"),
                              tr("Password of %1 on the clinic server %2:").arg(user, serverName(server)),
                              QLineEdit::Password, QString(), &ok);
    // Cancel gives nullopt; an accepted empty field gives an empty string, which is still tried.
    if (!ok)
        return std::nullopt;
    return password;
}

QString StoreOpener::sessionPassword()
{
    return openPassword;
}

QString StoreOpener::serverName(const StorageLocation &server)
{
    const QString host = server.host().isEmpty() ? QStringLiteral("localhost") : server.host();
    // Example: an empty host, port 5433 and database sleep give localhost:5433/sleep.
    return QStringLiteral("%1:%2/%3").arg(host).arg(server.port()).arg(server.database());
}

QString StoreOpener::storeText()
{
    const RecordDatabase &db = RecordDatabase::instance();
    // Reads the database's open location, not config.ini, so a run that fell back to this computer
    // says so.
    if (db.isServer())
        return tr("Nights kept on the clinic server %1").arg(serverName(db.location()));
    return tr("Nights kept on this computer");
}
