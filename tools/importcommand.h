#pragma once

#include "toolcommand.h"

// `nocturnix-tool import --data-dir DIR --sn SN --branch CODE FILE...`:
// stores recording files named by their check time as nights of one
// recorder, one line per file.
class ImportCommand
{
public:
    static ToolCommand command();
    static int run(const QCommandLineParser &args);
};
