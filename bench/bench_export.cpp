// Batch export of 100 ten-hour nights in every format, against the sum of
// the same nights exported one by one (parse once, then each writer) in the
// same run; and how long the GUI thread's event loop is held up meanwhile.
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QSharedPointer>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <cmath>

#include "batchexport.h"
#include "batchexportrunner.h"
#include "csvexport.h"
#include "edfexport.h"
#include "nightanalysis.h"
#include "nightselection.h"
#include "outputfile.h"
#include "oxidatacontroller.h"
#include "patientcontroller.h"
#include "recorddatabase.h"
#include "recordingstore.h"
#include "recordingwriter.h"
#include "reportinput.h"
#include "reportpdf.h"

namespace {

constexpr int nights = 100;
constexpr int interval = 4;  // the recorders' usual sampling
const QString sn = QStringLiteral("BENCH0001");
const QString branch = QStringLiteral("2B010000");

// Ten hours with a desaturation every few minutes and a short artefact each hour.
QByteArray tenHourNight(int night)
{
    // 10 hours at 4 s gives 9000 samples a night.
    const int n = 10 * 3600 / interval;
    QVector<RawSample> samples;
    samples.reserve(n);
    for (int i = 0; i < n; ++i) {
        // The phase repeats every 60 samples (240 s) and is shifted by the night's number, so no
        // two nights line up exactly.
        const int phase = (i + night) % 60;
        // sin(i/500) rounds to -1, 0 or 1, so the baseline wanders between 94 and 96.
        int spo2 = 95 + int(std::lround(std::sin(i / 500.0)));
        // Phases 40 to 43 subtract 2, 4, 6 and 8: a dip of up to 8 points over 16 s, then a return
        // to the baseline.
        if (phase >= 40 && phase < 44)
            spo2 -= 2 * (phase - 39);
        // The first 3 of every 900 samples, one in each 3600 s, get 0xFF as a 12-second artefact.
        if (i % 900 < 3)
            spo2 = 0xFF;
        // Pulse cycles through 58 to 69, one step every 40 samples; the third value cycles through
        // 0 to 63.
        samples.append({spo2, 58 + (i / 40) % 12, i % 64});
    }
    // Each night starts at the same clock time on the next day, so start times and file names are
    // unique.
    const QDateTime start(QDate(2025, 1, 1).addDays(night), QTime(22, 30), Qt::UTC);
    return RecordingWriter::newFormat().interval(interval).layout(1).start(start).samples(samples).bytes();
}

bool fill(const QString &dataDir)
{
    // The database stays open for both export runs and is closed at the end of main.
    if (!RecordDatabase::instance().openAt(dataDir))
        return false;
    QTemporaryDir staging;
    RecordingStore store(RecordDatabase::instance());
    for (int i = 0; i < nights; ++i) {
        const QString name = QDateTime(QDate(2025, 1, 1).addDays(i), QTime(22, 30)).toString(QStringLiteral("yyyyMMddhhmmss"));
        QFile file(QDir(staging.path()).filePath(name));
        // Any failed write or import stops the fill with false, and main exits with 1.
        if (!file.open(QIODevice::WriteOnly) || file.write(tenHourNight(i)) < 0)
            return false;
        file.close();
        if (!RecordingStore::isStored(store.importFile(sn, branch, file.fileName())))
            return false;
    }
    return true;
}

// One night the way the window writes single files: parsed once, then each
// writer into its own file.
bool exportOne(const NightRef &night, const QString &folder)
{
    // Shared because ReportInput holds the recording alongside the other writers.
    QSharedPointer<OxiDataController> recording(new OxiDataController);
    if (!recording->parseFile(night.path, night.branchCode))
        return false;
    const NightAnalysis analysis = NightAnalysis::analyse(*recording, true);
    PatientController patient;
    patient.load(night.sn, night.checkTime);
    // Names come from BatchExport::fileName, so single files and batch files are named alike.
    const auto target = [&](ExportFormat f) { return QDir(folder).filePath(BatchExport::fileName(night, f)); };
    ReportInput input;
    input.recording = recording;
    input.patient = patient.patient();
    input.sn = night.sn;
    input.checkTime = night.checkTime;
    input.branchCode = night.branchCode;
    const QByteArray events = analysis.eventsCsv();
    OutputFile eventsFile(target(ExportFormat::EventsCsv));
    EdfExport edf(*recording, analysis, true);
    edf.setIdentity(EdfIdentity::of(patient.patient(), night.branchCode, night.sn));
    // && stops at the first writer that fails, and the night then counts as failed.
    return ReportPdf::writeFile(input, target(ExportFormat::Pdf))
        && CsvExport(*recording, night.branchCode).writeTo(target(ExportFormat::SampleCsv))
        && eventsFile.write(events) == OutputFile::Written
        && edf.writeTo(target(ExportFormat::Edf));
}

} // namespace

int main(int argc, char *argv[])
{
    // Pages are painted without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QLoggingCategory::setFilterRules(QStringLiteral("nocturnix.*.debug=false"));

    QTemporaryDir data;
    if (!fill(data.path())) {
        out << "could not store the benchmark nights\n";
        return 1;
    }
    // The nights are read back from the store by recorder serial, as the batch receives them.
    const QVector<NightRef> refs = NightSelection::ofRecorder(sn);
    const QVector<ExportFormat> formats{ExportFormat::Pdf, ExportFormat::SampleCsv, ExportFormat::EventsCsv,
                                        ExportFormat::Edf};

    QTemporaryDir single;
    QElapsedTimer timer;
    timer.start();
    for (const NightRef &night : refs) {
        if (!exportOne(night, single.path())) {
            out << "single export failed for " << night.checkTime << '\n';
            return 1;
        }
    }
    // nsecsElapsed divided by 1e6 gives milliseconds.
    const double singles = timer.nsecsElapsed() / 1e6;

    // The batch on its own thread while this thread's event loop ticks every
    // 5 ms, as the window's would: the longest gap between ticks is the stall.
    QTemporaryDir batchDir;
    BatchExportRunner runner(std::make_unique<BatchExport>(refs, formats, batchDir.path()));
    QEventLoop loop;
    QElapsedTimer sinceTick;
    qint64 worstGap = 0;
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        // Each tick records the time since the previous tick; worstGap keeps the largest gap.
        worstGap = qMax(worstGap, sinceTick.restart());
    });
    int progressEvents = 0;
    QObject::connect(&runner, &BatchExportRunner::progress, [&progressEvents] { ++progressEvents; });
    // The loop ends only on finished; progress signals are counted along the way.
    QObject::connect(&runner, &BatchExportRunner::finished, &loop, &QEventLoop::quit);
    timer.restart();
    // Started just before the ticker, so the first gap is measured from the batch's start.
    sinceTick.start();
    ticker.start();
    runner.start();
    loop.exec();
    const double batch = timer.nsecsElapsed() / 1e6;
    // Any outcome other than Done fails the bench with exit code 1.
    if (runner.outcome() != BatchExport::Outcome::Done) {
        out << "batch export failed: " << runner.batch().errorString() << '\n';
        return 1;
    }
    // Closed before the temporary folders are removed as main returns.
    RecordDatabase::instance().close();

    // The ratio and stall limits are printed for comparison, not enforced: the exit code is 0
    // whatever they are.
    out << "Export of " << nights << " ten-hour nights at " << interval << " s (PDF, CSV, events, EDF+):\n"
        << "  one by one: " << singles << " ms; batch with manifest and SHA-256: " << batch << " ms; ratio "
        << batch / singles << " (at most 1.1)\n"
        << "  longest event-loop stall during the batch: " << worstGap << " ms (at most 50); "
        << progressEvents << " progress signals\n";
    return 0;
}
