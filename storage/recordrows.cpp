/*
 * Maps rows of the record database to the program's types and back. For tb_check, CheckColumns
 * looks up each column position once per query, and checkFromRow then reads every row by those
 * positions. A stored start is read by readStart at fixed positions first and by readLooseStart
 * only when that fails, and becomes a UTC date-time; startText writes the reverse form. Device and
 * patient rows are read by column name; bindPatient fills named placeholders, with height and
 * weight rounded by storedMeasure as the text form keeps them.
 */
#include "recordrows.h"

#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include "patientinfo.h"

namespace RecordRows {

const QString startFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

// Stored as text with a literal ".000", English digits; NULL when unknown so
// that the repair at the next open finds the row. The fields are written as
// the date-time holds them: a recorder's start is its wall clock as UTC.
QVariant startText(const QDateTime &start)
{
    // A null variant of string type, so the bound value is NULL in a text column rather than an
    // empty string.
    if (!start.isValid())
        return QVariant(QVariant::String);
    // The English locale keeps the digits ASCII whatever the system locale is; the literal ".000"
    // drops milliseconds, so 23:15:07.450 is stored as "23:15:07.000".
    return QLocale(QLocale::English).toString(start, startFormat + QStringLiteral(".000"));
}

int digitsAt(const QString &text, int at, int count)
{
    // Running past the end gives -1 just as a non-digit does: digitsAt("2315", 2, 3) needs 5
    // characters, finds 4 and returns -1.
    if (at < 0 || text.size() < at + count)
        return -1;
    int number = 0;
    for (int i = at; i < at + count; ++i) {
        // Any character outside 0 to 9, such as the 'a' in "12a", ends the read with -1.
        const int digit = text.at(i).digitValue();
        if (digit < 0 || digit > 9)
            return -1;
        // Builds the number left to right: "0630" gives 0, 6, 63, 630.
        number = number * 10 + digit;
    }
    return number;
}

// Read by hand: the all-records walk reads thousands of these, and the
// general format parser costs tens of microseconds each.
static bool readStart(const QString &text, QDate &date, QTime &time)
{
    // Only the length and the separator positions are checked here, so a trailing ".000" or
    // anything after the seconds is ignored.
    if (text.size() < 19 || text.at(4) != QLatin1Char('-') || text.at(7) != QLatin1Char('-')
        || text.at(10) != QLatin1Char(' ') || text.at(13) != QLatin1Char(':') || text.at(16) != QLatin1Char(':'))
        return false;
    // A -1 from digitsAt makes the QDate or QTime invalid, so a bad field shows up in the isValid
    // check below and the loose reader gets its turn.
    date = QDate(digitsAt(text, 0, 4), digitsAt(text, 5, 2), digitsAt(text, 8, 2));
    time = QTime(digitsAt(text, 11, 2), digitsAt(text, 14, 2), digitsAt(text, 17, 2));
    return date.isValid() && time.isValid();
}

// Any other form the general parser takes, read as date and time apart: as
// one local date-time, a start in the hour a spring change skips is invalid.
static bool readLooseStart(const QString &text, QDate &date, QTime &time)
{
    // Drops the ".000" and anything after the seconds before splitting.
    const QString start = text.left(19);
    // The first space separates date from time; a text without one names no start.
    const int space = start.indexOf(QLatin1Char(' '));
    if (space < 0)
        return false;
    date = QDate::fromString(start.left(space), QStringLiteral("yyyy-MM-dd"));
    time = QTime::fromString(start.mid(space + 1), QStringLiteral("hh:mm:ss"));
    return date.isValid() && time.isValid();
}

QDateTime startFromText(const QVariant &value)
{
    if (value.isNull())
        return {};
    const QString text = value.toString();
    QDate date;
    QTime time;
    if (readStart(text, date, time) || readLooseStart(text, date, time))
        return QDateTime(date, time, Qt::UTC);
    return {};
}

bool isStartText(const QVariant &value)
{
    // Uses the same two readers as startFromText but builds no date-time.
    if (value.isNull())
        return false;
    const QString text = value.toString();
    QDate date;
    QTime time;
    return readStart(text, date, time) || readLooseStart(text, date, time);
}

// The numbers as the stored text forms round them: six significant digits for
// the sampling rate, six decimals for height and weight.
double storedRate(float rate)
{
    // A float such as one third widens to 0.3333333432674408 as a double; through "0.333333" it
    // becomes the value the text holds.
    return QString::number(double(rate), 'g', 6).toDouble();
}

double storedMeasure(double value)
{
    // 70.1234567 becomes 70.123457; 172.5 stays 172.5.
    return QString::number(value, 'f', 6).toDouble();
}

// indexOf gives -1 for a column the result lacks; reading index -1 yields an invalid variant, so
// that field ends empty or zero.
CheckColumns::CheckColumns(const QSqlRecord &r)
    : flowid(r.indexOf(QStringLiteral("flowid")))
    , checktime(r.indexOf(QStringLiteral("checktime")))
    , sn(r.indexOf(QStringLiteral("sn")))
    , resourceID(r.indexOf(QStringLiteral("resourceID")))
    , deviceID(r.indexOf(QStringLiteral("deviceID")))
    , duration(r.indexOf(QStringLiteral("duration")))
    , startDateTime(r.indexOf(QStringLiteral("startDateTime")))
    , secPerPoint(r.indexOf(QStringLiteral("SecPerPoint")))
    , spo2Max(r.indexOf(QStringLiteral("o2_max")))
    , spo2Avg(r.indexOf(QStringLiteral("o2_avg")))
    , spo2Min(r.indexOf(QStringLiteral("o2_min")))
    , hrMax(r.indexOf(QStringLiteral("hr_max")))
    , hrAvg(r.indexOf(QStringLiteral("hr_avg")))
    , hrMin(r.indexOf(QStringLiteral("hr_min")))
    , o2Score(r.indexOf(QStringLiteral("o2score")))
    , few90Duration(r.indexOf(QStringLiteral("few90_duration")))
    , drops3(r.indexOf(QStringLiteral("drops_3")))
    , drops4(r.indexOf(QStringLiteral("drops_4")))
    , note(r.indexOf(QStringLiteral("note")))
    , remarks(r.indexOf(QStringLiteral("remarks")))
{
}

CheckInfo checkFromRow(const QSqlQuery &q, const CheckColumns &col, bool withCloudIds)
{
    CheckInfo c;
    c.flowid = q.value(col.flowid).toString();
    c.checktime = q.value(col.checktime).toString();
    c.sn = q.value(col.sn).toString();
    // Without cloud ids, resourceID and deviceID keep their defaults and their columns are not
    // read.
    if (withCloudIds) {
        c.resourceID = q.value(col.resourceID).toString();
        c.deviceID = q.value(col.deviceID).toString();
    }
    c.duration = q.value(col.duration).toInt();
    // A NULL or unreadable start gives an invalid date-time.
    c.startDateTime = startFromText(q.value(col.startDateTime));
    c.secPerPoint = q.value(col.secPerPoint).toFloat();
    c.spo2Max = q.value(col.spo2Max).toInt();
    c.spo2Avg = q.value(col.spo2Avg).toInt();
    c.spo2Min = q.value(col.spo2Min).toInt();
    c.hrMax = q.value(col.hrMax).toInt();
    c.hrAvg = q.value(col.hrAvg).toInt();
    c.hrMin = q.value(col.hrMin).toInt();
    c.o2Score = q.value(col.o2Score).toInt();
    c.few90Duration = q.value(col.few90Duration).toInt();
    c.drops3 = q.value(col.drops3).toInt();
    c.drops4 = q.value(col.drops4).toInt();
    c.note = q.value(col.note).toString();
    c.remarks = q.value(col.remarks).toString();
    return c;
}

DeviceInfoPtr deviceFromRow(const QSqlQuery &q)
{
    DeviceInfoPtr d(new DeviceInfo);
    const QString json = q.value(QStringLiteral("devicejson")).toString();
    if (!json.isEmpty())
        d->setInformationText(json);
    // Set after the json so that these column values are applied last.
    d->setSerialNumber(q.value(QStringLiteral("sn")).toString());
    d->setBranchCode(q.value(QStringLiteral("branchcode")).toString());
    d->setDeviceId(q.value(QStringLiteral("deviceID")).toString());
    d->setModelName(q.value(QStringLiteral("devicename")).toString());
    d->setSoftwareVersion(q.value(QStringLiteral("appversion")).toString());
    d->setBootloaderVersion(q.value(QStringLiteral("btlversion")).toString());
    d->setFileVersion(q.value(QStringLiteral("fileversion")).toString());
    return d;
}

void fillPatient(const QSqlQuery &q, PatientInfo &p)
{
    // Clears what an earlier row left before filling.
    p.reset();
    p.setName(q.value(QStringLiteral("name")).toString());
    p.setUserId(q.value(QStringLiteral("userid")).toString());
    p.setSex(q.value(QStringLiteral("sex")).toInt());
    p.setBirthdayText(q.value(QStringLiteral("birthday")).toString());
    p.setHeight(q.value(QStringLiteral("height")).toDouble());
    p.setWeight(q.value(QStringLiteral("weight")).toDouble());
    p.setPhysician(q.value(QStringLiteral("physician")).toString());
    p.setRemarks(q.value(QStringLiteral("remarks")).toString());
    p.setUnit(q.value(QStringLiteral("unit")).toInt());
    // Marked filled even when every column was empty.
    p.setEmpty(false);
}

void bindPatient(QSqlQuery &q, const PatientInfo &p)
{
    q.bindValue(QStringLiteral(":name"), p.name());
    q.bindValue(QStringLiteral(":userid"), p.userId());
    q.bindValue(QStringLiteral(":sex"), p.sex());
    q.bindValue(QStringLiteral(":birthday"), p.birthdayText());
    // Bound already rounded, so a value written equals the value read back.
    q.bindValue(QStringLiteral(":height"), storedMeasure(p.height()));
    q.bindValue(QStringLiteral(":weight"), storedMeasure(p.weight()));
    q.bindValue(QStringLiteral(":physician"), p.physician());
    q.bindValue(QStringLiteral(":remarks"), p.remarks());
    q.bindValue(QStringLiteral(":unit"), p.unit());
}

} // namespace RecordRows
