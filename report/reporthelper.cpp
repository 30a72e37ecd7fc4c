/*
 * Paints the pages of one recording's report through BasePaintHelper's painter. The constructor
 * fixes the duration, the page count and, only for a requested clinical page, the night analysis;
 * applyScale rebuilds m_style, so every millimetre measure follows the current scale. paintPage
 * dispatches by index: 0 is the summary, the last index is the clinical page when one was
 * requested, and any other index is a chart page of up to three hour rows. Each page starts with
 * paintPageFrame, which whitens the page and draws the header that the content sits below, and
 * ends with the footer.
 */
#include "reporthelper.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include "branchcodes.h"
#include "buildconfig.h"
#include "chartpainter.h"
#include "clinicalpage.h"
#include "fittedtext.h"
#include "oxidatacontroller.h"
#include "patientinfo.h"
#include "textblockpainter.h"

ReportHelper::ReportHelper(const ReportInput &input, QObject *parent)
    : BasePaintHelper(parent)
    , m_input(input)
    , m_duration(input.duration())
{
    setMargins(8, 8, 8, 8);
    m_pageCount = pageCountFor(input);
    // The analysis runs only when its page will be shown; its flag is false for pulse-only branch
    // codes.
    if (input.clinicalPage && input.isValid())
        m_analysis = NightAnalysis::analyse(*input.recording, !BranchCodes::isPulseOnly(input.branchCode));
    // m_style must exist before the first page is painted.
    applyScale();
}

// Started hours: 3600 s gives 1, 3601 s gives 2, and 0 or less gives 0.
int ReportHelper::hourCountFor(int durationSeconds)
{
    // In 64 bits: rounding up a duration near the int limit must not wrap.
    return durationSeconds <= 0 ? 0 : int((qint64(durationSeconds) + 3599) / 3600);
}

int ReportHelper::pageCountFor(int durationSeconds)
{
    // 3601 s is 2 started hours, so 1 + (2 + 2) / 3 = 2 pages; 36000 s is 10 hours, so 1 + 12 / 3
    // = 5 pages, whose chart pages hold 3, 3, 3 and 1 rows.
    if (durationSeconds <= 3600)
        return 1;
    return 1 + (hourCountFor(durationSeconds) + 2) / 3;
}

int ReportHelper::pageCountFor(const ReportInput &input)
{
    return pageCountFor(input.duration()) + (input.clinicalPage ? 1 : 0);
}

void ReportHelper::applyScale()
{
    m_style = ReportStyle::forScale(scale());
}

void ReportHelper::paintPage(const QRectF &pageRect, int pageIndex)
{
    QPainter *p = painter();
    // With no painter or an invalid input, nothing is drawn at all.
    if (!p || !m_input.isValid())
        return;
    // Saving and restoring keeps one page's pens, fonts and render hints from leaking into the
    // next page.
    p->save();
    if (pageIndex == 0)
        paintFirstPage(pageRect);
    else if (m_input.clinicalPage && pageIndex == pageCount() - 1)
        paintClinicalPage(pageRect);
    else
        paintChartPage(pageRect, pageIndex);
    // The footer is drawn last, so it lies on top of the page's content.
    paintFooter(pageRect);
    p->restore();
}

// A white page with its header; the header's rectangle, which the page's
// content starts below.
QRectF ReportHelper::paintPageFrame(const QRectF &pageRect, int pageNumber)
{
    QPainter &p = *painter();
    p.fillRect(pageRect, Qt::white);
    p.setPen(Qt::black);
    const QRectF cr = contentRect(pageRect);
    const QRectF header(cr.left(), cr.top(), cr.width(), m_style.mm(9.5));
    paintHeader(header, pageNumber);
    return header;
}

void ReportHelper::paintFirstPage(const QRectF &pageRect)
{
    QPainter &p = *painter();
    const QRectF cr = contentRect(pageRect);
    auto mm = [this](double v) { return m_style.mm(v); };
    const QRectF header = paintPageFrame(pageRect, 1);
    const QRectF patient(cr.left(), header.bottom() + mm(2), cr.width(), mm(38));

    TextBlockPainter text(p, m_style, m_input);
    ChartPainter charts(p, m_style, m_input);
    text.paintPatient(patient);

    const QString &code = m_input.branchCode;
    const double top = patient.bottom() + mm(2);
    // Pulse-only reports have no histogram, so every block spans the full width.
    if (BranchCodes::isPulseOnly(code)) {
        const QRectF measurement(cr.left(), top, cr.width(), mm(32));
        const QRectF statistics(cr.left(), measurement.bottom() + mm(2), cr.width(), mm(24));
        text.paintMeasurement(measurement);
        text.paintStatistics(statistics);
        charts.paintWholeNight(QRectF(cr.left(), statistics.bottom() + mm(2), cr.width(), mm(170)));
        return;
    }

    // Measurement and statistics share the left half, and the histogram's 58 mm equals their 32 +
    // 2 + 24 mm.
    const QRectF measurement(cr.left(), top, cr.width() / 2 - mm(1), mm(32));
    const QRectF statistics(cr.left(), measurement.bottom() + mm(2), measurement.width(), mm(24));
    const QRectF histogram(statistics.right() + mm(2), top, measurement.width(), mm(58));
    text.paintMeasurement(measurement);
    text.paintStatistics(statistics);
    charts.paintHistogram(histogram);

    // Each branch ends the whole-night chart at the same height: 27 + 2 + 10 + 2 + 129, 27 + 2 +
    // 141 and 170 mm below the histogram are each 170 mm.
    const QRectF tables(cr.left(), histogram.bottom() + mm(2), cr.width(), mm(27));
    switch (BranchCodes::reportBrand(code)) {
    case BranchCodes::ReportBrand::Brandel: {
        const QRectF drops(cr.left(), tables.bottom() + mm(2), cr.width(), mm(10));
        text.paintBands(tables);
        text.paintDrops(drops);
        charts.paintWholeNight(QRectF(cr.left(), drops.bottom() + mm(2), cr.width(), mm(129)));
        break;
    }
    case BranchCodes::ReportBrand::Sonvik:
        text.paintBands(tables);
        charts.paintWholeNight(QRectF(cr.left(), tables.bottom() + mm(2), cr.width(), mm(141)));
        break;
    case BranchCodes::ReportBrand::None:
        charts.paintWholeNight(QRectF(cr.left(), histogram.bottom() + mm(2), cr.width(), mm(170)));
        break;
    }
}

void ReportHelper::paintChartPage(const QRectF &pageRect, int pageIndex)
{
    QPainter &p = *painter();
    const QRectF cr = contentRect(pageRect);
    const QRectF header = paintPageFrame(pageRect, pageIndex + 1);

    // The 14 mm are the 2 mm gap under the header plus the two 6 mm gaps between the three rows.
    const int rowHeight = int((cr.bottom() - header.bottom() - m_style.mm(14)) / 3);
    QRect row(int(cr.left()), int(header.bottom() + m_style.mm(2)), int(cr.width()), rowHeight);
    ChartPainter charts(p, m_style, m_input);
    const int hours = hourCountFor(m_duration);
    // Page index 1 shows hours 0 to 2 and index 2 shows hours 3 to 5; the loop stops at the last
    // started hour, so the final page can hold fewer rows.
    for (int i = (pageIndex - 1) * 3, n = 0; i < hours && n < 3; ++i, ++n) {
        charts.paintHourRow(row, i);
        row.moveTop(int(row.bottom() + m_style.mm(6)));
    }
}

void ReportHelper::paintClinicalPage(const QRectF &pageRect)
{
    QPainter &p = *painter();
    const QRectF cr = contentRect(pageRect);
    const QRectF header = paintPageFrame(pageRect, pageCount());
    // The body starts 2 mm below the header and keeps the content rectangle's other edges.
    ClinicalPage(p, m_style, m_input, m_analysis).paint(cr.adjusted(0, header.bottom() - cr.top() + m_style.mm(2), 0, 0));
}

void ReportHelper::paintFooter(const QRectF &pageRect)
{
    // The footer appears only when the source's hash is known.
    if (m_input.sourceSha256.isEmpty())
        return;
    // In the bottom margin, below everything the page draws (its lowest
    // block ends half a millimetre into the margin).
    QPainter &p = *painter();
    QFont font = m_style.small;
    // At least 1 px, so a very small scale still gives a valid font size.
    font.setPixelSize(qMax(1, int(m_style.mm(1.8))));
    p.setFont(font);
    p.setPen(QColor(0x60, 0x60, 0x60));
    // The band runs 8 mm in from each side, from 6 mm to 2 mm above the page's bottom edge.
    const QRectF band(pageRect.left() + m_style.mm(8), pageRect.bottom() - m_style.mm(6), pageRect.width() - m_style.mm(16),
                      m_style.mm(4));
    p.drawText(band, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
               QStringLiteral("Nocturnix %1 · SHA-256 %2")
                   .arg(QStringLiteral(NOCTURNIX_VERSION), QString::fromLatin1(m_input.sourceSha256.left(12))));
}

QString ReportHelper::patientName() const
{
    const PatientInfo *patient = m_input.shownPatient();
    return patient ? patient->name() : QString();
}

void ReportHelper::paintHeader(const QRectF &header, int pageNumber)
{
    QPainter &p = *painter();
    const double w = header.width();
    // The title line is centred vertically on the top 90 % of the header.
    const double h90 = 0.9 * header.height();
    p.setFont(m_style.title);
    p.setPen(Qt::black);
    const double lineHeight = 1.1 * QFontMetricsF(m_style.title, p.device()).height();
    const double boxTop = header.top() + h90 / 2 - lineHeight / 2;

    QRectF title(header.left(), boxTop, 0.6 * w, h90);
    // Single-page reports have no page box; otherwise a box of 9 % of the width goes first, and
    // the title is narrowed so the two still take 60 % together.
    if (pageCount() != 1) {
        const QRect pageBox(int(header.left()), int(boxTop), int(0.09 * w), int(lineHeight));
        p.setPen(m_style.majorPen);
        p.drawRect(pageBox);
        p.setPen(Qt::black);
        FittedText::draw(p, pageBox, Qt::AlignCenter, QStringLiteral("%1/%2").arg(pageNumber).arg(pageCount()));
        title.setLeft(pageBox.right() + m_style.mm(2));
        title.setWidth(0.6 * w - (pageBox.width() + m_style.mm(2)));
    }
    if (BranchCodes::isOxygenLevelReport(m_input.branchCode)) {
        QFont smaller = m_style.title;
        // The oxygen-level title is drawn at 70 % of the title size, never below 1 px.
        smaller.setPixelSize(qMax(1, int(m_style.title.pixelSize() * 0.7)));
        p.setFont(smaller);
        p.drawText(title, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, tr("Oxygen Level Report"));
    } else {
        p.drawText(title, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, tr("Sleep Report"));
    }

    // The logo takes the rightmost 13 % of the header.
    const QRectF logoArea = header.adjusted(0.87 * w, 0, 0, 0);
    const BranchCodes::ReportBrand brand = BranchCodes::reportBrand(m_input.branchCode);
    if (brand != BranchCodes::ReportBrand::None) {
        const QImage logo(brand == BranchCodes::ReportBrand::Brandel ? QStringLiteral(":/BrandelLogo")
                                                                      : QStringLiteral(":/SonvikLogo"));
        // If the image cannot be loaded, the header simply has no logo.
        if (!logo.isNull()) {
            QRectF target(QPointF(0, 0), QSizeF(logo.size()));
            fitRectInto(target, logoArea);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(target, logo);
        }
    }

    p.setFont(m_style.large);
    // With no shown patient the label appears alone.
    const QString name = patientName().isEmpty() ? tr("Name:") : tr("Name:") + QLatin1Char(' ') + patientName();
    const QString date = tr("Measurement Date:") + QLatin1Char(' ')
        + m_input.dateLocale().toString(m_input.recording->startDate, m_input.dateFormat());
    const QFontMetricsF metrics(m_style.large, p.device());
    const double widest = qMax(metrics.horizontalAdvance(name), metrics.horizontalAdvance(date));
    // The name and date start at two thirds of the width, and they move left when the wider line
    // plus 1 mm would reach the logo area.
    QRectF box(2.0 / 3.0 * w, title.top(), w / 3, h90);
    if (box.left() + widest + m_style.mm(1) > logoArea.left())
        box.moveLeft(logoArea.left() - widest - m_style.mm(1));
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
    p.drawText(box, flags, name);
    // The date sits two thirds of the 90 % height below the name.
    p.drawText(box.translated(0, 2.0 / 3.0 * h90), flags, date);
}
