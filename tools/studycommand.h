#pragma once

#include "toolcommand.h"

// `nocturnix-tool study`: the nights of one recorder over a span of dates
// side by side, pooled and spread, as PDF or CSV.
class StudyCommand
{
public:
    static ToolCommand command();
    static int run(const QCommandLineParser &args);
};
