#pragma once

#include "toolcommand.h"

// `nocturnix-tool events FILE --branch CODE [-o OUT.csv]`: every
// desaturation the detector counted in one recording, as the window's
// events table exports them.
class EventsCommand
{
public:
    static ToolCommand command();
    static int run(const QCommandLineParser &args);
};
