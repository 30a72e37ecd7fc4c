#pragma once

#include "toolcommand.h"

// `nocturnix-tool metrics FILE --branch CODE`: the clinical figures of one
// recording as one JSON object on standard output.
class MetricsCommand
{
public:
    static ToolCommand command();
    static int run(const QCommandLineParser &args);
};
