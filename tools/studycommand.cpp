/*
 * Implements study. run checks that at least one output was named, opens the record database,
 * selects the recorder's nights between the two dates and loads each one. It closes the database
 * before computing. NightStudy::compute pools the loaded nights, and the result is written as CSV,
 * as PDF or as both, CSV first. Nights that fail to load are reported and left out, and fewer than
 * two remaining ends the run with ExitFailed.
 */
#include "studycommand.h"

#include <QDate>

#include "branchcodes.h"
#include "nightselection.h"
#include "nightstudy.h"
#include "outputfile.h"
#include "recorddatabase.h"
#include "studypdf.h"
#include "tooldatabase.h"
#include "toolio.h"

ToolCommand StudyCommand::command()
{
    ToolCommand c;
    c.name = QStringLiteral("study");
    c.synopsis = QStringLiteral("--data-dir DIR [--database URI] --sn SN --from DATE --to DATE (-o study.pdf | --csv study.csv)");
    c.summary = QStringLiteral("compare the nights of one recorder over a span of dates");
    c.description = QStringLiteral(
        "Puts every night of the recorder that started from --from to --to (YYYY-MM-DD) side by side:\n"
        "duration, valid time, mean and lowest SpO2, time below 90 %, longest run at or below 88 %,\n"
        "ODI 3 % and 4 %, desaturation burden and mean pulse rate per night, pooled over all nights\n"
        "(weighted by valid time) and their spread. A study needs at least two nights.");
    c.options = {
        ToolOption::required(QStringLiteral("data-dir"), QStringLiteral("DIR"), QStringLiteral("the data directory")),
        databaseOption(),
        ToolOption::required(QStringLiteral("sn"), QStringLiteral("SN"), QStringLiteral("the recorder")),
        ToolOption::required(QStringLiteral("from"), QStringLiteral("DATE"), QStringLiteral("the first day"), isIsoDate),
        ToolOption::required(QStringLiteral("to"), QStringLiteral("DATE"), QStringLiteral("the last day"), isIsoDate),
        ToolOption::optional(QStringLiteral("o"), QStringLiteral("study.pdf"), QStringLiteral("the PDF to write")),
        ToolOption::optional(QStringLiteral("csv"), QStringLiteral("study.csv"), QStringLiteral("the CSV to write")),
    };
    c.exits = {{ExitOk, QStringLiteral("the study was written")},
               {ExitFailed, QStringLiteral("no database, fewer than two readable nights, or a file not written")}};
    c.paints = true;
    c.run = run;
    return c;
}

int StudyCommand::run(const QCommandLineParser &args)
{
    const QString pdfPath = args.value(QStringLiteral("o"));
    const QString csvPath = args.value(QStringLiteral("csv"));
    // With neither output named, this ExitUsage reaches the shell as ExitFailed, because
    // ToolCommand::exec maps every ExitUsage returned by a run to ExitFailed.
    if (pdfPath.isEmpty() && csvPath.isEmpty()) {
        err() << "name the PDF (-o) or the CSV (--csv) to write\n";
        return ExitUsage;
    }
    if (!openRecordDatabase(args.value(QStringLiteral("data-dir")), args.value(QStringLiteral("database"))))
        return ExitFailed;
    const QString sn = args.value(QStringLiteral("sn"));
    // Both dates already passed isIsoDate during the argument checks, so these parse to valid
    // dates.
    const QDate from = QDate::fromString(args.value(QStringLiteral("from")), Qt::ISODate);
    const QDate to = QDate::fromString(args.value(QStringLiteral("to")), Qt::ISODate);
    const QVector<NightRef> refs = NightSelection::ofRecorder(sn, from, to);
    QVector<StudyNight> nights;
    for (const NightRef &ref : refs) {
        QString reason;
        // reason, passed to load, is what gets printed for a night that is left out.
        if (const std::optional<StudyNight> night = StudyNight::load(ref, &reason))
            nights.append(*night);
        else
            err() << "night left out: " << reason << '\n';
    }
    // Taken from the first selected night, even one that was left out, and empty when none was
    // selected. It is used only to pick the model name for the PDF subtitle.
    const QString branch = refs.isEmpty() ? QString() : refs.constFirst().branchCode;
    // Closed before the night count is checked, so every exit after this point leaves the database
    // closed.
    RecordDatabase::instance().close();
    if (nights.size() < 2) {
        err() << "a study needs at least two nights; " << sn << " has " << nights.size() << " from "
              << from.toString(Qt::ISODate) << " to " << to.toString(Qt::ISODate) << '\n';
        return ExitFailed;
    }

    const NightStudy study = NightStudy::compute(nights);
    if (!csvPath.isEmpty()) {
        const QByteArray csv = study.csv();
        OutputFile file(csvPath);
        if (file.write(csv) != OutputFile::Written) {
            err() << "cannot write " << csvPath << ": " << file.errorString() << '\n';
            return ExitFailed;
        }
    }
    if (!pdfPath.isEmpty()) {
        const QString model = BranchCodes::modelName(branch);
        // If modelName returns an empty string, the subtitle starts with a space, which trimmed()
        // removes: an empty model and SN 1234 give "1234, FROM – TO".
        const QString subtitle = QStringLiteral("%1 %2, %3 – %4")
                                     .arg(model, sn, from.toString(Qt::ISODate), to.toString(Qt::ISODate));
        QString error;
        if (!StudyPdf(study, subtitle.trimmed()).writeFile(pdfPath, &error)) {
            err() << "cannot write " << pdfPath << ": " << error << '\n';
            return ExitFailed;
        }
    }
    return ExitOk;
}
