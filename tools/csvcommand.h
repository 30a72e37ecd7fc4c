#pragma once

#include "toolcommand.h"

// `nocturnix-tool csv FILE --branch CODE -o OUT.csv`: every sample of one
// recording, byte for byte as the window exports it.
class CsvCommand
{
public:
    static ToolCommand command();
    static int run(const QCommandLineParser &args);
};
