#include "reportinput.h"

#include <climits>
#include <cmath>

#include "appconfig.h"
#include "oxidatacontroller.h"
#include "patientcontroller.h"
#include "recorddatabase.h"

ReportInput ReportInput::fromOpenRecording(QSharedPointer<const OxiDataController> recording,
                                           const PatientController *patient)
{
    ReportInput in;
    in.recording = recording;
    AppConfig &config = AppConfig::instance();
    in.defaultPatient = &config.defaultPatient();
    in.spo2YRange = config.spo2YRange();
    in.prYRange = config.prYRange();
    in.language = config.language();
    in.clinicalPage = config.showsClinicalPage();
    if (patient) {
        in.patient = patient->patient();
        in.sn = patient->sn();
        in.checkTime = patient->checkTime();
    }
    if (const DeviceInfoPtr device = RecordDatabase::instance().device(in.sn))
        in.branchCode = device->branchCode();
    return in;
}

const PatientInfo *ReportInput::shownPatient() const
{
    if (patient && !patient->isEmpty())
        return patient;
    if (defaultPatient && !defaultPatient->isEmpty())
        return defaultPatient;
    return nullptr;
}

bool ReportInput::showsOwnPatient() const
{
    return patient && shownPatient() == patient;
}

QString ReportInput::dateFormat() const
{
    return AppConfig::dateFormatFor(language);
}

QLocale ReportInput::dateLocale() const
{
    return QLocale(AppConfig::dateLocaleLanguageFor(language));
}

int ReportInput::duration() const
{
    if (!recording)
        return 0;
    // Pages and hour rows are for samples the file holds: a duration that
    // promises more (a damaged or hand-made header) would ask for pages
    // without data, up to hundreds of thousands of them. Within one interval
    // of the samples' span it stands: the recorder's last interval may be partial.
    const double rate = double(recording->samplingRate);
    if (!(rate > 0))
        return 0;
    const double held = recording->points.size() / rate;
    const double duration = recording->duration;
    if (duration <= std::ceil(held + 1 / rate))
        return recording->duration;
    return int(qMin(std::ceil(held), double(INT_MAX)));
}
