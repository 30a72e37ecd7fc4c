/*
 * Turns a person's stored centimetres, kilograms, sex code and birthday into the texts shown to
 * the user, and reads a typed birthday back into a date. A height or weight that is negative, NaN
 * or infinite counts as not set and shows as empty text; the unit field only picks metric or
 * imperial output, never what is stored.
 */
#include "patientinfo.h"

#include <cmath>

namespace {
constexpr double inchesPerCm = 0.3937008;
constexpr double poundsPerKg = 2.2046226;

// Heights and weights come from the database and the settings file; a NaN
// or infinity there must read as "not set", not as a number.
bool isSet(double value)
{
    // Negative is the "not set" marker of the class, so -1.0 and NaN read alike; zero still counts
    // as set.
    return std::isfinite(value) && value >= 0.0;
}

QString wholeNumber(double value)
{
    // Rounds rather than cuts: 154.32 gives "154", 66.5 gives "67".
    return QString::number(value, 'f', 0);
}

QString unitSuffix(const char *unit, bool withUnit, bool withSpace)
{
    if (!withUnit)
        return QString();
    // The space goes before every suffix, so an imperial height with a space reads "5 '7 ''".
    return (withSpace ? QStringLiteral(" ") : QString()) + QLatin1String(unit);
}
} // namespace

PatientInfo::PatientInfo(QObject *parent)
    : QObject(parent)
{
}

// Only the listed fields are copied; the QObject side, such as parent and object name, stays as it
// was.
void PatientInfo::copyFrom(const PatientInfo &other)
{
    m_name = other.m_name;
    m_userId = other.m_userId;
    m_sex = other.m_sex;
    m_birthday = other.m_birthday;
    m_height = other.m_height;
    m_weight = other.m_weight;
    m_physician = other.m_physician;
    m_remarks = other.m_remarks;
    m_unit = other.m_unit;
    m_empty = other.m_empty;
}

bool PatientInfo::sameDetails(const PatientInfo &other) const
{
    return m_name == other.m_name && m_userId == other.m_userId && m_sex == other.m_sex
        && m_birthday == other.m_birthday && m_height == other.m_height && m_weight == other.m_weight
        && m_physician == other.m_physician && m_remarks == other.m_remarks && m_unit == other.m_unit;
}

void PatientInfo::reset()
{
    // A freshly built instance carries the defaults: birthday 2000/1/1, height and weight -1, sex
    // 0, imperial, empty flag set.
    PatientInfo initial;
    copyFrom(initial);
}

QString PatientInfo::birthdayText() const
{
    return m_birthday.toString(QStringLiteral("yyyy/MM/dd"));
}

QDate PatientInfo::birthdayFromText(const QString &text)
{
    QString digits = text;
    // "2000-01-01" and "2000/01/01" both become "20000101"; "2000-1-1" leaves seven digits and
    // gives an invalid date.
    digits.remove(QLatin1Char('-')).remove(QLatin1Char('/'));
    if (digits.size() != 8)
        return QDate();
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return QDate();
    }
    // The digit check above keeps toInt from failing, but "20001340" still builds an invalid QDate
    // because month 13 does not exist.
    return QDate(digits.leftRef(4).toInt(), digits.midRef(4, 2).toInt(), digits.midRef(6, 2).toInt());
}

QString PatientInfo::sexText(int sex)
{
    if (sex < 0)
        return QString();
    return sex == 0 ? tr("Male") : tr("Female");
}

QString PatientInfo::sexText() const
{
    return sexText(m_sex);
}

QString PatientInfo::heightText(bool withUnit, bool withSpace) const
{
    if (!isSet(m_height))
        return QString();
    if (m_unit == Metric)
        return wholeNumber(m_height) + unitSuffix("cm", withUnit, withSpace);

    // Feet and inches both come from the one rounded inch count, so 59.96
    // inches reads 5'0'' rather than 4'0'' or 4'12''.
    const double totalInches = std::trunc(m_height * inchesPerCm + 0.5);
    // 170 cm is 66.93 inches, rounded to 67, which splits into 5 feet and 7 inches: 5'7''.
    const double feet = std::floor(totalInches / 12.0);
    const double inches = totalInches - feet * 12.0;
    return wholeNumber(feet) + unitSuffix("'", withUnit, withSpace)
        + wholeNumber(inches) + unitSuffix("''", withUnit, withSpace);
}

QString PatientInfo::weightText(bool withUnit, bool withSpace) const
{
    if (!isSet(m_weight))
        return QString();
    if (m_unit == Metric)
        return wholeNumber(m_weight) + unitSuffix("kg", withUnit, withSpace);
    // 70 kg times 2.2046226 is 154.32, shown as "154"; the stored kilograms stay untouched.
    return wholeNumber(m_weight * poundsPerKg) + unitSuffix("lbs", withUnit, withSpace);
}

QString PatientInfo::bmiText() const
{
    // The zero check keeps the division below from running on a height that is set but zero.
    if (!isSet(m_height) || !isSet(m_weight) || m_height == 0.0)
        return QString();
    const double metres = m_height / 100.0;
    // 70 kg at 170 cm: 70 / (1.7 × 1.7) = 24.22, shown as "24.2".
    return QString::asprintf("%0.1f", m_weight / (metres * metres));
}
