#pragma once

#include "toolcommand.h"

// `nocturnix-tool pdf FILE --branch CODE [--sn SN --data-dir DIR] -o OUT.pdf`:
// the report pages of one recording as the window saves them. With a data
// directory the recording's own patient is used; the window's settings are
// not read, so the same night gives the same report on every computer.
class PdfCommand
{
public:
    static ToolCommand command();
    static int run(const QCommandLineParser &args);
};
