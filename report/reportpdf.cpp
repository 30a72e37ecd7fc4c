/*
 * Paints the report into a PDF. write sets up an A4 portrait page with no margins at the class
 * resolution, gives a ReportHelper a painter on the writer and paints each page in turn. The
 * writeFile overloads wrap that in an OutputFile.
 */
#include "reportpdf.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "reporthelper.h"
#include "reportinput.h"

bool ReportPdf::write(const ReportInput &input, QIODevice *device)
{
    if (!input.isValid() || !device)
        return false;
    QPdfWriter writer(device);
    writer.setResolution(resolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                     QPageLayout::Millimeter));
    writer.setCreator(QStringLiteral("Nocturnix"));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    // Device units per millimetre: 300 / 25.4 ≈ 11.81, so the page below is about 2480 × 3508
    // units.
    const float scale = float(resolution / 25.4);
    ReportHelper report(input);
    report.setScale(scale);
    report.setPainter(&painter);
    const QRectF page(0, 0, scale * 210, scale * 297);
    for (int i = 0; i < report.pageCount(); ++i) {
        // The writer starts with one page open, so a new page is asked for only before the second
        // and later pages.
        if (i > 0)
            writer.newPage();
        report.paintPage(page, i);
    }
    return painter.end();
}

OutputFile::Result ReportPdf::writeFile(const ReportInput &input, OutputFile &file)
{
    return file.write([&input](QIODevice *device) { return write(input, device); });
}

bool ReportPdf::writeFile(const ReportInput &input, const QString &path, QString *error)
{
    OutputFile file(path);
    if (writeFile(input, file) == OutputFile::Written)
        return true;
    // NotProduced means the painting itself returned false; other results take OutputFile's own
    // error text.
    if (error)
        *error = file.result() == OutputFile::NotProduced ? QStringLiteral("the PDF could not be painted")
                                                          : file.errorString();
    return false;
}
