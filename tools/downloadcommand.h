#pragma once

#include "toolcommand.h"

// `nocturnix-tool download --data-dir DIR`: the window's Download button,
// headless, through the same controller. Progress and the end message on
// standard output, store problems on standard error; each end of the
// download has an exit status of its own.
class DownloadCommand
{
public:
    static ToolCommand command();
    static int run(const QCommandLineParser &args);

    // The exit status for a download's end code.
    static int exitStatus(int endCode, bool recorderLocked);
};
