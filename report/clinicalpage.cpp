/*
 * Builds and paints the clinical summary page from the night's computed figures. rows() turns the
 * NightMetrics of the analysis into label and value pairs, formatting each through ClinicalTexts,
 * so a figure with no defined value reads "--". paint() works down the page with one running y
 * coordinate: a heading, the rows with a rule under each, the flag line when flagText() returns
 * one, then the event rule and any count note, and last the version line pinned to the body's
 * bottom edge. The pen and font are set again before each block, because the blocks in between
 * change them.
 */
#include "clinicalpage.h"

#include <QPainter>

#include "branchcodes.h"
#include "buildconfig.h"
#include "clinicaltexts.h"
#include "fittedtext.h"
#include "oxidatacontroller.h"
#include "reportinput.h"
#include "reportstyle.h"

namespace {

// Five minutes in total at or below 88 % is the usual mark of a night worth a closer look.
constexpr qint64 flagSeconds = 5 * 60;

// A missing figure stays a bare "--" rather than "-- bpm"; "71.3" with "bpm" gives "71.3 bpm".
QString withUnit(const QString &value, const QString &unit)
{
    return value == QLatin1String("--") ? value : value + QLatin1Char(' ') + unit;
}

} // namespace

ClinicalPage::ClinicalPage(QPainter &painter, const ReportStyle &style, const ReportInput &input,
                           const NightAnalysis &analysis)
    : m_painter(painter)
    , m_style(style)
    , m_input(input)
    , m_analysis(analysis)
{
}

QString ClinicalPage::spo2Name() const
{
    // The branch code picks the name used in the SpO2 row labels.
    return BranchCodes::saysOxygenLevel(m_input.branchCode) ? tr("Oxygen level") : tr("SpO2");
}

QVector<QPair<QString, QString>> ClinicalPage::rows() const
{
    using T = ClinicalTexts;
    const NightMetrics &m = m_analysis.metrics;
    const QString spo2 = spo2Name();
    const auto percent = [](const std::optional<double> &v, int decimals) { return withUnit(T::number(v, decimals), QStringLiteral("%")); };
    const auto atTime = [](const QString &value, const QString &time) {
        // The time is only added to a real value; clockOf keeps just the time of day of the ISO
        // time.
        return value == QLatin1String("--") ? value : tr("%1 at %2").arg(value, T::clockOf(time));
    };
    // Shares are taken of valid time, not recorded time: 300 s of 14400 valid seconds gives "5 min
    // 0 s (2.1 % of valid time)".
    const auto thresholdTime = [&m](qint64 seconds) {
        return tr("%1 (%2 of valid time)").arg(T::duration(seconds), T::share(seconds, m.validSeconds));
    };
    // Without a rate the whole row reads "--", even though an event count exists.
    const auto odi = [](const std::optional<double> &rate, int events) {
        return rate ? tr("%1 per hour (%2 events)").arg(T::number(rate, 1)).arg(events) : QStringLiteral("--");
    };
    // Nadir, lowest and highest are whole numbers; widening them lets number() format them with 0
    // decimals and keep "--" when absent.
    const auto optionalInt = [](const std::optional<int> &v) {
        return v ? std::optional<double>(*v) : std::nullopt;
    };

    QVector<QPair<QString, QString>> rows;
    // Artefact time is recorded minus valid, as a share of recorded: 28800 recorded and 27360
    // valid seconds gives "5.0 %".
    rows << qMakePair(tr("Valid time"), tr("%1 of %2 recorded (artefacts %3)")
                                            .arg(T::duration(m.validSeconds), T::duration(m.recordedSeconds),
                                                 T::share(m.recordedSeconds - m.validSeconds, m.recordedSeconds)));
    // Built only when a mean exists; a missing SD alone still prints as "--" inside the pair.
    rows << qMakePair(tr("%1 mean ± SD").arg(spo2),
                      m.spo2Mean ? QStringLiteral("%1 ± %2 %").arg(T::number(m.spo2Mean, 1), T::number(m.spo2Sd, 1))
                                 : QStringLiteral("--"));
    rows << qMakePair(tr("%1 median").arg(spo2), percent(m.spo2Median, 1));
    rows << qMakePair(tr("%1 nadir").arg(spo2), atTime(percent(optionalInt(m.spo2Nadir), 0), m.spo2NadirTime));
    rows << qMakePair(tr("Time below 90 %"), thresholdTime(m.below90Seconds));
    rows << qMakePair(tr("Time at or below 88 %"), thresholdTime(m.atOrBelow88Seconds));
    rows << qMakePair(tr("Time below 85 %"), thresholdTime(m.below85Seconds));
    rows << qMakePair(tr("Time below 80 %"), thresholdTime(m.below80Seconds));
    rows << qMakePair(tr("Longest run at or below 88 %"), T::duration(m.longest88Seconds));
    rows << qMakePair(tr("ODI 3 %"), odi(m.odi3, m.events3));
    rows << qMakePair(tr("ODI 4 %"), odi(m.odi4, m.events4));
    rows << qMakePair(tr("Desaturation burden"), withUnit(T::number(m.burden, 1), tr("%·min per hour")));
    rows << qMakePair(tr("Pulse mean"), withUnit(T::number(m.pulseMean, 1), QStringLiteral("bpm")));
    rows << qMakePair(tr("Pulse lowest"),
                      atTime(withUnit(T::number(optionalInt(m.pulseMin), 0), QStringLiteral("bpm")), m.pulseMinTime));
    rows << qMakePair(tr("Pulse highest"),
                      atTime(withUnit(T::number(optionalInt(m.pulseMax), 0), QStringLiteral("bpm")), m.pulseMaxTime));
    return rows;
}

QString ClinicalPage::flagText() const
{
    // The threshold is inclusive: 299 s gives no flag, 300 s gives one.
    if (m_analysis.metrics.atOrBelow88Seconds < flagSeconds)
        return QString();
    return tr("Flag: %1 at or below 88 % in total, 5 minutes or more.")
        .arg(ClinicalTexts::duration(m_analysis.metrics.atOrBelow88Seconds));
}

void ClinicalPage::paint(const QRectF &body)
{
    const auto mm = [this](double v) { return m_style.mm(v); };
    QPainter &p = m_painter;
    p.setPen(Qt::black);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip;

    QFont heading = m_style.large;
    heading.setBold(true);
    p.setFont(heading);
    // The heading sits 4 mm into the body, and the first row starts 10 mm below the heading's top.
    double y = body.top() + mm(4);
    FittedText::draw(p, QRectF(body.left(), y, body.width(), mm(8)), flags, tr("Clinical summary"));
    y += mm(10);

    const double rowHeight = mm(8);
    // Labels take the left 75 mm, inset 2 mm on the left and kept 2 mm clear of the value column;
    // values fill the rest up to 2 mm from the right.
    const double labelWidth = mm(75);
    p.setFont(m_style.large);
    for (const auto &row : rows()) {
        FittedText::draw(p, QRectF(body.left() + mm(2), y, labelWidth - mm(4), rowHeight), flags, row.first);
        FittedText::draw(p, QRectF(body.left() + labelWidth, y, body.width() - labelWidth - mm(2), rowHeight), flags,
                         row.second);
        y += rowHeight;
        // The separator under each row uses the light minor pen; black is restored before the next
        // row's text.
        p.setPen(m_style.minorPen);
        p.drawLine(QPointF(body.left(), y), QPointF(body.right(), y));
        p.setPen(Qt::black);
    }

    const QString flag = flagText();
    if (!flag.isEmpty()) {
        // The flag uses the bold heading font, 3 mm below the last row.
        y += mm(3);
        p.setFont(heading);
        FittedText::draw(p, QRectF(body.left() + mm(2), y, body.width() - mm(4), rowHeight), flags, flag);
        y += rowHeight;
    }

    p.setFont(m_style.medium);
    y += mm(4);
    // The rule text is always shown; the count note is added only when it is non-empty, with a
    // blank line between the two.
    QStringList notes{ClinicalTexts::ruleText()};
    const QString countNote = ClinicalTexts::countNote(*m_input.recording, m_analysis.metrics);
    if (!countNote.isEmpty())
        notes << countNote;
    // The note box stops 8 mm above the body's bottom, which leaves the bottom 5 mm free for the
    // version line.
    const QRectF noteBox(body.left() + mm(2), y, body.width() - mm(4), body.bottom() - y - mm(8));
    p.drawText(noteBox, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, notes.join(QStringLiteral("\n\n")));

    p.setFont(m_style.small);
    p.drawText(QRectF(body.left(), body.bottom() - mm(5), body.width(), mm(5)), Qt::AlignLeft | Qt::AlignBottom,
               tr("Nocturnix %1").arg(QStringLiteral(NOCTURNIX_VERSION)));
}
