/*
 * Defines the csv subcommand. command() fills a ToolCommand with a required --branch and -o, one
 * FILE argument and two exit statuses, and points run at CsvCommand::run. run parses the recording
 * into an OxiDataController with the upper-cased branch code, then has CsvExport write it to the
 * output path.
 */
#include "csvcommand.h"

#include "csvexport.h"
#include "oxidatacontroller.h"
#include "toolio.h"

ToolCommand CsvCommand::command()
{
    ToolCommand c;
    c.name = QStringLiteral("csv");
    c.synopsis = QStringLiteral("FILE --branch CODE -o OUT.csv");
    c.summary = QStringLiteral("write every sample of one recording as CSV");
    c.description = QStringLiteral("Writes every sample of one recording as CSV, as the window's export does.");
    c.options = {
        ToolOption::required(QStringLiteral("branch"), QStringLiteral("CODE"),
                             QStringLiteral("the recorder's branch code"), isBranchCode),
        ToolOption::required(QStringLiteral("o"), QStringLiteral("OUT.csv"), QStringLiteral("the file to write")),
    };
    c.argumentName = QStringLiteral("FILE");
    c.argumentDescription = QStringLiteral("the recording file");
    c.minArguments = c.maxArguments = 1;
    c.exits = {{ExitOk, QStringLiteral("the CSV file was written")},
               {ExitFailed, QStringLiteral("the recording is unreadable or the CSV file cannot be written")}};
    c.run = run;
    return c;
}

int CsvCommand::run(const QCommandLineParser &args)
{
    const QString recording = args.positionalArguments().constFirst();
    // Upper-casing means a code given in lower case reaches parsing and export in upper case.
    const QString branch = args.value(QStringLiteral("branch")).toUpper();
    const QString output = args.value(QStringLiteral("o"));
    OxiDataController night;
    if (!parseRecording(night, recording, branch))
        return ExitFailed;
    QString error;
    if (!CsvExport(night, branch).writeTo(output, &error)) {
        // The exporter's own error text follows the output path on the error stream.
        err() << "cannot write " << output << ": " << error << '\n';
        return ExitFailed;
    }
    return ExitOk;
}
