#pragma once

#include "toolcommand.h"

// `nocturnix-tool demo --data-dir DIR`: a data directory with three demo
// recorders and a few months of nights each.
class DemoCommand
{
public:
    static ToolCommand command();
    static int run(const QCommandLineParser &args);
};
