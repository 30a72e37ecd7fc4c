/*
 * Exports made-up oximeter nights to EDF+ and checks the result from outside. A synthetic
 * recording is built with RecordingWriter, parsed by OxiDataController and analysed by
 * NightAnalysis before EdfExport writes it. The file is then read back by biosig's save2gdf for
 * records, channels, annotations and samples, and its raw header is held byte by byte against the
 * EDF+ rules. Further cases check that patient and recorder identity land in the header fields,
 * that a set cancel flag leaves no file or temporary behind, and that a night with no samples
 * fails with an error.
 */
#include "test_edfexport.h"

#include <QFile>
#include <QJsonArray>
#include <QTest>

#include <atomic>

#include "edfexport.h"
#include "edfreadback.h"
#include "nightanalysis.h"
#include "oxidatacontroller.h"
#include "patientinfo.h"
#include "recordingwriter.h"

namespace {

// Every test night starts at 22:00 UTC on 2024-03-05; the header checks expect exactly this date
// and time.
const QDateTime evening(QDate(2024, 3, 5), QTime(22, 0, 0), Qt::UTC);

// 80 samples at 96 % and 60 bpm with one dip at 19..23 (or, slowly
// enough for 1-second sampling, at 19..30), unreadable SpO2 at 40..42 and
// 60 (a marker and an impossible 45 %), unreadable pulse at 50 and 51.
QVector<RawSample> nightSamples(bool slowDip)
{
    QVector<RawSample> s;
    for (int i = 0; i < 80; ++i)
        s.append({96, 60, i % 64});
    const QVector<int> dip = slowDip ? QVector<int>{95, 95, 95, 95, 95, 95, 95, 94, 93, 91}
                                     : QVector<int>{94, 92, 91};
    for (int i = 0; i < dip.size(); ++i)
        s[20 + i].spo2 = dip.at(i);
    s[40].spo2 = s[41].spo2 = s[42].spo2 = 0xFF;
    s[60].spo2 = 45;
    s[50].pulse = 0xFF;
    s[51].pulse = 20;
    return s;
}

} // namespace

// One annotation as seen by the reader, with onset and duration in seconds. It is registered as a
// metatype so that QVector<EdfAnnotation> can be a QTest data column.
struct EdfAnnotation
{
    double onset;
    double duration;
    QString text;
};
Q_DECLARE_METATYPE(EdfAnnotation)

void TestEdfExport::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The test stops at the start if save2gdf is not on the PATH, because every other case reads
    // back through it.
    QVERIFY2(!EdfReadBack::reader().isEmpty(), "biosig's save2gdf is missing (scripts/install-deps.sh)");
}

void TestEdfExport::independentReaderSeesTheNight_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("slowDip");
    QTest::addColumn<QString>("branch");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QVector<EdfAnnotation>>("annotations");

    const QStringList all{QStringLiteral("SpO2"), QStringLiteral("Pulse"), QStringLiteral("Motion")};
    // With 4-s samples, time is the sample index times 4. The dip from sample 19 for four samples
    // gives onset 76 and duration 16, and SpO2 artefacts 40..42 and 60 give 160/12 and 240/4. No
    // row expects an annotation for the unreadable pulse at 50..51.
    QTest::newRow("4-second samples: one 4-s record each, both thresholds from one dip")
        << 4 << false << "2B010000" << all
        << QVector<EdfAnnotation>{{76, 16, QStringLiteral("SpO2 drop 3%, nadir 91")},
                               {76, 16, QStringLiteral("SpO2 drop 4%, nadir 91")},
                               {160, 12, QStringLiteral("Artefact")},
                               {240, 4, QStringLiteral("Artefact")}};
    // With 1-s samples the slow dip spans 19..29, which gives onset 19 and duration 11. This row
    // expects only the 3 % drop annotation.
    QTest::newRow("1-second samples: 1-s records")
        << 1 << true << "2B010000" << all
        << QVector<EdfAnnotation>{{19, 11, QStringLiteral("SpO2 drop 3%, nadir 91")},
                               {40, 3, QStringLiteral("Artefact")},
                               {60, 1, QStringLiteral("Artefact")}};
    // A recorder without SpO2 gives no SpO2 channel and no annotations at all, because the only
    // ones expected elsewhere come from SpO2.
    QTest::newRow("pulse-only recorder: no SpO2 signal, nothing about SpO2")
        << 4 << false << "27010005" << QStringList{QStringLiteral("Pulse"), QStringLiteral("Motion")}
        << QVector<EdfAnnotation>{};
}

void TestEdfExport::independentReaderSeesTheNight()
{
    QFETCH(int, interval);
    QFETCH(bool, slowDip);
    QFETCH(QString, branch);
    QFETCH(QStringList, labels);
    QFETCH(QVector<EdfAnnotation>, annotations);

    const QVector<RawSample> raw = nightSamples(slowDip);
    OxiDataController night;
    QVERIFY(night.parseBytes(RecordingWriter::newFormat().interval(interval).layout(1).start(evening).samples(raw).bytes(),
                             branch, QStringLiteral("fixture")));
    const bool hasSpo2 = labels.contains(QStringLiteral("SpO2"));
    const NightAnalysis analysis = NightAnalysis::analyse(night, hasSpo2);
    // Colons in the data tag are swapped for underscores before the tag becomes part of the file
    // name.
    const QString path = m_dir.filePath(QStringLiteral("%1.edf").arg(QTest::currentDataTag()).replace(':', '_'));
    QString error;
    QVERIFY2(EdfExport(night, analysis, hasSpo2).writeTo(path, &error), qPrintable(error));

    const QJsonObject header = EdfReadBack::header(path);
    QVERIFY2(!header.isEmpty(), "save2gdf could not read the file");
    // One data record per sample is expected, so 80 records in every row.
    QCOMPARE(header.value(QStringLiteral("NumberOfRecords")).toInt(), raw.size());
    // The reader computes the start in floating point: 22:00 may come back as 21:59:59.999987.
    const QDateTime start = QDateTime::fromString(header.value(QStringLiteral("StartOfRecording")).toString().left(23),
                                                  QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    // Both times are built from bare date and time fields, so only the wall-clock 22:00 is
    // compared, within 10 ms.
    QVERIFY2(qAbs(start.msecsTo(QDateTime(evening.date(), evening.time()))) < 10,
             qPrintable(start.toString(Qt::ISODateWithMs)));
    const QJsonArray channels = header.value(QStringLiteral("CHANNEL")).toArray();
    QStringList seen;
    for (const QJsonValue &c : channels) {
        const QJsonObject channel = c.toObject();
        const QString label = channel.value(QStringLiteral("Label")).toString();
        seen << label;
        if (label == QLatin1String("EDF Annotations"))
            continue;
        // Every data signal must be sampled at 1 / interval Hz, for example 0.25 Hz for 4-s
        // samples.
        QCOMPARE(channel.value(QStringLiteral("Samplingrate")).toDouble(), 1.0 / interval);
        if (label != QLatin1String("Motion")) {
            // SpO2 and Pulse must declare -1 as both their digital and physical minimum; the
            // sample check below expects unreadable values to read back as that minimum.
            QCOMPARE(channel.value(QStringLiteral("DigitalMinimum")).toDouble(), -1.0);
            QCOMPARE(channel.value(QStringLiteral("PhysicalMinimum")).toDouble(), -1.0);
        }
    }
    // The order matters: the expected signals come first, and the annotation signal comes last.
    QCOMPARE(seen, labels + QStringList{QStringLiteral("EDF Annotations")});

    QVector<EdfAnnotation> read;
    for (const QJsonValue &e : header.value(QStringLiteral("EVENT")).toArray()) {
        const QJsonObject event = e.toObject();
        read.append({event.value(QStringLiteral("POS")).toDouble(), event.value(QStringLiteral("DUR")).toDouble(),
                     event.value(QStringLiteral("Description")).toString()});
    }
    QCOMPARE(read.size(), annotations.size());
    for (int i = 0; i < read.size(); ++i) {
        QCOMPARE(read.at(i).text, annotations.at(i).text);
        // Onsets and durations are compared in whole milliseconds, so floating-point noise from
        // the reader does not fail the test.
        QCOMPARE(qRound(read.at(i).onset * 1000), qRound(annotations.at(i).onset * 1000));
        QCOMPARE(qRound(read.at(i).duration * 1000), qRound(annotations.at(i).duration * 1000));
    }

    // Unreadable samples come back as the declared minimum, the rest as recorded.
    const QVector<QVector<double>> columns = EdfReadBack::samples(path);
    // The reader's CSV holds only data signals and no annotation column, so its column count
    // equals the number of labels.
    QCOMPARE(columns.size(), labels.size());
    QVector<double> spo2, pulse, motion;
    for (int i = 0; i < raw.size(); ++i) {
        // The marker 0xFF and the impossible 45 % both read back as -1; every other sample keeps
        // its recorded value.
        spo2.append(i == 40 || i == 41 || i == 42 || i == 60 ? -1 : raw.at(i).spo2);
        // A pulse of 20 at sample 51 counts as unreadable, just like the 0xFF at sample 50.
        pulse.append(i == 50 || i == 51 ? -1 : raw.at(i).pulse);
        motion.append(i % 64);
    }
    if (hasSpo2)
        QCOMPARE(columns.at(0), spo2);
    // Pulse and Motion are found by label, so they are found whether or not SpO2 takes column 0.
    QCOMPARE(columns.at(labels.indexOf(QStringLiteral("Pulse"))), pulse);
    QCOMPARE(columns.at(labels.indexOf(QStringLiteral("Motion"))), motion);
}

void TestEdfExport::headerKeepsTheEdfPlusRules_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("userId");
    QTest::addColumn<int>("sex");
    QTest::addColumn<QString>("physician");
    QTest::addColumn<bool>("withPatient");
    QTest::addColumn<QString>("patientField");
    QTest::addColumn<QString>("technician");

    // The patient field is user id, sex, birthdate and name, with spaces turned into underscores;
    // sex 1 becomes F, and the birthday is always 1960-05-01.
    QTest::newRow("named patient: spaces become underscores")
        << "Jane Doe" << "P 12" << 1 << "Dr Lee" << true << "P_12 F 01-MAY-1960 Jane_Doe" << "Dr_Lee";
    // An empty user id becomes X and sex 0 becomes M; an empty physician leaves the technician
    // subfield as X.
    QTest::newRow("accents fall away, the letters stay")
        << QStringLiteral("Zoë Müller") << "" << 0 << "" << true << "X M 01-MAY-1960 Zoe_Muller" << "X";
    // With the patient marked empty, all four subfields are X, even though a birthday was set.
    QTest::newRow("no details: every subfield unknown")
        << "" << "" << 0 << "" << false << "X X X X" << "X";
}

void TestEdfExport::headerKeepsTheEdfPlusRules()
{
    QFETCH(QString, name);
    QFETCH(QString, userId);
    QFETCH(int, sex);
    QFETCH(QString, physician);
    QFETCH(bool, withPatient);
    QFETCH(QString, patientField);
    QFETCH(QString, technician);

    OxiDataController night;
    QVERIFY(night.parseBytes(RecordingWriter::newFormat().interval(4).start(evening).samples(nightSamples(false)).bytes(),
                             QStringLiteral("2B010000"), QStringLiteral("fixture")));
    PatientInfo patient;
    patient.setName(name);
    patient.setUserId(userId);
    patient.setSex(sex);
    patient.setBirthday(QDate(1960, 5, 1));
    patient.setPhysician(physician);
    patient.setEmpty(!withPatient);
    const NightAnalysis analysis = NightAnalysis::analyse(night, true);
    EdfExport edf(night, analysis, true);
    const EdfIdentity id = EdfIdentity::of(&patient, QStringLiteral("2B010000"), QStringLiteral("ABC 123"));
    edf.setIdentity(id);
    const QString path = m_dir.filePath(QStringLiteral("header.edf"));
    QString error;
    QVERIFY2(edf.writeTo(path, &error), qPrintable(error));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QStringList breaches = EdfReadBack::headerBreaches(bytes);
    QVERIFY2(breaches.isEmpty(), qPrintable(breaches.join(QStringLiteral("; "))));
    QCOMPARE(QString::fromLatin1(bytes.mid(8, 80)).trimmed(), patientField);
    const QStringList recording = QString::fromLatin1(bytes.mid(88, 80)).trimmed().split(QLatin1Char(' '));
    // The recording field must read Startdate, the start date, X, the technician, the model word
    // and the serial, in that order.
    QCOMPARE(recording.mid(0, 3), (QStringList{QStringLiteral("Startdate"), QStringLiteral("05-MAR-2024"), QStringLiteral("X")}));
    QCOMPARE(recording.at(3), technician);
    QCOMPARE(recording.at(4), QString::fromLatin1(EdfExport::headerWord(id.model)));
    QVERIFY(recording.at(4) != QLatin1String("X"));
    // The serial "ABC 123" must come out with an SN_ prefix and its space as an underscore.
    QCOMPARE(recording.at(5), QStringLiteral("SN_ABC_123"));
    // Bytes 168..183 hold the short start date "05.03.24" directly followed by the start time
    // "22.00.00".
    QCOMPARE(QString::fromLatin1(bytes.mid(168, 16)), QStringLiteral("05.03.2422.00.00"));
}

void TestEdfExport::cancelLeavesNoFile()
{
    // Twenty thousand 1-s samples give the export plenty of work to stop in.
    QVector<RawSample> samples(20000, RawSample{96, 60, 0});
    OxiDataController night;
    QVERIFY(night.parseBytes(RecordingWriter::newFormat().interval(1).start(evening).samples(samples).bytes(),
                             QStringLiteral("2B010000"), QStringLiteral("fixture")));
    // The flag is already set before writeTo, so the export is cancelled from the start.
    std::atomic<bool> cancel{true};
    const NightAnalysis analysis = NightAnalysis::analyse(night, true);
    EdfExport edf(night, analysis, true);
    edf.setCancelFlag(&cancel);
    const QString path = m_dir.filePath(QStringLiteral("cancelled.edf"));
    OutputFile file(path);
    QVERIFY(edf.writeTo(file) != OutputFile::Written);
    QVERIFY(!QFile::exists(path));
    // QDir::Hidden is included so that a hidden, dot-named partial file would be caught too;
    // nothing named like the target may remain.
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("*cancelled*")}, QDir::Files | QDir::Hidden), QStringList());
}

void TestEdfExport::nightWithoutSamplesWritesNothing()
{
    OxiDataController night;
    QVERIFY(night.parseBytes(RecordingWriter::newFormat().interval(4).start(evening).samples({}).bytes(),
                             QStringLiteral("2B010000"), QStringLiteral("fixture")));
    const NightAnalysis analysis = NightAnalysis::analyse(night, true);
    EdfExport edf(night, analysis, true);
    const QString path = m_dir.filePath(QStringLiteral("empty.edf"));
    QString error;
    // An empty night must fail with an error message and must not create the file.
    QVERIFY(!edf.writeTo(path, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(path));
}
