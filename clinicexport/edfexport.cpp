/*
 * Writes one night as an EDF+ file with EDFlib. The signals are SpO2 when present, plus pulse and
 * motion, each one sample per record; desaturation events and, with SpO2, artefact spans go in as
 * annotations. writeTo(OutputFile) has writeEdf build the file in a temporary folder and then
 * streams it through OutputFile in chunks. writeEdf checks the samples and interval, sizes the
 * annotation signals, sets the header under a process-wide lock and writes one data record per
 * point. Any failure leaves its reason in m_error, which writeTo(path) reports in preference to
 * OutputFile's message.
 */
#include "edfexport.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryDir>
#include <QVector>

#include <edflib.h>

#include "branchcodes.h"
#include "nightanalysis.h"
#include "oxidatacontroller.h"
#include "patientinfo.h"

namespace {

// EDFlib keeps its open files in one process-wide table without a lock.
QMutex edflibLock;

// EDF+ cannot describe longer data records; such a file would be refused
// by every reader.
constexpr int maxRecordSeconds = 60;
// EDFlib counts onsets and durations in units of 100 microseconds.
constexpr qint64 annotationUnitsPerSecond = 10000;
// EDFlib counts the data-record duration in units of 10 microseconds.
constexpr int recordUnitsPerSecond = 100000;

// One EDF signal: its header texts, its digital range, and the function that reads its value from
// a sample.
struct Signal
{
    const char *label;
    const char *dimension;
    int digitalMin;
    int digitalMax;
    const char *prefilter;
    int (*value)(const OxiPoint &);
};

int spo2Value(const OxiPoint &p)
{
    // Invalid readings become noValue, the digital minimum that the SpO2 and pulse signals reserve
    // for it.
    return NightAnalysis::isValidSpo2(p.spo2) ? int(p.spo2) : EdfExport::noValue;
}

int pulseValue(const OxiPoint &p)
{
    return NightAnalysis::isValidPulse(p.pulse) ? int(p.pulse) : EdfExport::noValue;
}

int motionValue(const OxiPoint &p)
{
    return p.motion;
}

const char *noValueText = "digital minimum -1 = no value";

// Closes the EDFlib file on every way out; a file left open would keep
// its slot in the library's table for good.
class EdfHandle
{
public:
    explicit EdfHandle(int handle) : m_handle(handle) {}
    ~EdfHandle() { close(); }
    int get() const { return m_handle; }
    bool close()
    {
        // A negative handle is either closed already or was never opened, so close() can safely
        // run twice.
        if (m_handle < 0)
            return true;
        const bool ok = edfclose_file(m_handle) == 0;
        // The handle is reset even on failure, so the destructor does not close it a second time.
        m_handle = -1;
        return ok;
    }

private:
    int m_handle;
};

} // namespace

EdfIdentity EdfIdentity::of(const PatientInfo *patient, const QString &branchCode, const QString &sn)
{
    EdfIdentity id;
    id.model = BranchCodes::modelName(branchCode);
    id.sn = sn;
    // Without a patient only the model and serial number are filled in; the other fields keep
    // their defaults.
    if (!patient || patient->isEmpty())
        return id;
    id.patientCode = patient->userId();
    id.patientName = patient->name();
    id.sex = patient->sex();
    id.birthday = patient->birthday();
    id.physician = patient->physician();
    return id;
}

EdfExport::EdfExport(const OxiDataController &night, const NightAnalysis &analysis, bool hasSpo2)
    : m_night(night)
    , m_analysis(analysis)
    , m_hasSpo2(hasSpo2)
{
}

QByteArray EdfExport::headerWord(const QString &text)
{
    // Accents fall away rather than the whole letter: "Müller" stays readable.
    const QString plain = text.normalized(QString::NormalizationForm_KD).simplified();
    QByteArray word;
    for (const QChar c : plain) {
        // Spaces become underscores. simplified() has already merged runs of spaces, so "a  b"
        // becomes "a_b".
        if (c == QLatin1Char(' '))
            word += '_';
        else if (c.unicode() > 32 && c.unicode() < 127)
            word += char(c.unicode());
    }
    // A text with no printable ASCII left becomes "X", so no header field is empty.
    return word.isEmpty() ? QByteArray("X") : word;
}

QString EdfExport::eventText(const DesaturationEvent &event)
{
    return QStringLiteral("SpO2 drop %1%, nadir %2").arg(event.drop).arg(event.nadir);
}

OutputFile::Result EdfExport::writeTo(OutputFile &file) const
{
    m_error.clear();
    // EDFlib writes only to a path of its own choosing; the finished file is
    // then copied through the checked writer, so that a full disk or a
    // cancel never leaves a file under the target's name.
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        m_error = QStringLiteral("no temporary folder for the EDF file: %1").arg(scratch.errorString());
        // Failures before the copy still go through file.write, so the caller always gets its
        // Result from OutputFile while m_error holds the reason.
        return file.write([](QIODevice *) { return false; });
    }
    const QString staged = scratch.filePath(QStringLiteral("night.edf"));
    if (!writeEdf(staged))
        return file.write([](QIODevice *) { return false; });
    return file.write([this, &staged](QIODevice *device) {
        QFile in(staged);
        if (!in.open(QIODevice::ReadOnly)) {
            m_error = QStringLiteral("the EDF file vanished before it was copied: %1").arg(in.errorString());
            return false;
        }
        QByteArray chunk;
        // Copies 64 KiB at a time. A cancel or a short write between chunks makes the copy fail.
        while (!(chunk = in.read(1 << 16)).isEmpty()) {
            if (isCancelled() || device->write(chunk) != chunk.size())
                return false;
        }
        // A read error also ends the loop with an empty chunk, so the file's error state decides
        // success.
        return in.error() == QFileDevice::NoError;
    });
}

bool EdfExport::writeTo(const QString &path, QString *error) const
{
    OutputFile file(path);
    if (writeTo(file) == OutputFile::Written)
        return true;
    if (error)
        *error = m_error.isEmpty() ? file.errorString() : m_error;
    return false;
}

bool EdfExport::writeEdf(const QString &path) const
{
    const QVector<OxiPoint> &points = m_night.points;
    const int interval = m_analysis.interval;
    if (points.isEmpty()) {
        m_error = QStringLiteral("the recording has no samples");
        return false;
    }
    // Each sample becomes one data record lasting interval seconds, which must be 1 to 60.
    if (interval < 1 || interval > maxRecordSeconds) {
        m_error = QStringLiteral("a sampling interval of %1 s cannot be a data record").arg(interval);
        return false;
    }

    QVector<Signal> signalList;
    if (m_hasSpo2)
        signalList.append({"SpO2", "%", noValue, 100, noValueText, spo2Value});
    signalList.append({"Pulse", "bpm", noValue, 250, noValueText, pulseValue});
    // Motion has no noValue and no prefilter text, and its range starts at 0.
    signalList.append({"Motion", "", 0, 255, "", motionValue});

    struct Annotation
    {
        qint64 onset;
        qint64 duration;
        QByteArray text;
    };
    QVector<Annotation> annotations;
    for (const DesaturationEvent &e : m_analysis.events)
        annotations.append({m_analysis.seconds(0, e.startIndex), m_analysis.seconds(e.startIndex, e.endIndex),
                            eventText(e).toUtf8()});
    // Without SpO2 the whole night is one span; it would say nothing.
    if (m_hasSpo2) {
        for (const ArtefactSpan &span : m_analysis.artefacts)
            annotations.append({m_analysis.seconds(0, span.firstIndex), m_analysis.seconds(0, span.count),
                                QByteArrayLiteral("Artefact")});
    }
    // Each annotation signal holds one annotation per data record.
    const qint64 records = points.size();
    // Uses enough annotation signals to hold every annotation at one per record, clamped to 1–64.
    // For example, 1000 points with 2500 annotations need (2500 + 999) / 1000 = 3.
    const int annotationSignals = int(qBound<qint64>(1, (annotations.size() + records - 1) / records, 64));
    // This can only be true once the clamp at 64 leaves too few slots.
    if (annotations.size() > annotationSignals * records) {
        m_error = QStringLiteral("%1 annotations do not fit into %2 data records").arg(annotations.size()).arg(records);
        return false;
    }

    // The lock is held until return. Because edf is declared after it, the handle's destructor
    // also closes the file under the lock.
    QMutexLocker lock(&edflibLock);
    EdfHandle edf(edfopen_file_writeonly(QFile::encodeName(path).constData(), EDFLIB_FILETYPE_EDFPLUS,
                                         signalList.size()));
    if (edf.get() < 0) {
        m_error = QStringLiteral("EDFlib could not open the file (code %1)").arg(edf.get());
        return false;
    }
    const int h = edf.get();
    // The interval is converted to EDFlib units: 4 s is set as 400000.
    bool ok = edf_set_datarecord_duration(h, interval * recordUnitsPerSecond) == 0
        && edf_set_number_of_annotation_signals(h, annotationSignals) == 0;
    for (int s = 0; s < signalList.size() && ok; ++s) {
        const Signal &sig = signalList.at(s);
        // Each signal carries one sample per data record, which matches one point per record.
        ok = edf_set_samplefrequency(h, s, 1) == 0 && edf_set_digital_minimum(h, s, sig.digitalMin) == 0
            && edf_set_digital_maximum(h, s, sig.digitalMax) == 0
            // One digital step is one percent, one beat per minute, one motion step.
            && edf_set_physical_minimum(h, s, sig.digitalMin) == 0
            && edf_set_physical_maximum(h, s, sig.digitalMax) == 0 && edf_set_label(h, s, sig.label) == 0
            && edf_set_physical_dimension(h, s, sig.dimension) == 0 && edf_set_prefilter(h, s, sig.prefilter) == 0
            && edf_set_transducer(h, s, "pulse oximeter") == 0;
    }
    // The recorder's wall clock, as every other output shows it.
    const QDateTime start = m_night.startDateTime;
    ok = ok
        && edf_set_startdatetime(h, start.date().year(), start.date().month(), start.date().day(),
                                 start.time().hour(), start.time().minute(), start.time().second())
            == 0;
    const EdfIdentity &id = m_identity;
    ok = ok && edf_set_patientcode(h, headerWord(id.patientCode).constData()) == 0
        && edf_set_patientname(h, headerWord(id.patientName).constData()) == 0
        && edf_set_technician(h, headerWord(id.physician).constData()) == 0
        && edf_set_equipment(h, headerWord(id.model).constData()) == 0
        && edf_set_recording_additional(h, headerWord(QStringLiteral("SN ") + id.sn).constData()) == 0;
    // Sex 0 is written as EDFlib gender 1 and any other non-negative value as 0. A negative sex
    // leaves the gender unset.
    if (ok && id.sex >= 0)
        ok = edf_set_gender(h, id.sex == 0 ? 1 : 0) == 0;
    // An invalid birthday leaves the birthdate unset.
    if (ok && id.birthday.isValid())
        ok = edf_set_birthdate(h, id.birthday.year(), id.birthday.month(), id.birthday.day()) == 0;
    if (!ok) {
        m_error = QStringLiteral("EDFlib refused the header (start %1)").arg(start.toString(Qt::ISODate));
        return false;
    }

    QVector<int> record(signalList.size());
    for (int i = 0; i < points.size(); ++i) {
        // Cancel is checked every 4096 records, which keeps the check cheap while still letting a
        // stop take effect within 4096 samples.
        if (i % 4096 == 0 && isCancelled()) {
            m_error = QStringLiteral("cancelled");
            return false;
        }
        // Fills one value per signal, in the order the signals were declared, to form one data
        // record.
        for (int s = 0; s < signalList.size(); ++s)
            record[s] = signalList.at(s).value(points.at(i));
        if (edf_blockwrite_digital_samples(h, record.data()) != 0) {
            m_error = QStringLiteral("EDFlib could not write data record %1").arg(i);
            return false;
        }
    }
    for (const Annotation &a : qAsConst(annotations)) {
        // Seconds become EDFlib's 100 µs units, so an onset of 90 s is 900000.
        if (edfwrite_annotation_utf8(h, a.onset * annotationUnitsPerSecond, a.duration * annotationUnitsPerSecond,
                                     a.text.constData())
            != 0) {
            m_error = QStringLiteral("EDFlib refused an annotation");
            return false;
        }
    }
    // The file is closed explicitly so that a failure to finish it gets reported. The destructor's
    // later close then does nothing.
    if (!edf.close()) {
        m_error = QStringLiteral("EDFlib could not finish the file");
        return false;
    }
    return true;
}
