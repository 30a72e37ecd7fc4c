#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>

#include "exportmanifest.h"
#include "nightselection.h"

class PatientInfo;

// What a batch writes for each night.
enum class ExportFormat { Pdf, SampleCsv, EventsCsv, Edf };

// The report's display settings: the window hands over its own, the
// command-line tool those of a fresh installation.
struct ExportReportSettings
{
    int spo2YRange = 4;
    int prYRange = 2;
    int language = 0;
    bool clinicalPage = false;
    const PatientInfo *defaultPatient = nullptr;  // copied when the batch is made
};

// Several nights into one folder, each in the chosen formats, with
// manifest.json naming every file, its SHA-256 and its source. Every file
// is written whole or not at all; a file already in the folder is never
// replaced unless the caller, having asked, allows it. run() does the work
// on the thread that calls it; BatchExportRunner puts it on a thread of its own.
class BatchExport
{
public:
    enum class Outcome {
        Done,       // every night written (those that could not be read are in failures())
        Clash,      // files of the batch exist and may not be replaced: nothing written
        Cancelled,  // stopped; what was finished stays, whole, and the manifest lists it
        Failed,     // the folder could not take a file (full, not writable): stopped there
    };
    struct Failure
    {
        NightRef night;
        QString reason;
    };
    // Files done so far, files in all, and the name being written.
    using Progress = std::function<void(int done, int total, const QString &file)>;

    BatchExport(const QVector<NightRef> &nights, const QVector<ExportFormat> &formats, const QString &folder,
                const ExportReportSettings &settings = {});
    ~BatchExport();

    // "pdf,csv,events,edf" as the tool takes it; empty when a name is unknown.
    static QVector<ExportFormat> parseFormats(const QString &list);
    static QString formatKey(ExportFormat format);
    // The name a night's file gets in the folder.
    static QString fileName(const NightRef &night, ExportFormat format);

    // Every file the batch would write, manifest.json last.
    QStringList plannedFiles() const;
    // Those of them already in the folder.
    QStringList existingFiles() const;
    void setOverwrite(bool allowed) { m_overwrite = allowed; }

    Outcome run(const Progress &progress, const std::atomic<bool> &cancel);

    QStringList writtenFiles() const { return m_written; }
    QVector<Failure> failures() const { return m_failures; }
    // Why the batch stopped, for Failed and Clash; empty otherwise.
    QString errorString() const { return m_error; }

private:
    enum class Step { Next, Stop };
    Step exportNight(const NightRef &night, const Progress &progress, const std::atomic<bool> &cancel);
    bool writeManifest(bool complete);
    QString targetPath(const QString &name) const;

    QVector<NightRef> m_nights;
    QVector<ExportFormat> m_formats;
    QString m_folder;
    ExportReportSettings m_settings;
    std::unique_ptr<PatientInfo> m_defaultPatient;
    bool m_overwrite = false;

    int m_done = 0;
    QStringList m_written;
    QVector<Failure> m_failures;
    QString m_error;
    ExportManifest m_manifest;
};
