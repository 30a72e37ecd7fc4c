#include "csvexport.h"

#include <QLocale>
#include <QTextStream>

#include <cmath>

#include "branchcodes.h"
#include "oxidatacontroller.h"

CsvExport::CsvExport(const OxiDataController &night, const QString &branchCode)
    : m_night(night)
    , m_branchCode(branchCode)
    , m_pulseOnly(BranchCodes::isPulseOnly(branchCode))
{
}

QString CsvExport::headerLine(const QString &branchCode)
{
    if (BranchCodes::isPulseOnly(branchCode))
        return QStringLiteral("Time,Pulse Rate(bpm),Motion,PR Reminder,\n");
    if (BranchCodes::saysOxygenLevel(branchCode))
        return QStringLiteral("Time,Oxygen Level(%),Pulse Rate(bpm),Motion,Oxygen Level Reminder,PR Reminder,\n");
    return QStringLiteral("Time,SpO2(%),Pulse Rate(bpm),Motion,SpO2 Reminder,PR Reminder,\n");
}

QDateTime CsvExport::sampleTime(const QDateTime &start, int index) const
{
    // Whole seconds from the file's own interval: the float rate of a 255-s
    // interval is a hair too fast and would put times a second early.
    if (m_night.interval > 0)
        return start.addSecs(qint64(index) * m_night.interval);
    // Otherwise each time from the sample's own offset: a step rounded once
    // to whole milliseconds would let the times drift by seconds over a night.
    return start.addMSecs(std::llround(index * 1000.0 / double(m_night.samplingRate)));
}

QString CsvExport::sampleLine(int index) const
{
    static const QLocale english(QLocale::English);
    const OxiPoint &p = m_night.points.at(index);
    // The recorder's wall clock, which knows no daylight saving: as UTC no
    // zone rule applies, and a start in the hour a spring change skips stays.
    const QDateTime start(m_night.startDate, m_night.startTime, Qt::UTC);
    QString line = english.toString(sampleTime(start, index), QStringLiteral("\"hh:mm:ssAP MMM d, yyyy\","));
    const int spo2Reminder = p.isSpo2ReminderOn() ? 1 : 0;
    const int pulseReminder = p.isPulseReminderOn() ? 1 : 0;
    if (m_pulseOnly)
        return line + QStringLiteral("%1,%2,%3,\n").arg(p.pulse).arg(p.motion).arg(pulseReminder);
    return line + QStringLiteral("%1,%2,%3,%4,%5,\n").arg(p.spo2).arg(p.pulse).arg(p.motion).arg(spo2Reminder).arg(pulseReminder);
}

bool CsvExport::write(QIODevice *device) const
{
    if (!device || !(m_night.samplingRate > 0))
        return false;
    QTextStream out(device);
    out.setCodec("UTF-8");
    out << headerLine(m_branchCode);
    // Stops at the first failed write: a full disk must not cost the
    // formatting of every remaining line.
    for (int i = 0; i < m_night.points.size() && out.status() == QTextStream::Ok; ++i)
        out << sampleLine(i);
    out.flush();
    return out.status() == QTextStream::Ok;
}

OutputFile::Result CsvExport::writeTo(OutputFile &file) const
{
    return file.write([this](QIODevice *device) { return write(device); });
}

bool CsvExport::writeTo(const QString &path, QString *error) const
{
    OutputFile file(path);
    if (writeTo(file) == OutputFile::Written)
        return true;
    if (error)
        *error = file.result() == OutputFile::NotProduced ? QStringLiteral("the recording has no usable sampling rate")
                                                          : file.errorString();
    return false;
}
