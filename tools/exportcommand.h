#pragma once

#include "toolcommand.h"

// `nocturnix-tool export`: stored nights into one folder as PDF report,
// sample CSV, events CSV and EDF+, with manifest.json; the window's
// Export… runs the same batch.
class ExportCommand
{
public:
    static ToolCommand command();
    static int run(const QCommandLineParser &args);
};
