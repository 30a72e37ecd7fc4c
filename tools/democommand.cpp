/*
 * Defines the demo subcommand: its help text, its options, its exit statuses, and a run function
 * that fills a data directory through DemoGenerator. run picks the day of the last night, shifts
 * the generator's nights by the days until that day, and generates into the directory with the
 * default or the named storage location. It then closes the record database and reports. A
 * generator error ends the run before any recorder is reported; otherwise each recorder gets one
 * summary line, and its failures go to standard error.
 */
#include "democommand.h"

#include <QDate>

#include "demogenerator.h"
#include "recorddatabase.h"
#include "storagelocation.h"
#include "tooldatabase.h"
#include "toolio.h"

namespace {

// Strict ISO format only: "yyyy-MM-dd" text parses, and anything else gives an invalid QDate.
QDate endDate(const QString &text)
{
    return QDate::fromString(text, Qt::ISODate);
}

} // namespace

ToolCommand DemoCommand::command()
{
    ToolCommand c;
    c.name = QStringLiteral("demo");
    c.synopsis = QStringLiteral("--data-dir DIR [--database URI] [--end yyyy-MM-dd]");
    c.summary = QStringLiteral("write a data directory with three demo recorders");
    c.description = QStringLiteral("Writes a data directory with three demo recorders and a few months of synthetic\n"
                                   "nights, the last one on the given day. A second run finds every night stored.");
    c.options = {
        ToolOption::required(QStringLiteral("data-dir"), QStringLiteral("DIR"),
                             QStringLiteral("the data directory; created with its database when missing")),
        ToolOption::optional(QStringLiteral("end"), QStringLiteral("yyyy-MM-dd"),
                             QStringLiteral("the day of the last night (today)"), isIsoDate),
        databaseOption(),
    };
    c.exits = {{ExitOk, QStringLiteral("every demo night is stored")},
               {ExitFailed, QStringLiteral("the data directory or a night could not be written")}};
    c.run = run;
    return c;
}

int DemoCommand::run(const QCommandLineParser &args)
{
    const QString dataDir = args.value(QStringLiteral("data-dir"));
    DemoGenerator demo;
    // Without --end the nights lead up to today, as the help says.
    const QDate end = args.isSet(QStringLiteral("end")) ? endDate(args.value(QStringLiteral("end")))
                                                        : QDate::currentDate();
    // Moves the whole generated series by the days from the generator's own reference day to end,
    // so that the last night falls on end.
    demo.shiftDays(DemoGenerator::daysUntil(end));
    const QString database = args.value(QStringLiteral("database"));
    // An empty --database means the default StorageLocation; otherwise the URI is parsed. ok is
    // kept and decides the exit status only after the report is printed.
    const bool ok =
        demo.generate(dataDir, database.isEmpty() ? StorageLocation() : StorageLocation::fromUri(database));
    // Closed before anything is reported, whatever the outcome, so the database is not left open
    // when run returns.
    RecordDatabase::instance().close();
    // A generator-wide error is printed alone: no recorder outcomes follow it, and the status is
    // ExitFailed even if ok is true.
    if (!demo.error().isEmpty()) {
        err() << demo.error() << '\n';
        return ExitFailed;
    }
    for (const DemoGenerator::RecorderOutcome &r : demo.outcomes()) {
        // Skipped nights are counted apart from stored ones, so a second run shows them as skipped
        // rather than as failures.
        out() << r.sn << " (" << r.modelName << "): " << r.stored << " nights stored, " << r.skipped
              << " skipped (stored before or deleted)\n";
        for (const QString &failure : r.failures)
            err() << r.sn << ": " << failure << '\n';
    }
    return ok ? ExitOk : ExitFailed;
}
