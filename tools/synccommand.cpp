/*
 * Implements sync. run opens or creates the data directory's record database, then drives one
 * SyncHelper inside a local event loop. The helper's loginReturn either ends the loop with
 * ExitLoginRefused or starts the synchronisation by emitting its sync signal. Progress lines are
 * printed as they arrive, and endDownload sets the final status and ends the loop. The helper and
 * the loop live in an inner block, so both are destroyed before the database is closed.
 */
#include "synccommand.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QUrl>

#include "buildconfig.h"
#include "recorddatabase.h"
#include "synchelper.h"
#include "tooldatabase.h"
#include "toolio.h"

namespace {

// Validator for --api-url: it accepts a strictly parsed URL that has a host and an http or https
// scheme. Anything else is refused as wrong usage before run starts.
bool isServiceUrl(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty()
        && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

} // namespace

ToolCommand SyncCommand::command()
{
    ToolCommand c;
    c.name = QStringLiteral("sync");
    c.synopsis = QStringLiteral("--data-dir DIR [--database URI] --user U --password P [--api-url URL]");
    c.summary = QStringLiteral("sign in and synchronise DIR with the cloud account");
    c.description = QStringLiteral("Signs in to the cloud account and synchronises the data directory with it in both\n"
                                   "directions, as the window's backup does. A directory without a database gets a\n"
                                   "new one, so an empty folder restores the whole account. The password shows in the\n"
                                   "process list while the command runs.");
    c.options = {
        ToolOption::required(QStringLiteral("data-dir"), QStringLiteral("DIR"),
                             QStringLiteral("the data directory; created with its database when missing")),
        databaseOption(),
        ToolOption::required(QStringLiteral("user"), QStringLiteral("U"),
                             QStringLiteral("the account's e-mail address")),
        ToolOption::required(QStringLiteral("password"), QStringLiteral("P"), QStringLiteral("the account's password")),
        ToolOption::optional(QStringLiteral("api-url"), QStringLiteral("URL"),
                             QStringLiteral("the cloud service's address (" NOCTURNIX_CLOUD_API_URL ")"), isServiceUrl),
    };
    c.exits = {
        {ExitOk, QStringLiteral("synchronised")},
        {ExitFailed, QStringLiteral("the database cannot be opened, or the synchronisation failed")},
        {ExitLoginRefused, QStringLiteral("the sign-in failed: refused, or the service did not answer")},
    };
    c.run = run;
    return c;
}

int SyncCommand::run(const QCommandLineParser &args)
{
    const QString dataDir = args.value(QStringLiteral("data-dir"));
    // Without --api-url, the build's NOCTURNIX_CLOUD_API_URL is used.
    const QString apiUrl = args.isSet(QStringLiteral("api-url")) ? args.value(QStringLiteral("api-url"))
                                                                 : QStringLiteral(NOCTURNIX_CLOUD_API_URL);
    // A directory without a database gets a new one: a restore onto a new PC.
    RecordDatabase &db = RecordDatabase::instance();
    if (!openRecordDatabase(dataDir, args.value(QStringLiteral("database"))))
        return ExitFailed;

    // Stays ExitFailed unless a handler sets it. Only the login-failure path and the endDownload
    // handler quit the loop.
    int status = ExitFailed;
    {
        SyncHelper helper(apiUrl);
        QEventLoop loop;
        // Each lambda uses the loop as its context object, so its connection ends when the loop is
        // destroyed at the close of the block.
        QObject::connect(&helper, &SyncHelper::loginReturn, &loop, [&](bool isSuccess, const QString &msg, int code) {
            if (!isSuccess) {
                err() << "login failed (" << code << ")" << (msg.isEmpty() ? QString() : QStringLiteral(": ") + msg)
                      << '\n';
                status = ExitLoginRefused;
                loop.quit();
                return;
            }
            emit helper.sync();
        });
        QObject::connect(&helper, &SyncHelper::progress, &loop, [](syncType type, int current, int total, direction o) {
            // current counts from zero, so the first of five items prints as 1/5. Each line is
            // flushed so progress shows while the loop runs.
            out() << (type == SyncRecords ? "records " : "devices ")
                  << (o == DirectionUpload ? "uploading " : "downloading ") << current + 1 << '/' << total << '\n';
            out().flush();
        });
        QObject::connect(&helper, &SyncHelper::endDownload, &loop, [&](bool isSuccess) {
            if (isSuccess)
                out() << "synchronisation complete\n";
            else
                err() << "synchronisation failed\n";
            status = isSuccess ? ExitOk : ExitFailed;
            loop.quit();
        });
        // All handlers are connected before this emit, and exec then waits until one of them quits
        // the loop.
        emit helper.goLogin(args.value(QStringLiteral("user")), args.value(QStringLiteral("password")));
        loop.exec();
    }
    // Runs after the end of the block has destroyed the helper and the loop.
    db.close();
    return status;
}
