/*
 * Writes a list of nights into one folder, each in every chosen format, followed by a manifest
 * with each written file's SHA-256. run() resets its per-run state and refuses if planned files
 * already exist, unless overwrite is allowed. It then creates the folder and hands each night to
 * exportNight. exportNight reads and analyses the recording once, then writes one file per format
 * through OutputFile. A night or file that cannot be produced is recorded in m_failures and the
 * batch goes on, but a disk failure or a cancel stops it. m_done counts files, manifest included,
 * against plannedFiles().size() for progress.
 */
#include "batchexport.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSharedPointer>

#include "branchcodes.h"
#include "csvexport.h"
#include "edfexport.h"
#include "filedigest.h"
#include "loghelper.h"
#include "nightanalysis.h"
#include "outputfile.h"
#include "oxidatacontroller.h"
#include "patientcontroller.h"
#include "patientinfo.h"
#include "reportinput.h"
#include "reportpdf.h"

namespace {

// These three results stop the whole batch in exportNight. Any other result that is not Written
// only records a failure for that one file.
bool isDiskFailure(OutputFile::Result result)
{
    return result == OutputFile::CannotCreate || result == OutputFile::NoSpace || result == OutputFile::WriteFailed;
}

void log(const QString &message)
{
    LogHelper::instance()->write(message);
}

} // namespace

BatchExport::BatchExport(const QVector<NightRef> &nights, const QVector<ExportFormat> &formats, const QString &folder,
                         const ExportReportSettings &settings)
    : m_nights(nights)
    , m_formats(formats)
    , m_folder(folder)
    , m_settings(settings)
{
    // The window's default patient may change while the batch runs on its
    // thread; the batch paints its own copy.
    if (settings.defaultPatient) {
        m_defaultPatient = std::make_unique<PatientInfo>();
        m_defaultPatient->copyFrom(*settings.defaultPatient);
        m_settings.defaultPatient = m_defaultPatient.get();
    }
}

BatchExport::~BatchExport() = default;

// These keys serve both parseFormats and the format field of manifest entries.
QString BatchExport::formatKey(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Pdf: return QStringLiteral("pdf");
    case ExportFormat::SampleCsv: return QStringLiteral("csv");
    case ExportFormat::EventsCsv: return QStringLiteral("events");
    case ExportFormat::Edf: return QStringLiteral("edf");
    }
    return QString();
}

QVector<ExportFormat> BatchExport::parseFormats(const QString &list)
{
    QVector<ExportFormat> formats;
    // "PDF, csv,pdf" gives [Pdf, SampleCsv], in order of first mention with duplicates dropped.
    // "pdf,xls" gives an empty list, and so do an empty string and ",,".
    for (const QString &word : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool known = false;
        for (ExportFormat f : {ExportFormat::Pdf, ExportFormat::SampleCsv, ExportFormat::EventsCsv, ExportFormat::Edf}) {
            if (formatKey(f) == word.trimmed().toLower()) {
                known = true;
                if (!formats.contains(f))
                    formats.append(f);
            }
        }
        if (!known)
            return {};
    }
    return formats;
}

QString BatchExport::fileName(const NightRef &night, ExportFormat format)
{
    // The serial number keeps nights of two recorders of one model apart.
    const QString stem = night.sn + QLatin1Char('_') + night.checkTime;
    switch (format) {
    case ExportFormat::Pdf: return stem + QStringLiteral(".pdf");
    case ExportFormat::SampleCsv: return stem + QStringLiteral(".csv");
    // The events file gets its own suffix so it cannot share a name with the samples file's
    // ".csv".
    case ExportFormat::EventsCsv: return stem + QStringLiteral("_events.csv");
    case ExportFormat::Edf: return stem + QStringLiteral(".edf");
    }
    return stem;
}

QString BatchExport::targetPath(const QString &name) const
{
    return QDir(m_folder).filePath(name);
}

QStringList BatchExport::plannedFiles() const
{
    // Nights in order, each with its formats in order. The count, manifest included, is the
    // progress total.
    QStringList files;
    for (const NightRef &night : m_nights) {
        for (ExportFormat f : m_formats)
            files << fileName(night, f);
    }
    files << QLatin1String(ExportManifest::fileName);
    return files;
}

QStringList BatchExport::existingFiles() const
{
    QStringList existing;
    // manifest.json is among the names checked, so a previous batch's manifest alone counts as a
    // clash.
    for (const QString &name : plannedFiles()) {
        if (QFileInfo::exists(targetPath(name)))
            existing << name;
    }
    return existing;
}

BatchExport::Outcome BatchExport::run(const Progress &progress, const std::atomic<bool> &cancel)
{
    // Reset so that the same batch can be run again.
    m_done = 0;
    m_written.clear();
    m_failures.clear();
    m_error.clear();
    m_manifest = ExportManifest();
    m_manifest.setCreated(QDateTime::currentDateTimeUtc());

    // Checked before the folder is made, so a Clash leaves nothing written.
    const QStringList clashes = existingFiles();
    if (!m_overwrite && !clashes.isEmpty()) {
        m_error = QStringLiteral("already in the folder: %1").arg(clashes.join(QStringLiteral(", ")));
        return Outcome::Clash;
    }
    if (!QDir().mkpath(m_folder)) {
        m_error = QStringLiteral("the folder %1 cannot be created").arg(m_folder);
        return Outcome::Failed;
    }
    Outcome outcome = Outcome::Done;
    for (const NightRef &night : qAsConst(m_nights)) {
        // Cancel is seen between nights here and between formats inside exportNight.
        if (cancel.load()) {
            outcome = Outcome::Cancelled;
            break;
        }
        if (exportNight(night, progress, cancel) == Step::Stop) {
            // Stop comes either from a cancel or from a file error already placed in m_error, and
            // the cancel flag tells the two apart.
            outcome = cancel.load() ? Outcome::Cancelled : Outcome::Failed;
            break;
        }
    }
    // A stopped batch still says what it finished; nothing at all needs no manifest.
    if (outcome == Outcome::Done || !m_written.isEmpty()) {
        if (progress)
            progress(m_done, plannedFiles().size(), QLatin1String(ExportManifest::fileName));
        // The manifest is marked complete only for Done. Its own failure turns only Done into
        // Failed; a stopped batch keeps its outcome.
        if (!writeManifest(outcome == Outcome::Done) && outcome == Outcome::Done)
            outcome = Outcome::Failed;
    }
    if (outcome == Outcome::Failed)
        log(QStringLiteral("[ERR] export to %1 stopped: %2").arg(m_folder, m_error));
    return outcome;
}

BatchExport::Step BatchExport::exportNight(const NightRef &night, const Progress &progress,
                                           const std::atomic<bool> &cancel)
{
    const int total = plannedFiles().size();
    // Counts every format of the skipped night as done, so progress still reaches the total, and
    // lets the batch go on to the next night.
    const auto skipNight = [this, &night](const QString &reason) {
        m_failures.append({night, reason});
        m_done += m_formats.size();
        log(QStringLiteral("[ERR] export of %1/%2: %3").arg(night.sn, night.checkTime, reason));
        return Step::Next;
    };

    // The source is hashed before parsing, so an unreadable file skips the night without any work.
    const std::optional<QByteArray> sourceDigest = FileDigest::sha256(night.path);
    if (!sourceDigest)
        return skipNight(QStringLiteral("the recording file cannot be read"));
    // Shared because the PDF input holds the same recording.
    QSharedPointer<OxiDataController> recording(new OxiDataController);
    if (!recording->parseFile(night.path, night.branchCode))
        return skipNight(recording->errorString());
    // hasSpo2 is false for pulse-only branch codes, and both the analysis and the EDF writer are
    // told.
    const bool hasSpo2 = !BranchCodes::isPulseOnly(night.branchCode);
    const NightAnalysis analysis = NightAnalysis::analyse(*recording, hasSpo2);
    PatientController patient;
    patient.load(night.sn, night.checkTime);

    // Gathers this night's written files; the night enters the manifest only if at least one file
    // was written.
    ExportManifest::Night entry{night.sn, night.checkTime, night.branchCode, *sourceDigest, {}};
    for (ExportFormat format : qAsConst(m_formats)) {
        if (cancel.load())
            break;
        const QString name = fileName(night, format);
        if (progress)
            progress(m_done, total, name);
        // Asked for at the start; a file that turned up since is not ours to replace.
        if (!m_overwrite && QFileInfo::exists(targetPath(name))) {
            // Counted as done and reported as a failure, but the batch is not stopped.
            m_failures.append({night, QStringLiteral("%1 appeared in the folder meanwhile").arg(name)});
            ++m_done;
            continue;
        }
        OutputFile file(targetPath(name));
        OutputFile::Result result = OutputFile::NotProduced;
        QString reason;
        switch (format) {
        case ExportFormat::Pdf: {
            ReportInput input;
            input.recording = recording;
            input.patient = patient.patient();
            input.defaultPatient = m_settings.defaultPatient;
            input.sn = night.sn;
            input.checkTime = night.checkTime;
            input.branchCode = night.branchCode;
            input.spo2YRange = m_settings.spo2YRange;
            input.prYRange = m_settings.prYRange;
            input.language = m_settings.language;
            input.clinicalPage = m_settings.clinicalPage;
            input.sourceSha256 = *sourceDigest;
            result = ReportPdf::writeFile(input, file);
            // The reason strings are used only when the result is neither Written nor a disk
            // failure.
            reason = QStringLiteral("the report could not be painted");
            break;
        }
        case ExportFormat::SampleCsv:
            result = CsvExport(*recording, night.branchCode).writeTo(file);
            reason = QStringLiteral("the recording has no usable sampling rate");
            break;
        case ExportFormat::EventsCsv: {
            const QByteArray csv = analysis.eventsCsv();
            result = file.write(csv);
            break;
        }
        case ExportFormat::Edf: {
            EdfExport edf(*recording, analysis, hasSpo2);
            edf.setIdentity(EdfIdentity::of(patient.patient(), night.branchCode, night.sn));
            // The EDF writer gets the cancel flag and can stop partway through its file.
            edf.setCancelFlag(&cancel);
            result = edf.writeTo(file);
            reason = edf.errorString();
            break;
        }
        }
        // Counted before the checks below, so failed files also advance progress.
        ++m_done;
        // A file finished as the cancel came stays, so it is listed like the others.
        if (cancel.load() && result != OutputFile::Written)
            break;
        if (isDiskFailure(result)) {
            m_error = QStringLiteral("%1: %2").arg(name, file.errorString());
            // run() turns this into Failed, or into Cancelled if the flag is set by then.
            return Step::Stop;
        }
        if (result != OutputFile::Written) {
            m_failures.append({night, QStringLiteral("%1: %2").arg(name, reason)});
            continue;
        }
        // The digest of what lies on disk, read back: the manifest vouches for the file, not for our buffers.
        const std::optional<QByteArray> digest = FileDigest::sha256(file.path());
        if (!digest) {
            m_error = QStringLiteral("%1 cannot be read back").arg(name);
            return Step::Stop;
        }
        entry.files.append({name, formatKey(format), *digest});
        m_written << name;
    }
    if (!entry.files.isEmpty())
        m_manifest.addNight(entry);
    // A cancel that comes during the last format still stops the batch, so run reports Cancelled.
    return cancel.load() ? Step::Stop : Step::Next;
}

bool BatchExport::writeManifest(bool complete)
{
    // Written through OutputFile like every other file. Once written, it counts in m_done and
    // appears in writtenFiles, even for a cancelled batch.
    m_manifest.setComplete(complete);
    const QByteArray json = m_manifest.toJson();
    const QString name = QLatin1String(ExportManifest::fileName);
    OutputFile file(targetPath(name));
    if (file.write(json) != OutputFile::Written) {
        m_error = QStringLiteral("%1: %2").arg(name, file.errorString());
        return false;
    }
    ++m_done;
    m_written << name;
    return true;
}
