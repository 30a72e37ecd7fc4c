/*
 * Lays a NightStudy out as A4 PDF pages, using StudyTable's texts. Each page has a title and
 * subtitle, one row per figure with a column per night plus three summary columns, and a footer
 * with the note, the program version and the page number. isLandscape picks the orientation from
 * the night count, nightsPerPage sets how many night columns fit, and pageCount follows from both.
 * write opens a margin-free QPdfWriter and calls paintPage once per page. All positions are in
 * millimetres scaled by unitsPerMm, so paintPage can paint on any device whose scale is given.
 */
#include "studypdf.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "buildconfig.h"
#include "nightstudy.h"
#include "studytable.h"

namespace {

// Millimetres.
constexpr double margin = 12;
// Column widths in millimetres: label, each night, then pooled and SD, then range. Portrait fits
// exactly: 60 + 3·16 + 24 + 24 + 30 = 186 = 210 − 2·12. Landscape uses 60 + 8·16 + 78 = 266 of the
// 273 available.
constexpr double labelWidth = 60;
constexpr double summaryWidth = 24;
constexpr double rangeWidth = 30;
constexpr double nightWidth = 16;
constexpr double rowHeight = 7.5;
constexpr double headerHeight = 11;

} // namespace

StudyPdf::StudyPdf(const NightStudy &study, const QString &subtitle)
    : m_study(study)
    , m_subtitle(subtitle)
{
}

bool StudyPdf::isLandscape() const
{
    // More than three nights turns every page to landscape, so four nights give one landscape page
    // with four night columns.
    return m_study.nights().size() > portraitNights;
}

int StudyPdf::nightsPerPage() const
{
    return isLandscape() ? landscapeNights : portraitNights;
}

int StudyPdf::pageCount() const
{
    const int nights = m_study.nights().size();
    // Ceiling division with at least one page. For example, 9 landscape nights give (9 + 7) / 8 =
    // 2 pages, and 0 nights still give 1.
    return qMax(1, (nights + nightsPerPage() - 1) / nightsPerPage());
}

void StudyPdf::paintPage(QPainter &p, int index, double unitsPerMm) const
{
    const StudyTable table(m_study);
    const double pageWidth = isLandscape() ? 297 : 210;
    const double pageHeight = isLandscape() ? 210 : 297;
    const auto mm = [unitsPerMm](double x, double y, double w, double h) {
        return QRectF(x * unitsPerMm, y * unitsPerMm, w * unitsPerMm, h * unitsPerMm);
    };
    // Point sizes follow the device's resolution, so text is sized in millimetres here.
    const auto font = [unitsPerMm](double heightMm, bool bold) {
        QFont f(QStringLiteral("Liberation Sans"));
        // Pixel size is in device units, so 3.2 mm at 300 dpi becomes round(3.2 × 11.81) = 38.
        f.setPixelSize(qMax(1, qRound(heightMm * unitsPerMm)));
        f.setBold(bold);
        return f;
    };

    p.save();
    p.setPen(Qt::black);
    p.setFont(font(5.5, true));
    p.drawText(mm(margin, margin, pageWidth - 2 * margin, 9), Qt::AlignLeft | Qt::AlignVCenter, StudyTable::title());
    p.setFont(font(3.2, false));
    p.drawText(mm(margin, margin + 9, pageWidth - 2 * margin, 6), Qt::AlignLeft | Qt::AlignVCenter, m_subtitle);

    const int first = index * nightsPerPage();
    // The last page takes only what is left. With 9 nights, page index 1 starts at night 8 and
    // holds one column.
    const int count = qMin(nightsPerPage(), m_study.nights().size() - first);
    const double top = margin + 20;
    QVector<double> widths{labelWidth};
    for (int i = 0; i < count; ++i)
        widths << nightWidth;
    widths << summaryWidth << summaryWidth << rangeWidth;
    QStringList headers{QString()};
    for (int i = 0; i < count; ++i)
        headers << table.nightHeader(first + i);
    headers << StudyTable::summaryHeaders();

    const auto row = [&](double y, double height, const QStringList &cells, bool bold) {
        double x = margin;
        for (int c = 0; c < cells.size(); ++c) {
            // Column 0 is the label and columns 1..count are nights, so anything past count is a
            // summary cell, which is shaded and bold.
            const bool summary = c > count;
            if (summary)
                p.fillRect(mm(x, y, widths.at(c), height), QColor(235, 240, 248));
            p.setFont(font(c == 0 ? 2.9 : 2.7, bold || summary));
            p.drawText(mm(x + 1, y, widths.at(c) - 2, height),
                       (c == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter | Qt::TextWordWrap, cells.at(c));
            x += widths.at(c);
        }
        p.setPen(QPen(QColor(170, 170, 170), 0.2 * unitsPerMm));
        // The rule under the row runs from the left margin to the right edge of the last cell
        // drawn.
        p.drawLine(mm(margin, y + height, x - margin, 0).topLeft(), mm(x, y + height, 0, 0).topLeft());
        p.setPen(Qt::black);
    };
    row(top, headerHeight, headers, true);
    for (int r = 0; r < table.rowCount(); ++r) {
        QStringList cells{StudyTable::figureName(m_study.rows().at(r).figure)};
        for (int i = 0; i < count; ++i)
            cells << table.nightCell(r, first + i);
        for (int c = 0; c < 3; ++c)
            cells << table.summaryCell(r, c);
        // Row r sits below the header at top + 11 + r·7.5 mm.
        row(top + headerHeight + r * rowHeight, rowHeight, cells, false);
    }

    // The footer sits 10 mm above the bottom margin (297 − 12 − 10 = 275 mm in portrait). Its
    // second line holds the version on the left and the page number on the right.
    const double footer = pageHeight - margin - 10;
    p.setFont(font(2.6, false));
    p.drawText(mm(margin, footer, pageWidth - 2 * margin, 5), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               StudyTable::note());
    p.drawText(mm(margin, footer + 5, pageWidth - 2 * margin, 5), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Nocturnix %1").arg(QLatin1String(NOCTURNIX_VERSION)));
    p.drawText(mm(margin, footer + 5, pageWidth - 2 * margin, 5), Qt::AlignRight | Qt::AlignVCenter,
               tr("Page %1 of %2").arg(index + 1).arg(pageCount()));
    p.restore();
}

bool StudyPdf::write(QIODevice *device) const
{
    // A study without nights writes nothing and returns false.
    if (!device || m_study.nights().isEmpty())
        return false;
    QPdfWriter writer(device);
    // paintPage gets resolution / 25.4, about 11.81 device units per millimetre.
    writer.setResolution(resolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                     isLandscape() ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    writer.setCreator(QStringLiteral("Nocturnix"));
    writer.setTitle(StudyTable::title());
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    for (int i = 0; i < pageCount(); ++i) {
        // newPage is called only between pages, so the file ends with pageCount pages.
        if (i > 0)
            writer.newPage();
        paintPage(painter, i, resolution / 25.4);
    }
    // The painter's end() decides whether the PDF counts as written.
    return painter.end();
}

OutputFile::Result StudyPdf::writeFile(OutputFile &file) const
{
    return file.write([this](QIODevice *device) { return write(device); });
}

bool StudyPdf::writeFile(const QString &path, QString *error) const
{
    OutputFile file(path);
    if (writeFile(file) == OutputFile::Written)
        return true;
    // NotProduced is turned into the no-nights message; any other failure uses OutputFile's own
    // error text.
    if (error)
        *error = file.result() == OutputFile::NotProduced ? QStringLiteral("the study has no nights")
                                                          : file.errorString();
    return false;
}
