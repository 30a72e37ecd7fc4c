/*
 * Defines the metrics subcommand. It parses one recording with a required branch code, runs the
 * night analysis on it, and prints the analysis's metrics JSON on standard output. There is no
 * output-file option, and a parse failure is the only path to ExitFailed.
 */
#include "metricscommand.h"

#include "nightanalysis.h"
#include "oxidatacontroller.h"
#include "toolio.h"

ToolCommand MetricsCommand::command()
{
    ToolCommand c;
    c.name = QStringLiteral("metrics");
    c.synopsis = QStringLiteral("FILE --branch CODE");
    c.summary = QStringLiteral("print the clinical figures of one recording as JSON");
    c.description = QStringLiteral("Prints the clinical figures of one recording (valid time, SpO2 statistics, time "
                                   "below the thresholds, ODI, desaturation burden, pulse) as one JSON object. "
                                   "A figure without a defined value is null.");
    c.options = {
        ToolOption::required(QStringLiteral("branch"), QStringLiteral("CODE"),
                             QStringLiteral("the recorder's branch code"), isBranchCode),
    };
    c.argumentName = QStringLiteral("FILE");
    c.argumentDescription = QStringLiteral("the recording file");
    c.minArguments = c.maxArguments = 1;
    c.exits = {{ExitOk, QStringLiteral("the figures were printed")},
               {ExitFailed, QStringLiteral("the recording is unreadable")}};
    c.run = run;
    return c;
}

int MetricsCommand::run(const QCommandLineParser &args)
{
    OxiDataController night;
    // Exactly one positional argument is present, since minArguments and maxArguments are both 1;
    // the branch code is upper-cased.
    if (!parseRecording(night, args.positionalArguments().constFirst(), args.value(QStringLiteral("branch")).toUpper()))
        return ExitFailed;
    out() << QString::fromUtf8(analyseRecording(night).metricsJson());
    // Flushed so that the JSON is complete on standard output before the exit status is returned.
    out().flush();
    return ExitOk;
}
