#pragma once

#include "toolcommand.h"

// `nocturnix-tool set-time`: sets the connected recorder's clock to now.
class SetTimeCommand
{
public:
    static ToolCommand command();
    static int run(const QCommandLineParser &args);
};
