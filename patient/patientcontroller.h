#pragma once

#include <QObject>

#include "patientinfo.h"

// The patient of the recording open in the main window, loaded from and
// saved to the record database.
class PatientController : public QObject
{
    Q_OBJECT

public:
    explicit PatientController(QObject *parent = nullptr);

    PatientInfo *patient() { return &m_patient; }
    const PatientInfo *patient() const { return &m_patient; }
    QString sn() const { return m_sn; }
    QString checkTime() const { return m_checkTime; }
    QString flowid() const { return m_sn + m_checkTime; }

    // A recording without a patient row leaves every field at its initial value.
    void load(const QString &sn, const QString &checkTime);
    enum class SaveResult { Saved, ChangedElsewhere, Failed };
    // An empty patient is not written (Failed). Another workstation may have
    // saved this night's details since this controller loaded or saved
    // them: then nothing is written, and theirs() holds what is stored now.
    SaveResult save();
    const PatientInfo &theirs() const { return m_theirs; }
    // The user chose to replace theirs(): the next save() does, unless they
    // change once more before it.
    void replaceTheirs();
    // Loads the stored details again when they are no longer those last
    // loaded or saved here (another workstation saved); true when it did.
    bool reloadIfChanged();

private:
    void rememberStored();

    QString m_sn;
    QString m_checkTime;
    PatientInfo m_patient;
    // The row as this controller last saw it in the store.
    bool m_hadRow = false;
    PatientInfo m_stored;
    PatientInfo m_theirs;
};
