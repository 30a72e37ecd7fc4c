/*
 * Defines the download subcommand and maps the outcome of a CommController download to the tool's
 * exit statuses. run opens the record database for the data directory and wires the controller's
 * progress, stored-file, store-problem and end signals to lambdas that write output. It then
 * starts the download and closes the database. The end code captured by the downloadEnd handler is
 * turned into a status by exitStatus, which is public and can be called on its own. A locked
 * recorder is reported with PingCommand's text instead of the controller's end message.
 */
#include "downloadcommand.h"

#include "commcontroller.h"
#include "pingcommand.h"
#include "recorddatabase.h"
#include "tooldatabase.h"
#include "toolio.h"

ToolCommand DownloadCommand::command()
{
    ToolCommand c;
    c.name = QStringLiteral("download");
    c.synopsis = QStringLiteral("--data-dir DIR [--database URI]");
    c.summary = QStringLiteral("download every new recording of the connected recorder");
    c.description = QStringLiteral("Downloads every recording of the connected recorder that is not yet in the data\n"
                                   "directory, as the window's Download button does. Progress and the outcome go to\n"
                                   "standard output.");
    c.options = {ToolOption::required(QStringLiteral("data-dir"), QStringLiteral("DIR"),
                                      QStringLiteral("the data directory; created with its database when missing")),
                 databaseOption()};
    c.exits = {
        {ExitOk, QStringLiteral("every new recording downloaded")},
        {ExitFailed, QStringLiteral("the database cannot be opened")},
        {ExitNoRecorder, QStringLiteral("no recorder connected")},
        {ExitNothingNew, QStringLiteral("nothing new: every recording is stored already")},
        {ExitDownloadFailed,
         QStringLiteral("a transfer failed or a recording was not stored, or the model is not supported")},
        {ExitNoDeviceInfo, QStringLiteral("the recorder did not identify itself")},
        {ExitFileNotCreated, QStringLiteral("a recording could not be written into the data directory")},
        {ExitTransferNotStarted,
         QStringLiteral("the recorder listed recordings it did not hand over (named on standard error)")},
        {ExitNoFileList, QStringLiteral("the recorder's list of recordings could not be read")},
        {ExitRecorderLocked, QStringLiteral("a recorder is connected, but this user may not open it")},
    };
    c.run = run;
    return c;
}

// One status per known end code. NoRecorder splits in two: with recorderLocked true, a recorder is
// there but cannot be opened by this user, which gets ExitRecorderLocked.
int DownloadCommand::exitStatus(int endCode, bool recorderLocked)
{
    switch (endCode) {
    case CommController::Downloaded: return ExitOk;
    case CommController::NoRecorder: return recorderLocked ? ExitRecorderLocked : ExitNoRecorder;
    case CommController::NoInformation: return ExitNoDeviceInfo;
    case CommController::FileNotCreated: return ExitFileNotCreated;
    case CommController::TransferNotStarted: return ExitTransferNotStarted;
    case CommController::NothingNew: return ExitNothingNew;
    case CommController::DownloadFailed: return ExitDownloadFailed;
    case CommController::NoFileList: return ExitNoFileList;
    // No end reported, or one added since: never a success.
    default: return ExitFailed;
    }
}

int DownloadCommand::run(const QCommandLineParser &args)
{
    const QString dataDir = args.value(QStringLiteral("data-dir"));
    // The reference is taken before opening, so that the same instance can be closed after the
    // download.
    RecordDatabase &db = RecordDatabase::instance();
    if (!openRecordDatabase(dataDir, args.value(QStringLiteral("database"))))
        return ExitFailed;

    CommController controller;
    controller.setInterval(200);
    // Starts below any possible percentage, so the first report, even 0%, is always printed.
    int shown = -1;
    // Called on this thread: the download below runs here, not queued. In
    // steps of ten, so that a log of the output stays readable.
    QObject::connect(&controller, &DeviceController::updateDownloadProgressBar,
                     [&shown](const QString &name, int value, int max) {
                         // Integer steps: value 37 of max 120 gives 3700 / 120 = 30, then / 10 =
                         // 3, then * 10 = 30, printed as "30%". A max of 0 gives 0 instead of
                         // dividing by zero.
                         const int percent = max > 0 ? value * 100 / max / 10 * 10 : 0;
                         if (percent == shown)
                             return;
                         // Repeated reports within the same ten-percent step are dropped by the
                         // check above; only a change of step updates shown.
                         shown = percent;
                         out() << percent << '%';
                         if (!name.isEmpty())
                             out() << ' ' << name;
                         out() << '\n';
                         // Flushed per line so that progress appears at once when standard output
                         // is a file or a pipe.
                         out().flush();
                     });
    QObject::connect(&controller, &DeviceController::fileDownloadSuccess,
                     [](const QString &sn, const QString &name) { out() << "stored " << sn << '/' << name << '\n'; });
    QObject::connect(&controller, &DeviceController::fileStoreProblem,
                     [](const QString &, const QString &, const QString &text) { err() << text << '\n'; });
    // Stays -1 when downloadEnd never fires. exitStatus then falls to its default and gives
    // ExitFailed, and the no-outcome line below is printed.
    int code = -1;
    QObject::connect(&controller, &DeviceController::downloadEnd, [&code](int end) { code = end; });

    // Returns once the download is over; code then holds the last end code reported.
    controller.startDownload();
    db.close();
    // The lock check comes first: a locked recorder prints the lock text even though its end code
    // is NoRecorder.
    const int status = exitStatus(code, controller.isRecorderLocked());
    if (status == ExitRecorderLocked)
        out() << PingCommand::lockedText() << '\n';
    else if (code >= 0)
        out() << CommController::endMessage(code) << '\n';
    else
        err() << "the download ended without an outcome\n";
    return status;
}
