#pragma once

#include <QJsonObject>

#include "toolcommand.h"

class Communication;

// `nocturnix-tool ping`: opens the link to a recorder and prints what it
// says about itself as JSON.
class PingCommand
{
public:
    static ToolCommand command();
    static int run(const QCommandLineParser &args);

    static QJsonObject summary(const Communication &link);
    // What every recorder command says when the recorder is there but closed to this user.
    static QString lockedText();
};
