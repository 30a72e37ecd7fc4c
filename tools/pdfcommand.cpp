/*
 * Defines the pdf subcommand, which writes the report of one recording as a PDF. run checks the
 * option combination and, with a data directory, opens its record database. When that database is
 * a server, run swaps the file path for the server's cached copy, then parses the recording. With
 * a data directory the report input is built from the open recording and the patient stored for
 * the night; without one, only the recording, the serial and the file name go in. Branch code,
 * clinical page and the source file's SHA-256 are set last, and then ReportPdf writes the file.
 */
#include "pdfcommand.h"

#include <QDir>
#include <QFileInfo>
#include <QSharedPointer>

#include "filedigest.h"
#include "oxidatacontroller.h"
#include "patientcontroller.h"
#include "recorddatabase.h"
#include "reportinput.h"
#include "reportpdf.h"
#include "tooldatabase.h"
#include "toolio.h"

ToolCommand PdfCommand::command()
{
    ToolCommand c;
    c.name = QStringLiteral("pdf");
    c.synopsis = QStringLiteral("FILE --branch CODE [--sn SN --data-dir DIR [--database URI]] [--clinical-page] -o OUT.pdf");
    c.summary = QStringLiteral("write the report of one recording as PDF");
    c.description =
        QStringLiteral("Writes the oxygen report of one recording as an A4 PDF. With --data-dir the patient\n"
                       "stored for the night goes into the report; with --database as well, the night is\n"
                       "read from the clinic server (FILE named DIR/SN/yyyyMMddhhmmss, or its check time\n"
                       "with --sn) and kept in DIR as a cache. Chart ranges and dates are those of a\n"
                       "fresh installation: the window's settings are never read.");
    c.options = {
        ToolOption::required(QStringLiteral("branch"), QStringLiteral("CODE"),
                             QStringLiteral("the recorder's branch code"), isBranchCode),
        ToolOption::optional(
            QStringLiteral("sn"), QStringLiteral("SN"),
            QStringLiteral("the recorder's serial number (with --data-dir: the name of the file's folder)")),
        ToolOption::optional(QStringLiteral("data-dir"), QStringLiteral("DIR"),
                             QStringLiteral("the data directory holding the night")),
        databaseOption(),
        ToolOption::optional(QStringLiteral("clinical-page"), QString(),
                             QStringLiteral("add the page with the night's clinical figures")),
        ToolOption::required(QStringLiteral("o"), QStringLiteral("OUT.pdf"), QStringLiteral("the file to write")),
    };
    c.argumentName = QStringLiteral("FILE");
    c.argumentDescription = QStringLiteral("the recording file");
    c.minArguments = c.maxArguments = 1;
    c.exits = {{ExitOk, QStringLiteral("the PDF was written")},
               {ExitFailed, QStringLiteral("the recording or database is unreadable, or the PDF cannot be written")}};
    c.paints = true;
    c.run = run;
    return c;
}

int PdfCommand::run(const QCommandLineParser &args)
{
    const QString branch = args.value(QStringLiteral("branch")).toUpper();
    const QString sn = args.value(QStringLiteral("sn"));
    const QString dataDir = args.value(QStringLiteral("data-dir"));
    const QString output = args.value(QStringLiteral("o"));
    const QString database = args.value(QStringLiteral("database"));
    // A server database needs a local directory to cache its files, so --database without
    // --data-dir is refused before any file is touched.
    if (!database.isEmpty() && dataDir.isEmpty()) {
        err() << "--database needs --data-dir, the directory that caches the server's files\n";
        return ExitFailed;
    }
    QString recording = args.positionalArguments().constFirst();
    const QFileInfo file(recording);
    // In a data directory a recording lives at <sn>/<check time>.
    const QString nightSn = sn.isEmpty() ? file.absoluteDir().dirName() : sn;
    if (!dataDir.isEmpty()) {
        if (!openRecordDatabase(dataDir, database))
            return ExitFailed;
        RecordDatabase &db = RecordDatabase::instance();
        // Only a server database replaces the path; with a local one, FILE is read as given.
        if (db.isServer()) {
            // Looked up by serial and file name, the file name being the night's check time.
            const std::optional<QString> cached = db.recordingFile(nightSn, file.fileName());
            if (!cached) {
                err() << "the server has no recording " << nightSn << '/' << file.fileName() << '\n';
                db.close();
                return ExitFailed;
            }
            // From here on, parsing and the SHA-256 below both use the cached copy, not the path
            // given.
            recording = *cached;
        }
    }
    QSharedPointer<OxiDataController> night(new OxiDataController);
    if (!parseRecording(*night, recording, branch))
        return ExitFailed;

    ReportInput input;
    PatientController patient;
    if (!dataDir.isEmpty()) {
        // The patient is loaded for the same serial and check time that named the night.
        patient.load(nightSn, file.fileName());
        input = ReportInput::fromOpenRecording(night, &patient);
    } else {
        input.recording = night;
        input.sn = sn;
        // Without a data directory there is no patient, and --sn may be empty.
        input.checkTime = file.fileName();
    }
    input.branchCode = branch;
    input.clinicalPage = args.isSet(QStringLiteral("clinical-page"));
    // When the digest cannot be computed, an empty QByteArray goes into the report.
    input.sourceSha256 = FileDigest::sha256(recording).value_or(QByteArray());

    QString error;
    const bool written = ReportPdf::writeFile(input, output, &error);
    // Closed whether or not the PDF was written.
    RecordDatabase::instance().close();
    if (!written) {
        err() << "cannot write " << output << ": " << error << '\n';
        return ExitFailed;
    }
    return ExitOk;
}
