#pragma once

#include <QDate>
#include <QString>

#include <atomic>

#include "outputfile.h"

class NightAnalysis;
class OxiDataController;
class PatientInfo;
struct DesaturationEvent;

// Who and what an EDF+ header names. Empty texts and invalid dates are
// written as "X", the format's word for unknown.
struct EdfIdentity
{
    QString patientCode;
    QString patientName;
    int sex = -1;             // 0 male, above 0 female, negative unknown
    QDate birthday;
    QString physician;
    QString model;
    QString sn;

    // The night's own patient details (none when empty) and its recorder.
    static EdfIdentity of(const PatientInfo *patient, const QString &branchCode, const QString &sn);
};

// One night as an EDF+C file a clinic's viewers read: SpO2, pulse and
// motion at the recording's own rate, one sample of each per data record,
// and every counted desaturation and every artefact span as an annotation.
// A sample that is no believable reading is written as the signal's
// digital minimum, which its prefilter text calls "no value".
class EdfExport
{
public:
    // The digital minimum that stands for "no value" in SpO2 and pulse.
    static constexpr int noValue = -1;

    EdfExport(const OxiDataController &night, const NightAnalysis &analysis, bool hasSpo2);

    void setIdentity(const EdfIdentity &identity) { m_identity = identity; }
    // Checked while the records are written; a set flag ends the write
    // with nothing produced.
    void setCancelFlag(const std::atomic<bool> *cancel) { m_cancel = cancel; }

    // Whole or nothing, as every output file of the program.
    OutputFile::Result writeTo(OutputFile &file) const;
    bool writeTo(const QString &path, QString *error = nullptr) const;
    // Why the last write produced nothing; empty when the file was written.
    QString errorString() const { return m_error; }

    // An EDF+ header subfield: printable ASCII, no spaces, "X" when empty.
    static QByteArray headerWord(const QString &text);
    // The annotation of one event, as a viewer lists it.
    static QString eventText(const DesaturationEvent &event);

private:
    bool writeEdf(const QString &path) const;
    bool isCancelled() const { return m_cancel && m_cancel->load(); }

    const OxiDataController &m_night;
    const NightAnalysis &m_analysis;
    bool m_hasSpo2;
    EdfIdentity m_identity;
    const std::atomic<bool> *m_cancel = nullptr;
    mutable QString m_error;
};
