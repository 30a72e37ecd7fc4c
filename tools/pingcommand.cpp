/*
 * Implements the ping subcommand. command() describes it for the command table. run() opens a
 * Communication link at the window's poll interval, asks the recorder for its device information
 * and prints summary() of it as indented JSON. Every path closes the link before returning, and
 * each failure has its own exit status. lockedText() is shared with the other recorder commands
 * for a recorder this user cannot open.
 */
#include "pingcommand.h"

#include <QJsonDocument>

#include "communication.h"
#include "hidaccess.h"
#include "toolio.h"

ToolCommand PingCommand::command()
{
    ToolCommand c;
    c.name = QStringLiteral("ping");
    c.summary = QStringLiteral("connect to the recorder and print its information as JSON");
    c.description = QStringLiteral("Connects to the recorder and prints its information as JSON: serial number, model\n"
                                   "name, branch code, versions, framing and whether the link is encrypted.");
    c.exits = {
        {ExitOk, QStringLiteral("the information was printed")},
        {ExitNoRecorder, QStringLiteral("no recorder connected")},
        {ExitNoDeviceInfo, QStringLiteral("the recorder did not identify itself")},
        {ExitRecorderLocked, QStringLiteral("a recorder is connected, but this user may not open it")},
    };
    c.run = run;
    return c;
}

QString PingCommand::lockedText()
{
    return QStringLiteral("A recorder is connected, but this user may not open it. Install the udev rule %1 "
                          "(see README, Install) and plug the recorder in again.")
        .arg(QLatin1String(HidAccess::udevRuleName));
}

// Reads the link's device information, so getDeviceInfo must have succeeded first, as run ensures.
// The integer from isAESComm becomes a JSON boolean that is true only when it equals 1.
QJsonObject PingCommand::summary(const Communication &link)
{
    const ConstDeviceInfoPtr info = link.deviceInfo();
    QJsonObject object;
    object.insert(QStringLiteral("sn"), info->serialNumber());
    object.insert(QStringLiteral("modelName"), info->modelName());
    object.insert(QStringLiteral("branchCode"), info->branchCode());
    object.insert(QStringLiteral("hardwareVersion"), info->hardwareVersion());
    object.insert(QStringLiteral("softwareVersion"), info->softwareVersion());
    object.insert(QStringLiteral("bootloaderVersion"), info->bootloaderVersion());
    object.insert(QStringLiteral("fileVersion"), info->fileVersion());
    object.insert(QStringLiteral("protocolType"), link.protocolType());
    object.insert(QStringLiteral("isAESComm"), link.isAESComm() == 1);
    return object;
}

int PingCommand::run(const QCommandLineParser &)
{
    Communication link;
    // The poll interval and bridge read time-out the window uses.
    link.setInterval(200);
    // A failed open is closed before isRecorderLocked is asked, which tells a locked recorder
    // (exit 11) from an absent one (exit 4).
    if (!link.openDevice()) {
        link.closeDevice();
        if (link.isRecorderLocked()) {
            out() << lockedText() << '\n';
            return ExitRecorderLocked;
        }
        out() << "Can not connect to device.\n";
        return ExitNoRecorder;
    }
    if (!link.getDeviceInfo()) {
        link.closeDevice();
        out() << "Can not get device information.\n";
        return ExitNoDeviceInfo;
    }
    // Built before closeDevice, since summary reads the link's device information and framing.
    const QJsonObject object = summary(link);
    link.closeDevice();
    out() << QJsonDocument(object).toJson(QJsonDocument::Indented);
    return ExitOk;
}
