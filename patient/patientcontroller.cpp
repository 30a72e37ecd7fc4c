#include "patientcontroller.h"

#include "recorddatabase.h"

namespace {
bool sameDetails(const PatientInfo &a, const PatientInfo &b)
{
    return a.name() == b.name() && a.userId() == b.userId() && a.sex() == b.sex() && a.birthday() == b.birthday()
        && a.height() == b.height() && a.weight() == b.weight() && a.physician() == b.physician()
        && a.remarks() == b.remarks() && a.unit() == b.unit();
}
} // namespace

PatientController::PatientController(QObject *parent)
    : QObject(parent)
{
}

void PatientController::load(const QString &sn, const QString &checkTime)
{
    m_sn = sn;
    m_checkTime = checkTime;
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

bool PatientController::isChangedElsewhere(PatientInfo &storedNow)
{
    storedNow.reset();
    const bool hasRow = RecordDatabase::instance().patientOfRecord(flowid(), storedNow);
    if (hasRow != m_hadRow)
        return true;
    return hasRow && !sameDetails(storedNow, m_stored);
}

bool PatientController::save()
{
    if (m_patient.isEmpty())
        return false;
    RecordDatabase &db = RecordDatabase::instance();
    const bool saved = db.savePatientOfRecord(flowid(), m_patient);
    if (saved)
        rememberStored();
    return db.saveSearchPatient(m_patient) && saved;
}
