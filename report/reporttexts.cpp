/*
 * Builds the first-page texts that follow rules of their own from a recording's summary. Durations
 * are split into hours, minutes and seconds. Drop counts and per-hour rates respect the one-byte
 * counter's cap and its wrap. Start and end times use the given locale and format. Statistics
 * cells hide values no night can hold. Translations use the ReportHelper context.
 */
#include "reporttexts.h"

#include "oxidatacontroller.h"

namespace {

// Leading zero units are dropped: 3661 gives 1h1m1s, 61 gives 1m1s and 59 gives 59s. Hours have no
// cap, so 90000 gives 25h0m0s.
QString split(int seconds, bool translated)
{
    const int hours = seconds / 3600;
    const int minutes = seconds % 3600 / 60;
    const int rest = seconds % 60;
    // QT_TRANSLATE_NOOP below only marks the formats for extraction. This lambda translates them
    // at run time, or keeps the source text when translated is false.
    auto format = [translated](const char *source) {
        return translated ? QCoreApplication::translate("ReportHelper", source) : QString::fromLatin1(source);
    };
    if (hours > 0)
        return format(QT_TRANSLATE_NOOP("ReportHelper", "%1h%2m%3s")).arg(hours).arg(minutes).arg(rest);
    if (minutes > 0)
        return format(QT_TRANSLATE_NOOP("ReportHelper", "%1m%2s")).arg(minutes).arg(rest);
    return format(QT_TRANSLATE_NOOP("ReportHelper", "%1s")).arg(rest);
}

// Pulses above this the parser itself counts as invalid.
constexpr int maxPulse = 300;

QString statisticText(int value, int highest)
{
    // Zero, negatives and anything above the highest value print as "--", for example 101 for SpO2
    // or 301 for pulse.
    if (value < 1 || value > highest)
        return QStringLiteral("--");
    return QString::number(value);
}

int dropCount(const OxiDataController &night, int percent)
{
    return percent == 3 ? night.drops3 : night.drops4;
}

} // namespace

QString ReportTexts::formatDuration(int seconds)
{
    if (seconds < 0)
        return tr("Unknown");
    return split(seconds, true);
}

QString ReportTexts::durationText(int seconds, bool translated)
{
    return split(qMax(0, seconds), translated);
}

bool ReportTexts::isCapped(int drops3, int drops4, int percent)
{
    // A 4 % count is capped only by its own value. A 3 % count is also capped when the wrap test
    // matches: drops3 = 20 with drops4 = 230 (230 > 150, and 230 − 20 = 210 > 50) shows ">250".
    if (percent == 4)
        return drops4 > countCap;
    // Every 4 % drop is also a 3 % drop: a 3 % count far below a large 4 %
    // count means the recorder's one-byte counter wrapped.
    if (drops4 > 150 && drops4 - drops3 > 50)
        return true;
    return drops3 > countCap;
}

QString ReportTexts::dropCountText(int drops3, int drops4, int percent)
{
    if (isCapped(drops3, drops4, percent))
        return QStringLiteral(">%1").arg(countCap);
    return QString::number(percent == 3 ? drops3 : drops4);
}

QString ReportTexts::rateText(const OxiDataController &night, int percent)
{
    const bool capped = isCapped(night.drops3, night.drops4, percent);
    // A capped count enters the rate as 250, so 7200 s gives ">125.0". Both callers reach this
    // only when the duration is at least 3600 s, so the divisor is never zero.
    const int count = capped ? countCap : dropCount(night, percent);
    const QString rate = QString::number(double(count) / night.duration * 3600.0, 'f', 1);
    return capped ? QLatin1Char('>') + rate : rate;
}

QString ReportTexts::dropsOverText(const OxiDataController &night, int percent, bool withRate)
{
    const QString name = percent == 3 ? tr("Drops over 3%:") : tr("Drops over 4%:");
    QString text = name + QLatin1Char(' ')
        + tr("%1 times").arg(dropCountText(night.drops3, night.drops4, percent));
    // Nights under an hour get no rate here; dropsPerHourText shows "Time<1h" in the same case.
    if (withRate && night.duration >= 3600)
        text += QStringLiteral("  %1/h").arg(rateText(night, percent));
    return text;
}

QString ReportTexts::dropsPerHourText(const OxiDataController &night, int percent)
{
    if (night.duration < 3600)
        return tr("Drops per hour:") + QLatin1Char(' ') + tr("Time<1h");
    return tr("Drops per hour:") + rateText(night, percent) + QStringLiteral("/h");
}

QString ReportTexts::startDateText(const OxiDataController &night, const QLocale &locale, const QString &format)
{
    return tr("Start Date:") + QLatin1Char(' ') + locale.toString(night.startDate, format);
}

QString ReportTexts::startTimeText(const OxiDataController &night)
{
    return tr("Start Time:") + QLatin1Char(' ') + night.startTime.toString(QStringLiteral("HH:mm"));
}

QString ReportTexts::endTimeText(const OxiDataController &night)
{
    // The end is the start plus the stated duration, and only its clock time is shown, so an end
    // past midnight reads as an early hour.
    const QDateTime end = night.startDateTime.addSecs(night.duration);
    return tr("End Time:") + QLatin1Char(' ') + end.toString(QStringLiteral("HH:mm"));
}

QString ReportTexts::durationLine(const OxiDataController &night)
{
    return tr("Duration:") + QLatin1Char(' ') + durationText(night.duration, true);
}

QString ReportTexts::below90Line(const OxiDataController &night)
{
    // Unlike durationLine, this time is never translated, so its h, m and s letters stay as in the
    // source.
    return tr("<90% time:") + QLatin1Char(' ') + durationText(night.few90Duration, false);
}

QString ReportTexts::o2ScoreText(const OxiDataController &night)
{
    // 255 shows as "--". Any other value is stored in tenths, so 87 shows as "8.7".
    if (night.o2Score == 255)
        return tr("O2 Score:") + QStringLiteral(" --");
    return QStringLiteral("%1 %2").arg(tr("O2 Score:"), QString::number(night.o2Score / 10.0, 'f', 1));
}

QString ReportTexts::spo2StatisticText(int percent)
{
    return statisticText(percent, 100);
}

QString ReportTexts::pulseStatisticText(int bpm)
{
    return statisticText(bpm, maxPulse);
}
