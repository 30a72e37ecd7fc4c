// Report painting against its floor: the same number of curve points drawn
// on the same device with no layout, text or grid.
#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextStream>

#include <cmath>

#include "oxidatacontroller.h"
#include "recordingwriter.h"
#include "reporthelper.h"
#include "reportinput.h"
#include "reportpdf.h"

namespace {

// Builds 36,000 samples, one a second for ten hours, and parses them as a file would be parsed, so
// the controller holds the points and duration the report reads. SpO2 swings about 92 by up to 4,
// pulse about 60 by up to 10, and motion cycles 0 to 63. At i = 0 the sample is {92, 60, 0}.
QSharedPointer<OxiDataController> tenHourNight()
{
    QVector<RawSample> samples;
    const int n = 10 * 3600;
    samples.reserve(n);
    for (int i = 0; i < n; ++i)
        samples.append({92 + int(4 * std::sin(i / 300.0)), 60 + int(10 * std::sin(i / 700.0)), i % 64});
    const QByteArray bytes = RecordingWriter::newFormat().kind(4).interval(1).layout(1)
                                 .start(QDateTime(QDate(2024, 3, 5), QTime(22, 0))).samples(samples).bytes();
    QSharedPointer<OxiDataController> night(new OxiDataController);
    night->parseBytes(bytes, QStringLiteral("2B010000"), QStringLiteral("bench"));
    return night;
}

// Two curves and the motion bars over `count` samples, spread over one rectangle.
void drawBareCharts(QPainter &p, const OxiDataController &night, int first, int count, const QRectF &area, double lineWidth)
{
    p.setRenderHint(QPainter::Antialiasing);
    // The count samples fill the width. For the whole night on the PDF, 180 mm at 300 dpi is about
    // 2126 px, so the samples sit about 0.059 px apart.
    const double step = area.width() / count;
    QPolygonF spo2, pulse;
    QVector<QLineF> motion;
    // Clamped so that a last hour shorter than 3600 samples stops at the end of the points. The
    // step still comes from count, so a short slice fills only the left part of the area.
    const int end = qMin(first + count, night.points.size());
    for (int i = first; i < end; ++i) {
        const double x = area.left() + (i - first) * step;
        // SpO2 takes the top third of the area, with 100 % at the top edge. For example, 94 % lies
        // 6 / 100 / 3 = 2 % of the height below the top.
        spo2.append(QPointF(x, area.top() + area.height() * (100 - night.points[i].spo2) / 100.0 / 3));
        // Pulse takes the middle third, with 150 bpm at its top. For example, 60 bpm gives (1 -
        // 0.4) / 3 + 1/3, which is about 0.53 of the height.
        pulse.append(QPointF(x, area.top() + area.height() * (1 - night.points[i].pulse / 150.0) / 3 + area.height() / 3));
        // The bars rise from the bottom edge by the raw motion value in device units; it is not
        // scaled to the area.
        motion.append(QLineF(x, area.bottom() - night.points[i].motion, x, area.bottom()));
    }
    p.setPen(QPen(Qt::red, lineWidth));
    p.drawPolyline(spo2);
    p.setPen(QPen(Qt::blue, lineWidth));
    p.drawPolyline(pulse);
    // The report draws motion bars without antialiasing, one call per chart.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::darkCyan, lineWidth));
    p.drawLines(motion);
}

// The device setup matches the report's: A4 portrait, no margins, 300 dpi, into memory. Page one
// draws the whole night. Each later page draws up to three one-hour slices.
double pdfFloorMs(const OxiDataController &night, int pages)
{
    QElapsedTimer timer;
    timer.start();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter p(&writer);
    // Converts millimetres to pixels at 300 dpi, about 11.81 px/mm.
    const double s = 300 / 25.4;
    const QRectF area(s * 16, s * 100, s * 180, s * 150);
    drawBareCharts(p, night, 0, night.points.size(), area, s * 0.16);
    const int hours = ReportHelper::hourCountFor(night.duration);
    for (int page = 1; page < pages; ++page) {
        writer.newPage();
        // Page 2 draws hours 0 to 2 and page 3 draws hours 3 to 5. Each slice is shifted by (h %
        // 3) × 10 mm − 80 mm.
        for (int h = (page - 1) * 3; h < hours && h < page * 3; ++h)
            drawBareCharts(p, night, h * 3600, 3600, area.translated(0, (h % 3) * s * 10 - s * 80), s * 0.16);
    }
    // Ends the document before the timer is read, so finishing the PDF is counted.
    p.end();
    return timer.nsecsElapsed() / 1e6;
}

double reportPdfMs(const ReportInput &input)
{
    QElapsedTimer timer;
    timer.start();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ReportPdf::write(input, &buffer);
    return timer.nsecsElapsed() / 1e6;
}

// Keeps the fastest of the runs. The start value of 1e18 is replaced by any real result.
template<typename F>
double bestOf(int runs, F f)
{
    double best = 1e18;
    for (int i = 0; i < runs; ++i)
        best = std::min(best, f());
    return best;
}

} // namespace

int main(int argc, char *argv[])
{
    // Pages are painted without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);

    const auto night = tenHourNight();
    ReportInput input;
    input.recording = night;
    input.branchCode = QStringLiteral("2B010000");
    // The floor draws as many pages as the report, so the ratio compares equal page counts.
    const int pages = ReportHelper::pageCountFor(night->duration);

    const double pdf = bestOf(5, [&] { return reportPdfMs(input); });
    const double pdfFloor = bestOf(5, [&] { return pdfFloorMs(*night, pages); });
    out << "PDF, 10 h at 1 sample/s, " << pages << " pages: " << pdf << " ms; bare curves " << pdfFloor
        << " ms; ratio " << pdf / pdfFloor << '\n';

    // 1050 × 1485 px is A4, 210 × 297 mm, at the 5 px/mm set below.
    QImage image(1050, 1485, QImage::Format_ARGB32_Premultiplied);
    const double screen = bestOf(20, [&] {
        QElapsedTimer timer;
        timer.start();
        QPainter p(&image);
        // The helper is built inside the timed work, so its construction is counted in each run.
        ReportHelper report(input);
        report.setScale(5);
        report.setPainter(&p);
        report.paintPage(QRectF(0, 0, 1050, 1485), 0);
        return timer.nsecsElapsed() / 1e6;
    });
    const double screenFloor = bestOf(20, [&] {
        QElapsedTimer timer;
        timer.start();
        QPainter p(&image);
        p.fillRect(image.rect(), Qt::white);
        // The floor draws the whole night in one chart, with a pen of 0.8 px.
        drawBareCharts(p, *night, 0, night->points.size(), QRectF(80, 500, 900, 750), 0.8);
        return timer.nsecsElapsed() / 1e6;
    });
    out << "Screen page 1 at 5 px/mm: " << screen << " ms; bare curves " << screenFloor << " ms; ratio "
        << screen / screenFloor << '\n';
    return 0;
}
