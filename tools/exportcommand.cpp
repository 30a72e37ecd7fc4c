/*
 * Defines the export subcommand, which selects stored nights and hands them to BatchExport. run
 * first checks that exactly one way of choosing nights is given and opens the record database. It
 * then builds the list of nights, either from a recorder's serial and date range or from the named
 * files. The batch runs without progress and without a way to cancel it. The database is closed on
 * each path after it is opened. Per-night failures are listed first, then the overall outcome
 * picks the message and the exit status.
 */
#include "exportcommand.h"

#include <QDate>

#include "batchexport.h"
#include "nightselection.h"
#include "recorddatabase.h"
#include "tooldatabase.h"
#include "toolio.h"

namespace {

// Validator for --formats: the text passes only when parseFormats yields at least one format.
bool isFormatList(const QString &text)
{
    return !BatchExport::parseFormats(text).isEmpty();
}

} // namespace

ToolCommand ExportCommand::command()
{
    ToolCommand c;
    c.name = QStringLiteral("export");
    c.synopsis = QStringLiteral("--data-dir DIR [--database URI] (--sn SN [--from DATE] [--to DATE] | FILE...) "
                                "--formats pdf,csv,events,edf -o FOLDER [--overwrite]");
    c.summary = QStringLiteral("export stored nights for a clinic, with a manifest of SHA-256 sums");
    c.description = QStringLiteral(
        "Writes each night in the chosen formats into FOLDER: the report as PDF, the samples as CSV, the\n"
        "events as CSV and the night as EDF+; manifest.json lists every file with its SHA-256, the source\n"
        "recording's SHA-256, the program version and the event rule. Nights are those of one recorder\n"
        "(dates as YYYY-MM-DD, by the day a night started) or the recording files named. Every file is\n"
        "written whole or not at all. A file already in FOLDER is replaced only with --overwrite; without\n"
        "it the command names them and writes nothing. Chart ranges and dates are those of a fresh\n"
        "installation: the window's settings are never read.");
    c.options = {
        ToolOption::required(QStringLiteral("data-dir"), QStringLiteral("DIR"), QStringLiteral("the data directory")),
        databaseOption(),
        ToolOption::optional(QStringLiteral("sn"), QStringLiteral("SN"), QStringLiteral("every night of this recorder")),
        ToolOption::optional(QStringLiteral("from"), QStringLiteral("DATE"), QStringLiteral("nights from this day on"), isIsoDate),
        ToolOption::optional(QStringLiteral("to"), QStringLiteral("DATE"), QStringLiteral("nights up to this day"), isIsoDate),
        ToolOption::required(QStringLiteral("formats"), QStringLiteral("LIST"),
                             QStringLiteral("comma-separated: pdf, csv, events, edf"), isFormatList),
        ToolOption::required(QStringLiteral("o"), QStringLiteral("FOLDER"), QStringLiteral("the folder to write into")),
        ToolOption::optional(QStringLiteral("overwrite"), QString(), QStringLiteral("replace files already in FOLDER")),
    };
    c.argumentName = QStringLiteral("FILE");
    c.argumentDescription = QStringLiteral("recording files inside the data directory (instead of --sn)");
    c.minArguments = 0;
    c.maxArguments = -1;
    c.exits = {{ExitOk, QStringLiteral("every night was written")},
               {ExitFailed, QStringLiteral("no database, no nights, files in the way, a night unreadable, or a file "
                                           "not written")}};
    // Makes main create a QGuiApplication on the offscreen platform, which painting the PDF pages
    // needs.
    c.paints = true;
    c.run = run;
    return c;
}

int ExportCommand::run(const QCommandLineParser &args)
{
    const QStringList files = args.positionalArguments();
    const bool bySerial = args.isSet(QStringLiteral("sn"));
    // True both when --sn and files are given together and when neither is, the two usage errors.
    if (bySerial == !files.isEmpty()) {
        err() << "name either --sn or recording files\n";
        return ExitUsage;
    }
    if (!openRecordDatabase(args.value(QStringLiteral("data-dir")), args.value(QStringLiteral("database"))))
        return ExitFailed;

    QVector<NightRef> nights;
    if (bySerial) {
        // An unset --from or --to yields an invalid QDate from the empty value, which ofRecorder
        // receives as it is.
        nights = NightSelection::ofRecorder(args.value(QStringLiteral("sn")),
                                            QDate::fromString(args.value(QStringLiteral("from")), Qt::ISODate),
                                            QDate::fromString(args.value(QStringLiteral("to")), Qt::ISODate));
    } else {
        for (const QString &file : files) {
            QString reason;
            // On failure ofFile leaves an empty optional and fills reason with the text printed
            // below.
            const std::optional<NightRef> night = NightSelection::ofFile(file, &reason);
            if (!night) {
                err() << reason << '\n';
                // The first file that names no stored night stops the command before any export
                // starts.
                RecordDatabase::instance().close();
                return ExitFailed;
            }
            nights.append(*night);
        }
    }
    if (nights.isEmpty()) {
        err() << "no stored night matches\n";
        RecordDatabase::instance().close();
        return ExitFailed;
    }

    BatchExport batch(nights, BatchExport::parseFormats(args.value(QStringLiteral("formats"))),
                      args.value(QStringLiteral("o")));
    batch.setOverwrite(args.isSet(QStringLiteral("overwrite")));
    // A cancellation flag that is never set, for a run that has no cancel button.
    const std::atomic<bool> never{false};
    const BatchExport::Outcome outcome = batch.run({}, never);
    RecordDatabase::instance().close();
    // Printed whatever the outcome, so the nights that failed are named even when the batch was
    // done.
    for (const BatchExport::Failure &f : batch.failures())
        err() << "night " << f.night.sn << '/' << f.night.checkTime << " not exported: " << f.reason << '\n';
    switch (outcome) {
    // Clash means files already in FOLDER without --overwrite; nothing was written, so no count is
    // printed.
    case BatchExport::Outcome::Clash:
        err() << "nothing written; " << batch.errorString() << " (--overwrite replaces them)\n";
        return ExitFailed;
    case BatchExport::Outcome::Failed:
    case BatchExport::Outcome::Cancelled:
        err() << "stopped: " << batch.errorString() << '\n';
        return ExitFailed;
    case BatchExport::Outcome::Done:
        break;
    }
    out() << batch.writtenFiles().size() << " files of " << nights.size() << " nights written to "
          << args.value(QStringLiteral("o")) << '\n';
    // A batch that finished but had per-night failures still exits with ExitFailed.
    return batch.failures().isEmpty() ? ExitOk : ExitFailed;
}
