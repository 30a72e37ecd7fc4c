// nocturnix-tool: the headless companion of the Nocturnix window. Every
// subcommand calls the same library code the window uses.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>

#include <memory>

#include "buildconfig.h"
#include "commandtable.h"
#include "toolio.h"
#include "toolmessages.h"

namespace {

int runTool(QStringList args)
{
    if (args.isEmpty()) {
        err() << toolHelp();
        return ExitUsage;
    }
    const QString first = args.takeFirst();
    if (first == QLatin1String("--version") && args.isEmpty()) {
        out() << "nocturnix-tool " << NOCTURNIX_VERSION << '\n';
        return ExitOk;
    }
    const bool asksHelp =
        first == QLatin1String("--help") || first == QLatin1String("-h") || first == QLatin1String("help");
    if (asksHelp && args.isEmpty()) {
        out() << toolHelp();
        return ExitOk;
    }
    // "help COMMAND" is "COMMAND --help".
    const QString name = asksHelp && args.size() == 1 ? args.takeFirst() : first;
    const ToolCommand *command = findToolCommand(name);
    if (!command || (asksHelp && !args.isEmpty())) {
        err() << "nocturnix-tool: unknown command: " << name << '\n'
              << "usage: nocturnix-tool COMMAND [OPTIONS] [ARGUMENTS]\n"
              << "Try 'nocturnix-tool --help'.\n";
        return ExitUsage;
    }
    return command->exec(asksHelp ? QStringList(QStringLiteral("--help")) : args);
}

} // namespace

int main(int argc, char *argv[])
{
    ToolMessages::install();

    // The tool's own arguments are taken as given: the application object
    // gets none of them, so Qt cannot take "-platform" or "-reverse" from a
    // file name.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);

    // Painting pages needs a GUI application; the offscreen platform lets it
    // run without a display. Only the commands that paint pay for it.
    const ToolCommand *command = args.isEmpty() ? nullptr : findToolCommand(args.constFirst());
    const bool paints = command && command->paints;
    static char platformOption[] = "-platform";
    static char offscreen[] = "offscreen";
    char *appArgv[] = {argv[0], platformOption, offscreen, nullptr};
    int appArgc = paints ? 3 : 1;
    std::unique_ptr<QCoreApplication> app;
    if (paints)
        app = std::make_unique<QGuiApplication>(appArgc, appArgv);
    else
        app = std::make_unique<QCoreApplication>(appArgc, appArgv);
    QCoreApplication::setApplicationName(QStringLiteral("Nocturnix"));
    QCoreApplication::setApplicationVersion(QStringLiteral(NOCTURNIX_VERSION));

    return ToolMessages::finish(runTool(args));
}
