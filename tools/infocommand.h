#pragma once

#include <QJsonObject>

#include "toolcommand.h"

class OxiDataController;

// `nocturnix-tool info FILE [--branch CODE]`: the summary of one recording as JSON.
class InfoCommand
{
public:
    static ToolCommand command();
    static int run(const QCommandLineParser &args);

    static QJsonObject summary(const OxiDataController &night);
};
