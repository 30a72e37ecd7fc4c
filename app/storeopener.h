#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <optional>

#include "messagebox.h"
#include "storagelocation.h"

class SecretStore;

// Opens the record database on the clinic server config.ini names. A
// server that cannot be reached is said so, with the choice of this
// computer's store or another try; the window never opens on an empty view.
class StoreOpener
{
    Q_DECLARE_TR_FUNCTIONS(StoreOpener)

public:
    // Asks for the server's password; nothing when the user cancels.
    using AskPassword = std::function<std::optional<QString>(const StorageLocation &)>;

    static constexpr int retryButton = MessageBox::Yes;
    static constexpr int thisComputerButton = MessageBox::No;   // also Escape and the close button

    // True when the record database is open on the server. False when none
    // is configured, or the user chose this computer's store for this run
    // (the setting stays). The password comes from the secret store, else
    // from ask(); asked again after the server refused it.
    static bool openConfiguredServer(const QString &serverUri, const QString &dataDir, SecretStore &secrets,
                                     const AskPassword &ask);
    // The program's password prompt.
    static std::optional<QString> askPassword(const StorageLocation &server);
    // The password the open server was opened with, for its watch.
    static QString sessionPassword();
    // The status bar's line: which store the window shows.
    static QString storeText();
    // A server as the user entered it, without the URI's scheme.
    static QString serverName(const StorageLocation &server);

private:
    static int askAboutUnreachable(const StorageLocation &server, const QString &reason);
};
