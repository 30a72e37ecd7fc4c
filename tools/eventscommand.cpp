/*
 * Defines the events subcommand. It parses one recording with the given branch code, runs the
 * night analysis on it, and writes the analysis's events CSV either to standard output or to the
 * file named by -o. A parse failure or a failed write gives ExitFailed; otherwise the status is
 * ExitOk.
 */
#include "eventscommand.h"

#include "nightanalysis.h"
#include "oxidatacontroller.h"
#include "outputfile.h"
#include "toolio.h"

ToolCommand EventsCommand::command()
{
    ToolCommand c;
    c.name = QStringLiteral("events");
    c.synopsis = QStringLiteral("FILE --branch CODE [-o OUT.csv]");
    c.summary = QStringLiteral("list every desaturation of one recording as CSV");
    c.description = QStringLiteral("Lists every 3- and 4-point desaturation the detector counts in one recording, "
                                   "one CSV row per event, as the window's events table exports them. Without -o "
                                   "the CSV goes to standard output.");
    c.options = {
        ToolOption::required(QStringLiteral("branch"), QStringLiteral("CODE"),
                             QStringLiteral("the recorder's branch code"), isBranchCode),
        ToolOption::optional(QStringLiteral("o"), QStringLiteral("OUT.csv"), QStringLiteral("the file to write")),
    };
    c.argumentName = QStringLiteral("FILE");
    c.argumentDescription = QStringLiteral("the recording file");
    c.minArguments = c.maxArguments = 1;
    c.exits = {{ExitOk, QStringLiteral("the events were written")},
               {ExitFailed, QStringLiteral("the recording is unreadable or the CSV file cannot be written")}};
    c.run = run;
    return c;
}

int EventsCommand::run(const QCommandLineParser &args)
{
    // Upper-cased, so "ab" and "AB" select the same decoding.
    const QString branch = args.value(QStringLiteral("branch")).toUpper();
    OxiDataController night;
    // minArguments and maxArguments of 1 make exactly one positional argument present here.
    if (!parseRecording(night, args.positionalArguments().constFirst(), branch))
        return ExitFailed;
    const QByteArray csv = analyseRecording(night).eventsCsv();
    if (!args.isSet(QStringLiteral("o"))) {
        // The CSV bytes are taken as UTF-8 text for the text stream, then flushed before
        // returning.
        out() << QString::fromUtf8(csv);
        out().flush();
        return ExitOk;
    }
    OutputFile file(args.value(QStringLiteral("o")));
    // Any write result other than Written counts as a failure, with the file's own error string.
    if (file.write(csv) != OutputFile::Written) {
        err() << "cannot write " << file.path() << ": " << file.errorString() << '\n';
        return ExitFailed;
    }
    return ExitOk;
}
