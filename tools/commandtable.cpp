/*
 * Holds the tool's fixed list of subcommands and builds the top-level help from it. toolCommands
 * builds the list from each command's command() descriptor, and findToolCommand searches it by
 * name. toolHelp prints the usage lines and each command's name, synopsis and summary. It then
 * prints one line per known exit status, naming the commands whose exit lists include that status.
 */
#include "commandtable.h"

#include <QMap>

#include "csvcommand.h"
#include "democommand.h"
#include "downloadcommand.h"
#include "eventscommand.h"
#include "exportcommand.h"
#include "importcommand.h"
#include "infocommand.h"
#include "metricscommand.h"
#include "pdfcommand.h"
#include "pingcommand.h"
#include "settimecommand.h"
#include "studycommand.h"
#include "synccommand.h"
#include "toolio.h"

const QVector<ToolCommand> &toolCommands()
{
    // A function-local static is built once, on the first call, so the pointers that
    // findToolCommand returns stay valid for the rest of the program.
    static const QVector<ToolCommand> commands = {
        InfoCommand::command(), ImportCommand::command(),   DemoCommand::command(),
        PingCommand::command(), DownloadCommand::command(), SetTimeCommand::command(),
        PdfCommand::command(),  CsvCommand::command(),      EventsCommand::command(),
        MetricsCommand::command(), ExportCommand::command(), StudyCommand::command(),
        SyncCommand::command(),
    };
    return commands;
}

const ToolCommand *findToolCommand(const QString &name)
{
    for (const ToolCommand &command : toolCommands()) {
        // A linear scan; the first command with the name wins.
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

QString toolHelp()
{
    QString text = QStringLiteral("usage: nocturnix-tool COMMAND [OPTIONS] [ARGUMENTS]\n"
                                  "       nocturnix-tool COMMAND --help\n"
                                  "       nocturnix-tool --help | --version\n"
                                  "\n"
                                  "Commands:\n");
    for (const ToolCommand &command : toolCommands()) {
        // An empty synopsis adds no trailing space after the name.
        text += QStringLiteral("  ") + command.name
            + (command.synopsis.isEmpty() ? QString() : QLatin1Char(' ') + command.synopsis) + QLatin1Char('\n')
            + QStringLiteral("      ") + command.summary + QLatin1Char('\n');
    }

    // One meaning per status across the commands; which commands use it
    // comes from their own lists.
    const QMap<int, QString> meanings = {
        {ExitOk, QStringLiteral("done")},
        {ExitFailed, QStringLiteral("failed: unreadable input, unwritten output, no database")},
        {ExitUsage, QStringLiteral("wrong usage")},
        {ExitLoginRefused, QStringLiteral("the sign-in failed")},
        {ExitNoRecorder, QStringLiteral("no recorder connected")},
        {ExitNothingNew, QStringLiteral("nothing new to download")},
        {ExitDownloadFailed, QStringLiteral("the download failed")},
        {ExitNoDeviceInfo, QStringLiteral("the recorder did not identify itself")},
        {ExitFileNotCreated, QStringLiteral("a downloaded recording could not be written")},
        {ExitTransferNotStarted, QStringLiteral("the recorder did not describe a recording")},
        {ExitRecorderRefused, QStringLiteral("the recorder refused the command")},
        {ExitRecorderLocked, QStringLiteral("a recorder is connected, but this user may not open it")},
        {ExitNoFileList, QStringLiteral("the recorder's list of recordings could not be read")},
    };
    text += QStringLiteral("\nExit status (COMMAND --help tells what it means for that command):\n");
    // QMap walks its keys in ascending order, so the statuses print sorted by number.
    for (auto it = meanings.cbegin(); it != meanings.cend(); ++it) {
        QStringList users;
        for (const ToolCommand &command : toolCommands()) {
            for (const ToolExitStatus &status : command.exits) {
                if (status.code == it.key())
                    users << command.name;
            }
        }
        // ExitUsage, and any status that every command lists, get no list of names; any other
        // status ends with the commands that list it, comma-separated, in table order.
        const bool everyCommand = it.key() == ExitUsage || users.size() == toolCommands().size();
        // arg(key, 2) pads the number to width two, so status 3 prints as " 3" and lines up with
        // 12.
        text += QStringLiteral("  %1  ").arg(it.key(), 2) + it.value()
            + (everyCommand ? QString() : QStringLiteral(" (%1)").arg(users.join(QStringLiteral(", "))))
            + QLatin1Char('\n');
    }
    return text;
}
