/*
 * Holds the patient of one recording, keyed by sn followed by checkTime, and saves with an
 * optimistic check. m_stored and m_hadRow keep the row as this controller last read it. save hands
 * that row to the database, which writes only if the stored row still matches; otherwise it fills
 * m_theirs. replaceTheirs makes theirs the new baseline, so the following save overwrites it.
 */
#include "patientcontroller.h"

#include "recorddatabase.h"

PatientController::PatientController(QObject *parent)
    : QObject(parent)
{
}

void PatientController::load(const QString &sn, const QString &checkTime)
{
    m_sn = sn;
    m_checkTime = checkTime;
    // Reset first, so a recording with no row ends with default values rather than the previous
    // recording's.
    m_patient.reset();
    RecordDatabase::instance().patientOfRecord(flowid(), m_patient);
    rememberStored();
}

// Read back rather than copied from what was written: a server may keep
// a value in another precision than the one entered.
void PatientController::rememberStored()
{
    m_stored.reset();
    m_hadRow = RecordDatabase::instance().patientOfRecord(flowid(), m_stored);
}

PatientController::SaveResult PatientController::save()
{
    if (m_patient.isEmpty())
        return SaveResult::Failed;
    RecordDatabase &db = RecordDatabase::instance();
    using PatientSave = RecordDatabase::PatientSave;
    // Passes null when no row was seen at load or last save.
    switch (db.savePatientIfUnchanged(flowid(), m_hadRow ? &m_stored : nullptr, m_patient, m_theirs)) {
    case PatientSave::ChangedMeanwhile:
        return SaveResult::ChangedElsewhere;
    case PatientSave::Failed:
        return SaveResult::Failed;
    case PatientSave::Saved:
        break;
    }
    // Read back so the next conflict check compares against the stored form.
    rememberStored();
    // If saveSearchPatient fails, the result is Failed even though the record row was already
    // written.
    return db.saveSearchPatient(m_patient) ? SaveResult::Saved : SaveResult::Failed;
}

bool PatientController::reloadIfChanged()
{
    PatientInfo stored;
    const bool hasRow = RecordDatabase::instance().patientOfRecord(flowid(), stored);
    // Nothing changed when neither reading has a row, or when both have one with the same details.
    if (hasRow == m_hadRow && (!hasRow || stored.sameDetails(m_stored)))
        return false;
    load(m_sn, m_checkTime);
    return true;
}

void PatientController::replaceTheirs()
{
    m_hadRow = !m_theirs.isEmpty();
    m_stored.copyFrom(m_theirs);
}
