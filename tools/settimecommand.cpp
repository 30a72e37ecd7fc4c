/*
 * Implements set-time. run hands the computer's local time to CommController::syncTime and turns
 * its result into an exit status: 0 means the clock was set, and DeviceController::noRecorder
 * means no recorder could be opened, with isRecorderLocked telling a locked one apart. Any other
 * code is printed as the recorder's refusal.
 */
#include "settimecommand.h"

#include <QDateTime>

#include "commcontroller.h"
#include "pingcommand.h"
#include "toolio.h"

ToolCommand SetTimeCommand::command()
{
    ToolCommand c;
    c.name = QStringLiteral("set-time");
    c.summary = QStringLiteral("set the connected recorder's clock to now");
    c.description = QStringLiteral("Sets the connected recorder's clock to the computer's local time.");
    c.exits = {
        {ExitOk, QStringLiteral("the clock was set")},
        {ExitNoRecorder, QStringLiteral("no recorder connected")},
        {ExitRecorderRefused, QStringLiteral("the recorder refused the time, or speaks an unknown framing")},
        {ExitRecorderLocked, QStringLiteral("a recorder is connected, but this user may not open it")},
    };
    c.run = run;
    return c;
}

int SetTimeCommand::run(const QCommandLineParser &)
{
    CommController controller;
    // The same 200 poll interval that ping uses.
    controller.setInterval(200);
    // Taken once, so the time printed is the one that was sent.
    const QDateTime now = QDateTime::currentDateTime();
    const int code = controller.syncTime(now);
    if (code == 0) {
        out() << "Clock set to " << now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) << ".\n";
        return ExitOk;
    }
    if (code == DeviceController::noRecorder) {
        if (controller.isRecorderLocked()) {
            out() << PingCommand::lockedText() << '\n';
            return ExitRecorderLocked;
        }
        out() << "Can not connect to device.\n";
        return ExitNoRecorder;
    }
    // The recorder's own code, for a supporter.
    out() << "Can not set the clock (" << code << ").\n";
    return ExitRecorderRefused;
}
