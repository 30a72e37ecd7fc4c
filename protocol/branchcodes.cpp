/*
 * Answers questions about a recorder's 8-character branch code by comparing it with fixed code
 * lists, its four-digit family prefix and its last four characters. modelName and settingsPicture
 * try single codes first, then the 2B01 prefix, then the prefix number. cloudDeviceType follows
 * the same order and ends in a row table. Most predicates compare strings exactly, while the
 * by-number groups go through wholeNumber, where leading zeros do not matter. No function keeps
 * state between calls.
 */
#include "branchcodes.h"

#include <QLatin1String>

#include <initializer_list>

namespace BranchCodes {

namespace {

// A linear scan; an empty list always gives false.
bool isOneOf(const QString &code, std::initializer_list<const char *> codes)
{
    for (const char *c : codes) {
        if (code == QLatin1String(c))
            return true;
    }
    return false;
}

// True when any listed prefix begins the code; an empty prefix would match every code.
bool startsWithOneOf(const QString &code, std::initializer_list<const char *> prefixes)
{
    for (const char *p : prefixes) {
        if (code.startsWith(QLatin1String(p)))
            return true;
    }
    return false;
}

// Codes named one by one here take precedence over their family rows in modelName.
QString exactModelName(const QString &code)
{
    if (code == QLatin1String("22010100"))
        return QStringLiteral("Pelsin O2 Ultra");
    if (isOneOf(code, {"2D010001", "2D010002"}))
        return QStringLiteral("Tarnel S");
    if (code == QLatin1String("2C100000"))
        return QStringLiteral("TR-40KM");
    if (code == QLatin1String("2C100002"))
        return QStringLiteral("TR-50KN");
    return {};
}

// The rows keyed by the model family number P; s is the last four characters.
QString familyModelName(int p, const QString &s)
{
    // Example: "21030001" gives p 2103, which lies inside 2101..2106, so the family name is
    // returned whatever the suffix.
    if (p >= 2101 && p <= 2106)
        return QStringLiteral("Pelsin_O2");
    if (p == 2107)
        return QStringLiteral("Dorvik");
    if (p >= 2301 && p <= 2303)
        return QStringLiteral("Somrel");
    // Family 2401 is split by suffix: "24010004" gets its own name and every other 2401 code gets
    // the family's.
    if (p == 2401)
        return s == QLatin1String("0004") ? QStringLiteral("Venrik") : QStringLiteral("Tarnel");
    if (p == 2501)
        return QStringLiteral("Wenlo");
    if (p == 2601)
        return QStringLiteral("Kivra");
    // Unlisted 2701 suffixes, "0000" included, fall back to the family's default name.
    if (p == 2701) {
        if (s == QLatin1String("0003"))
            return QStringLiteral("Bebrin S2");
        if (s == QLatin1String("0005"))
            return QStringLiteral("Lullen S1");
        if (s == QLatin1String("0006"))
            return QStringLiteral("Lullen S2");
        return QStringLiteral("Bebrin");
    }
    if (p == 2703)
        return s == QLatin1String("0001") ? QStringLiteral("Lullen S1") : QStringLiteral("Bebrin");
    if (p == 2704)
        return s == QLatin1String("0001") ? QStringLiteral("Lullen S2") : QStringLiteral("Bebrin S2");
    if (p == 2801)
        return QStringLiteral("Travin");
    if (p == 2901)
        return QStringLiteral("Fenmo");
    if (p == 5001)
        return QStringLiteral("Tarnel");
    return {};
}

// A code that is not all digits reads as 0, which matches none of the listed numbers, so it never
// joins a by-number group.
bool numberIsOneOf(const QString &code, std::initializer_list<long long> numbers)
{
    const long long n = wholeNumber(code);
    for (long long m : numbers) {
        if (n == m)
            return true;
    }
    return false;
}

} // namespace

QString modelName(const QString &code)
{
    // The exact table runs first, so "22010100", whose prefix 2201 belongs to no family, still
    // gets a name.
    const QString exact = exactModelName(code);
    if (!exact.isEmpty())
        return exact;
    const QString s = code.right(4);
    // This runs before the prefix number because "2B01" contains a letter and would make
    // prefixNumber return nullopt.
    if (isPelsinMaxFamily(code))
        return s == QLatin1String("0002") ? QStringLiteral("Pelsin O2 Peak Plus") : QStringLiteral("Pelsin O2 Peak");
    const std::optional<int> p = prefixNumber(code);
    // Codes with non-digit prefixes that are not in the exact table, such as other "2C10" or
    // "2D01" codes, have no name.
    if (!p)
        return {};
    return familyModelName(*p, s);
}

std::optional<int> prefixNumber(const QString &code)
{
    // Checked by hand: toInt() would also take signs and spaces, and make
    // "+210" or " 210" look like a model family.
    if (code.size() < 4)
        return std::nullopt;
    // Example: "27010003" accumulates 2, 27, 270 and then 2701.
    int number = 0;
    for (int i = 0; i < 4; ++i) {
        // unicode() compares code points, so non-ASCII digits fall outside '0'..'9' and are
        // refused.
        const ushort c = code.at(i).unicode();
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number;
}

bool isRefused(const QString &code)
{
    return isOneOf(code, {"24010009", "24010010", "24010007"});
}

bool usesConfigBlockA(const QString &code)
{
    return isOneOf(code, {"2D010001", "2D010002", "22010100"});
}

bool usesConfigBlockB(const QString &code)
{
    return isOneOf(code, {"2C100000", "2C100002"});
}

bool hasNeutralBranding(const QString &code)
{
    return isOneOf(code, {"23010001", "23020001", "27010002", "26010002", "24010002"});
}

bool isPulseOnly(const QString &code)
{
    return isOneOf(code, {"27010005", "27010006", "27030001", "27040001"});
}

bool hasPulseOnlyPrefix(const QString &code)
{
    return startsWithOneOf(code, {"2701", "2703", "2704"});
}

bool hasWideTrendPulseRange(const QString &code)
{
    const std::optional<int> p = prefixNumber(code);
    return p && (*p == 2701 || *p == 2703 || *p == 2704 || *p == 2801);
}

bool trendLacksO2Score(const QString &code)
{
    return isOneOf(code, {"2C100000", "2C100002"});
}

bool trendShowsAllSeries(const QString &code)
{
    return isOneOf(code, {"2D010001", "2D010002"});
}

bool isPelsinMaxFamily(const QString &code)
{
    return code.startsWith(QLatin1String("2B01"));
}

bool isOxygenLevelReport(const QString &code)
{
    return isOneOf(code, {"21070002", "24010004"});
}

bool saysOxygenLevel(const QString &code)
{
    return code == QLatin1String("24010004");
}

bool isBrandel(const QString &code)
{
    return isOneOf(code, {"29010002", "26010004", "2B010102", "2C100000"});
}

bool isSonvik(const QString &code)
{
    return isOneOf(code, {"29010001", "26010005", "2B010103", "21070002", "24010004", "2C100002"});
}

ReportBrand reportBrand(const QString &code)
{
    if (isBrandel(code))
        return ReportBrand::Brandel;
    if (isSonvik(code))
        return ReportBrand::Sonvik;
    return ReportBrand::None;
}

long long wholeNumber(const QString &code)
{
    // Hexadecimal letters, signs or spaces make no model number.
    for (QChar c : code) {
        // The conversion's ok flag below still decides whether the code becomes a number.
        if (!c.isDigit())
            return 0;
    }
    bool ok = false;
    // An empty code passes the loop but fails here, as does a number too long for a long long;
    // both give 0.
    const long long n = code.toLongLong(&ok, 10);
    return ok ? n : 0;
}

bool editsConfigBlockA(const QString &code)
{
    return isOneOf(code, {"2D010001", "2D010002"});
}

bool hasScreenKeySettings(const QString &code)
{
    return isOneOf(code, {"2B010000", "2B010100", "2B010102", "2B010002"});
}

bool hasNoEditableSettings(const QString &code)
{
    return isOneOf(code, {"2B010105", "22010100", "24010001"});
}

bool hasRingSettings(const QString &code)
{
    return numberIsOneOf(code, {24010000, 24010002, 24010003, 24010004, 24010008, 50010000, 50010001});
}

bool hasMotorTableVolume(const QString &code)
{
    // Kids codes count as motor-table volume too, so callers need not test both groups.
    return isKidsMotorTable(code) || numberIsOneOf(code, {28010000});
}

bool isKidsMotorTable(const QString &code)
{
    return numberIsOneOf(code, {26010000, 26010003});
}

bool hasVolumeSettings(const QString &code)
{
    return numberIsOneOf(code, {27010000, 27030000});
}

bool isBabyWithReminders(const QString &code)
{
    return numberIsOneOf(code, {27010003, 27040000});
}

bool isPulseOnlyBaby(const QString &code)
{
    return numberIsOneOf(code, {27010005, 27010006, 27030001, 27040001});
}

bool hasNoReminder(const QString &code)
{
    return numberIsOneOf(code, {23030000, 21010002});
}

bool hasEvenSpO2Threshold(const QString &code)
{
    return code == QLatin1String("27010002");
}

QString settingsPicture(const QString &code)
{
    // Exact codes come first. "2D010001" and "2D010002" have a non-digit prefix and would
    // otherwise fall through to an empty result.
    if (editsConfigBlockA(code))
        return QStringLiteral(":/images/tarnels.png");
    if (usesConfigBlockB(code))
        return QStringLiteral(":/TR502nd");
    if (code == QLatin1String("22010100"))
        return QStringLiteral("://images/pelsin_o2_ultra.png");
    // A prefix that is not four digits becomes 0 and matches no family below, so such a code can
    // only get a picture from the exact checks or the 2B01 check. The screen-key codes also start
    // with 2B01, but they are tested first and so get the first family's picture.
    const int p = prefixNumber(code).value_or(0);
    // The whole Pelsin_O2 family, not only its first member, shares the picture.
    if (hasScreenKeySettings(code) || (p >= 2101 && p <= 2106))
        return QStringLiteral(":/PelsinO2");
    // The rest of that family had none; every recorder with a model name has one.
    if (isPelsinMaxFamily(code))
        return QStringLiteral(":/PelsinO2Peak");
    if (p == 2107)
        return QStringLiteral(":/Dorvik");
    if (p >= 2301 && p <= 2303)
        return QStringLiteral(":/Somrel");
    if (p == 2401 || p == 5001)
        return QStringLiteral(":/Tarnel");
    if (p == 2501)
        return QStringLiteral(":/Wenlo");
    if (p == 2601)
        return QStringLiteral(":/Kivra");
    if (p == 2701 || p == 2703 || p == 2704)
        return QStringLiteral(":/Bebrin");
    if (p == 2801)
        return QStringLiteral(":/Travin");
    if (p == 2901)
        return QStringLiteral(":/Fenmo");
    return {};
}

int cloudDeviceType(const QString &code)
{
    // Exact codes come first, then the 2B01 family, whose letter makes prefixNumber fail.
    if (isOneOf(code, {"2D010001", "2D010002"}))
        return 81;
    if (code == QLatin1String("2C100002"))
        return 82;
    if (code == QLatin1String("2C100000"))
        return 83;
    if (code.startsWith(QLatin1String("2B01")))
        return 11;
    const std::optional<int> p = prefixNumber(code);
    if (!p)
        return -1;
    const QString s = code.right(4);
    // A row with a null suffix matches any last four characters of its family.
    struct Row { int prefix; const char *suffix; int type; };   // suffix nullptr: any
    static const Row rows[] = {
        {2107, nullptr, 17}, {2401, "0000", 20}, {2401, "0004", 59}, {2501, nullptr, 16},
        {2601, nullptr, 22}, {2701, "0000", 21}, {2701, "0003", 19}, {2701, "0005", 57},
        {2701, "0006", 58}, {2703, "0000", 21}, {2703, "0001", 57}, {2704, "0000", 19},
        {2704, "0001", 58}, {2801, nullptr, 18}, {2901, nullptr, 24}, {5001, nullptr, 20},
    };
    // The family ranges are tested before the table because table rows hold single prefixes only.
    if (*p >= 2101 && *p <= 2106)
        return 10;
    if (*p >= 2301 && *p <= 2303)
        return 13;
    for (const Row &row : rows) {
        // Rows are tried in order and the first match wins. For example, "27010005" has prefix
        // 2701 and suffix "0005", so it skips the "0000" and "0003" rows and returns 57. Unlisted
        // suffixes, such as in "24010001", fall through to -1.
        if (row.prefix == *p && (!row.suffix || s == QLatin1String(row.suffix)))
            return row.type;
    }
    return -1;
}

} // namespace BranchCodes
