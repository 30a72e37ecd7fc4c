/*
 * Keeps one process-wide object holding the patient controller, the open recording with its file
 * path and cached SHA-256 digest, and a sync helper made on first use. Opening a recording always
 * closes the previous one first, and the digest is cleared with it.
 */
#include "mysingleton.h"

#include "buildconfig.h"
#include "filedigest.h"
#include "recorddatabase.h"
#include "oxidatacontroller.h"
#include "patientcontroller.h"
#include "synchelper.h"

MySingleton &MySingleton::instance()
{
    static MySingleton holder;
    return holder;
}

MySingleton::MySingleton()
    : m_patient(new PatientController)
{
}

bool MySingleton::openRecording(const QString &sn, const QString &checkTime, const QString &branchCode)
{
    // Closing first means a failed open leaves no recording open, though the patient data for `sn`
    // is already loaded.
    closeRecording();
    m_patient->load(sn, checkTime);
    // On a clinic server the file comes from the cache, checked or fetched again.
    const auto path = RecordDatabase::instance().recordingFile(sn, checkTime);
    if (!path)
        return false;
    QSharedPointer<OxiDataController> night(new OxiDataController);
    if (!night->parseFile(*path, branchCode))
        return false;
    m_recording = night;
    m_recordingPath = *path;
    return true;
}

void MySingleton::closeRecording()
{
    m_recording.reset();
    m_recordingPath.clear();
    m_recordingSha256.clear();
}

ReportInput MySingleton::reportInput() const
{
    ReportInput input = ReportInput::fromOpenRecording(m_recording, m_patient.data());
    // A failed digest read yields an empty value, so it is retried on the next call.
    if (m_recordingSha256.isEmpty() && !m_recordingPath.isEmpty())
        m_recordingSha256 = FileDigest::sha256(m_recordingPath).value_or(QByteArray());
    input.sourceSha256 = m_recordingSha256;
    return input;
}

SyncHelper &MySingleton::syncHelper()
{
    if (!m_sync)
        m_sync = new SyncHelper(QStringLiteral(NOCTURNIX_CLOUD_API_URL));
    return *m_sync;
}

void MySingleton::shutdownSync()
{
    // Afterwards `syncHelper()` builds a fresh helper.
    if (!m_sync)
        return;
    m_sync->shutdown();
    delete m_sync;
    m_sync = nullptr;
}
