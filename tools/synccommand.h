#pragma once

#include "toolcommand.h"

// `nocturnix-tool sync`: one login and one synchronisation of a data
// directory with the cloud account, through the window's own SyncHelper.
class SyncCommand
{
public:
    static ToolCommand command();
    static int run(const QCommandLineParser &args);
};
