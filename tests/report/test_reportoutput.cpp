/*
 * Checks report output end to end. PDFs are written through ReportPdf, ReportPrint, ReportOutput
 * and an external tool, then read back with the pdftotext and pdfinfo commands, so assertions run
 * on the visible text and the page count. Nights come from ReportFixture, and every output lands
 * in m_dir, which initTestCase validates first. Other slots drive the report widget, ReportZoom
 * and the save and export paths, checking status-bar text and the prompts recorded by
 * MessageBox::takeAsked. Several tests write the zoom mode and save folder into the shared
 * AppConfig::instance(), so each one sets what it relies on before using it.
 */
#include "test_reportoutput.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QPrinter>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QWheelEvent>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>

#include <climits>

#include "appconfig.h"
#include "deviceinfo.h"
#include "messagebox.h"
#include "o2reportwidget.h"
#include "outputfile.h"
#include "patientinfo.h"
#include "recorddatabase.h"
#include "reportfixture.h"
#include "reportoutput.h"
#include "reportpdf.h"
#include "reportprint.h"
#include "reportzoom.h"

void TestReportOutput::initTestCase()
{
    // Every later slot writes under m_dir, and a failure in initTestCase makes Qt Test skip the
    // remaining slots instead of failing each one on a missing folder.
    QVERIFY(m_dir.isValid());
}

QString TestReportOutput::pdfText(const QString &pdf, int page)
{
    QProcess p;
    // Both -f and -l are the same page, so only that page is extracted. -layout keeps column
    // spacing, and "-" sends the text to standard output.
    p.start("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), "-layout", pdf, "-"});
    // A timeout of 30 s, a missing command or a nonzero exit yields an empty string, so every
    // following contains() check fails with the page text in its message.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

int TestReportOutput::pdfPages(const QString &pdf)
{
    QProcess p;
    p.start("pdfinfo", {pdf});
    if (!p.waitForFinished(30000))
        return -1;
    // The pdfinfo output is read without checking the exit code. Only a "Pages:" line counts, e.g.
    // "Pages:          4" gives 4, and no match gives -1, which never equals an expected count.
    const auto match = QRegularExpression("Pages:\\s+(\\d+)").match(QString::fromUtf8(p.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

void TestReportOutput::firstPageVariants_data()
{
    // Each row holds a branch code, strings that must appear on page 1, and strings that must not.
    QTest::addColumn<QString>("branch");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("absent");
    // A one-page report must carry no "1/1" page mark.
    QTest::newRow("unknown code") << "2B010000"
                                  << QStringList{"Sleep Report", "Drops over 3%: 12 times", "SpO2(%)", "Ratio(%)", "O2 Score: 8.7", "Physician:"}
                                  << QStringList{"Oxygen level", "Drops per hour", "1/1"};
    QTest::newRow("Brandel: bands and drops block") << "2B010102"
                                  << QStringList{"Oxygen level", "Pulse Rate", "Drops per hour: Time<1h", "Physician:"}
                                  << QStringList{"Drops over 3%: 12 times  "};
    QTest::newRow("Sonvik: bands, no physician") << "2B010103"
                                  << QStringList{"Oxygen level", "95%-100%", "%Total"}
                                  << QStringList{"Physician:", "Drops per hour"};
    QTest::newRow("oxygen-level wording") << "24010004"
                                  << QStringList{"Oxygen Level Report", "Oxygen Level:", "Oxygen Level(%)", "Oxygen Level%"}
                                  << QStringList{"SpO2"};
    QTest::newRow("pulse-only") << "27010005" << QStringList{"Pulse Rate:", "Pulse Rate(/min)", "Motion"}
                                << QStringList{"SpO2", "Ratio(%)", "O2 Score", "<90% time"};
}

void TestReportOutput::firstPageVariants()
{
    QFETCH(QString, branch);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, absent);
    // The file is named after the branch, so no two rows share an output file.
    const QString pdf = m_dir.filePath(branch + ".pdf");
    // A 3000 s night is under an hour, which keeps the report on one page as the next line
    // demands.
    QVERIFY(ReportPdf::writeFile(ReportFixture::input(ReportFixture::night(3000, branch), branch), pdf));
    QCOMPARE(pdfPages(pdf), 1);
    const QString text = pdfText(pdf, 1);
    QVERIFY(text.contains("Measurement Date: Mar 5, 2024"));
    for (const QString &s : shown)
        QVERIFY2(text.contains(s), qPrintable(s + " missing in\n" + text));
    for (const QString &s : absent)
        QVERIFY2(!text.contains(s), qPrintable(s + " unexpected in\n" + text));
}

void TestReportOutput::statisticsShowOnlyPossibleReadings_data()
{
    // Samples are {SpO2, pulse} pairs, and 0xFF marks a missing reading. Expected rows list
    // highest, average and lowest. For "plain night", SpO2 97, 94, 95 gives 97, 95 (95.33 shown
    // whole) and 94, and pulse 61, 70, 64 gives 70, 65 and 61.
    QTest::addColumn<QByteArray>("recording");
    QTest::addColumn<QString>("branch");
    QTest::addColumn<QString>("spo2Row");
    QTest::addColumn<QString>("pulseRow");
    // Builds a new-format recording that starts at the fixture's evening. Rows can chain further
    // setters before bytes().
    const auto newNight = [](const QVector<RawSample> &samples) {
        return RecordingWriter::newFormat().start(ReportFixture::evening()).samples(samples);
    };
    QTest::newRow("plain night") << newNight({{97, 61}, {94, 70}, {95, 64}}).bytes() << "2B010000"
                                 << "SpO2: 97 95 94" << "Pulse Rate: 70 65 61";
    // With every pulse at 0xFF, only the pulse row turns to dashes, and SpO2 97 and 95 still
    // average 96.
    QTest::newRow("no valid pulse") << newNight({{97, 0xFF}, {95, 0xFF}}).bytes() << "2B010000"
                                    << "SpO2: 97 96 95" << "Pulse Rate: -- -- --";
    QTest::newRow("no valid SpO2") << newNight({{0xFF, 60}, {0xFF, 62}}).bytes() << "2B010000"
                                   << "SpO2: -- -- --" << "Pulse Rate: 62 61 60";
    // A raw SpO2 of 254 cannot be a percentage, so the highest column shows "--" while the average
    // and lowest show 94 and 93.
    QTest::newRow("raw SpO2 above 100") << newNight({{254, 60}, {93, 60}}).kind(4).summary(94, 93, 0, 0, 0, 90, 60).bytes()
                                        << "2B010000" << "SpO2: -- 94 93" << "Pulse Rate: 60 60 60";
    QTest::newRow("three-byte recorder's 0xFF markers")
        << RecordingWriter::oldFormat().threeByte().start(ReportFixture::evening()).summary(0xFF, 0xFF, 0, 0, 0, 0xFF, 0)
               .samples({{0xFF, 0xFF}, {0xFF, 0xFF}}).bytes()
        << "22010100" << "SpO2: -- -- --" << "Pulse Rate: -- -- --";
}

void TestReportOutput::statisticsShowOnlyPossibleReadings()
{
    QFETCH(QByteArray, recording);
    QFETCH(QString, branch);
    QSharedPointer<OxiDataController> night(new OxiDataController);
    QVERIFY(night->parseBytes(recording, branch, QStringLiteral("statistics")));
    // The data tag goes into the file name, so each row writes its own PDF.
    const QString pdf = m_dir.filePath(QStringLiteral("statistics-%1.pdf").arg(QTest::currentDataTag()));
    QVERIFY(ReportPdf::writeFile(ReportFixture::input(night, branch), pdf));
    // simplified() collapses the layout padding to single spaces, e.g. "SpO2:    97    95    94"
    // becomes "SpO2: 97 95 94", which the row strings rely on.
    const QString text = pdfText(pdf, 1).simplified();
    QVERIFY2(text.contains("Highest Average Lowest"), qPrintable(text));
    QFETCH(QString, spo2Row);
    QFETCH(QString, pulseRow);
    QVERIFY2(text.contains(spo2Row), qPrintable(spo2Row + " missing in\n" + text));
    QVERIFY2(text.contains(pulseRow), qPrintable(pulseRow + " missing in\n" + text));
}

void TestReportOutput::defaultPatientShowsOnlyWhatWasEntered_data()
{
    // Each row is the body of the [General] group. The second row adds placeholder values that
    // must not show up as entered data.
    QTest::addColumn<QByteArray>("ini");
    QTest::newRow("only a name") << QByteArray("isFirstStart=false\nisEmpty=false\nname=Ada Quill\n");
    QTest::newRow("an earlier build's placeholders")
        << QByteArray("isFirstStart=false\nisEmpty=false\nname=Ada Quill\nsex=0\nbirthday=\nheight=160.5\nweight=160.5\nunit=0\n");
}

void TestReportOutput::defaultPatientShowsOnlyWhatWasEntered()
{
    QFETCH(QByteArray, ini);
    const QString path = m_dir.filePath("config.ini");
    QFile file(path);
    // Truncate replaces the previous row's config.ini instead of appending to it.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[General]\n" + ini);
    file.close();
    AppConfig config(path);
    QVERIFY(config.load());

    // The night's own PatientInfo is left default, so any details shown must come from the
    // config's default patient.
    PatientInfo own;   // the night's own details: never entered
    ReportInput in = ReportFixture::input(ReportFixture::night(3000), "2B010000");
    in.patient = &own;
    in.defaultPatient = &config.defaultPatient();
    const QString pdf = m_dir.filePath("default-patient.pdf");
    QVERIFY(ReportPdf::writeFile(in, pdf));
    const QString text = pdfText(pdf, 1).simplified();
    // After simplified(), the labels standing directly next to each other prove that no value was
    // printed between them.
    for (const char *shown : {"Name: Ada Quill", "Gender: Date of Birth: Height: Weight:", "BMI: Physician:"})
        QVERIFY2(text.contains(shown), qPrintable(QString(shown) + " missing in\n" + text));
    // These are the kinds of text the placeholder sex, birthday, height and unit fields would
    // produce if printed.
    for (const char *absent : {"Male", "2000", "lbs", "cm"})
        QVERIFY2(!text.contains(absent), qPrintable(QString(absent) + " unexpected in\n" + text));
}

void TestReportOutput::chartPagesCarryThreeHours()
{
    const QString pdf = m_dir.filePath("seven.pdf");
    // Seven hours gives the summary page plus chart pages holding 3, 3 and 1 hour rows, so 4 pages
    // in all.
    QVERIFY(ReportPdf::writeFile(ReportFixture::input(ReportFixture::night(7 * 3600), "2B010000"), pdf));
    QCOMPARE(pdfPages(pdf), 4);
    // Hour rows per page, indexed by page - 1. Page 1 is the summary and is not counted.
    const int rows[] = {0, 3, 3, 1};
    for (int page = 1; page <= 4; ++page) {
        const QString text = pdfText(pdf, page);
        QVERIFY2(text.contains(QStringLiteral("%1/4").arg(page)), qPrintable(text));
        if (page > 1)
            QCOMPARE(text.count("Pulse Rate(/min)"), rows[page - 1]);
    }
    // Hour rows are labelled every six minutes from their hour's start.
    QVERIFY(pdfText(pdf, 2).contains("22:06"));
    // Page 4 holds only the seventh hour, and its label six minutes before that hour's end
    // confirms the row starts at the recording's sixth-hour mark.
    QVERIFY(pdfText(pdf, 4).contains("04:54"));
    // The summary shows the full duration in the format tested by formatDuration.
    QVERIFY(pdfText(pdf, 1).contains("Duration: 7h0m0s"));
}

void TestReportOutput::toolUsesTheRecordingsPatient()
{
    const QString dataDir = m_dir.filePath("data");
    const QString sn = "BR0001";
    const QString checkTime = "20240305220000";
    // The recording is placed at data/<sn>/<checkTime>, and the same sn + checkTime string keys
    // the stored patient below.
    QVERIFY(QDir().mkpath(dataDir + "/" + sn));
    QVERIFY(RecordDatabase::instance().openAt(dataDir));
    PatientInfo patient;
    patient.setName("Ada Quill");
    patient.setUserId("ID-42");
    patient.setPhysician("Dr. Marsh");
    patient.setRemarks("slept on the left side");
    patient.setEmpty(false);
    QVERIFY(RecordDatabase::instance().savePatientOfRecord(sn + checkTime, patient));
    // The database is closed before the separate tool process runs against the same data
    // directory.
    RecordDatabase::instance().close();

    // 4000 samples at an interval of 1 give 4000 s: one full hour row plus a partial one, both on
    // one chart page.
    const QByteArray bytes = RecordingWriter::newFormat().kind(4).interval(1).start(ReportFixture::evening())
                                 .samples(QVector<RawSample>(4000, {95, 60, 0})).bytes();
    QFile file(dataDir + "/" + sn + "/" + checkTime);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    const QString pdf = m_dir.filePath("tool.pdf");
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // HOME points at the temporary folder, so anything the tool reads or writes under the home
    // folder stays inside the test's directory.
    env.insert("HOME", m_dir.path());
    env.remove("QT_QPA_PLATFORM");   // the tool picks its platform itself
    tool.setProcessEnvironment(env);
    tool.start(NOCTURNIX_TOOL, {"pdf", file.fileName(), "--branch", "2B010102", "--data-dir", dataDir, "-o", pdf});
    QVERIFY(tool.waitForFinished(60000));
    // The tool's standard error becomes the failure message.
    QVERIFY2(tool.exitCode() == 0, tool.readAllStandardError().constData());
    QCOMPARE(pdfPages(pdf), 2);   // 4000 s: two hour rows on one chart page
    const QString first = pdfText(pdf, 1);
    // The patient fields must come from the database entry, since the recording bytes carry none
    // of them.
    for (const char *s : {"Name: Ada Quill", "ID#: ID-42", "Physician: Dr. Marsh", "slept on the left side", "1/2"})
        QVERIFY2(first.contains(s), qPrintable(QString(s) + " missing in\n" + first));
    QVERIFY(pdfText(pdf, 2).contains("2/2"));
}

void TestReportOutput::printsOnlyTheChosenRange_data()
{
    // from = 0 leaves the printer's range unset, so every page prints. Page marks are expected in
    // order on the printed PDF's pages.
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("pageMarks");
    // A 7-hour report has 4 pages, and printing 2-3 gives PDF pages that still carry their report
    // marks 2/4 and 3/4.
    QTest::newRow("pages 2-3 of 4") << 7 << 2 << 3 << QStringList{"2/4", "3/4"};
    QTest::newRow("every page") << 4 << 0 << 0 << QStringList{"1/3", "2/3", "3/3"};
    // A 4-hour report has 3 pages, so asking for 3-9 prints only page 3.
    QTest::newRow("range past the end") << 4 << 3 << 9 << QStringList{"3/3"};
    // A one-hour report is a single page with no page mark, so its title is checked instead.
    QTest::newRow("one-page report") << 1 << 0 << 0 << QStringList{"Sleep Report"};
}

void TestReportOutput::printsOnlyTheChosenRange()
{
    QFETCH(int, hours);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, pageMarks);
    const QString pdf = m_dir.filePath(QStringLiteral("print-%1-%2-%3.pdf").arg(hours).arg(from).arg(to));
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    if (from > 0) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(from, to);
    }
    // printPages returns the number of pages it painted, which must match both the expected marks
    // and the page count of the resulting PDF.
    const int painted = ReportPrint::printPages(ReportFixture::input(ReportFixture::night(hours * 3600), "2B010000"), printer);
    QCOMPARE(painted, pageMarks.size());
    QCOMPARE(pdfPages(pdf), pageMarks.size());
    for (int i = 0; i < pageMarks.size(); ++i)
        QVERIFY2(pdfText(pdf, i + 1).contains(pageMarks[i]), qPrintable(pageMarks[i]));
}

void TestReportOutput::widgetPaintsOnlyExposedPages_data()
{
    // 1050 px at 5 px/mm is 210 mm of page width. Halving the scale halves both dimensions.
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("size");
    QTest::newRow("5 px/mm") << 5.0 << QSize(1050, 5980);
    QTest::newRow("zoomed out to 2.5 px/mm") << 2.5 << QSize(525, 2990);
}

void TestReportOutput::widgetPaintsOnlyExposedPages()
{
    QFETCH(double, scale);
    QFETCH(QSize, size);
    O2ReportWidget widget(ReportFixture::input(ReportFixture::night(7 * 3600), "2B010000"));
    widget.setScale(scale);
    QCOMPARE(widget.size(), size);
    // k converts positions written for 5 px/mm to the row's scale, so the same document areas are
    // exposed at either zoom.
    const double k = scale / 5;
    QImage image(widget.size(), QImage::Format_ARGB32);
    // This band lies within a single page, so only that page may be painted.
    widget.render(&image, QPoint(), QRegion(0, int(1600 * k), size.width(), int(500 * k)));
    QCOMPARE(widget.lastPaintedPages(), QVector<int>{1});
    // This band reaches across a page boundary, so two pages are painted.
    widget.render(&image, QPoint(), QRegion(0, int(2900 * k), size.width(), int(200 * k)));
    QCOMPARE(widget.lastPaintedPages(), (QVector<int>{1, 2}));
    QCOMPARE(image.pixelColor(int(20 * k), int(100 * k)), QColor(Qt::white));   // the region lands at the image origin
}

void TestReportOutput::zoomFitsTheArea_data()
{
    QTest::addColumn<QSize>("area");
    // The areas model the viewport left on typical screens, plus a window narrower than the page.
    QTest::newRow("1366 x 768 laptop") << QSize(1060, 600);
    QTest::newRow("1600 x 1000 screen") << QSize(1290, 830);
    QTest::newRow("narrow window") << QSize(480, 700);
}

// Fit width shows the whole page width without a horizontal scroll bar;
// fit page shows a whole page.
void TestReportOutput::zoomFitsTheArea()
{
    QFETCH(QSize, area);
    // The stored zoom is set to "width", so the new ReportZoom starts in FitWidth whatever an
    // earlier test saved.
    AppConfig::instance().setReportZoom(QStringLiteral("width"));
    QScrollArea scroll;
    scroll.resize(area);
    auto *report = new O2ReportWidget(ReportFixture::input(ReportFixture::night(7 * 3600), "2B010000"));
    scroll.setWidget(report);
    ReportZoom zoom(&scroll);
    zoom.setReport(report);
    scroll.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scroll));

    QCOMPARE(zoom.mode(), ReportZoom::FitWidth);
    // QTRY_VERIFY waits for the layout that follows showing and fitting. A fitted width must not
    // exceed the viewport, or a horizontal scroll bar would appear.
    QTRY_VERIFY(report->width() <= scroll.viewport()->width());
    // The width may fall at most 3 px short of the viewport, which allows for rounding of the
    // scale.
    QVERIFY2(report->width() >= scroll.viewport()->width() - 3,
             qPrintable(QStringLiteral("%1 in %2").arg(report->width()).arg(scroll.viewport()->width())));
    QVERIFY(!scroll.horizontalScrollBar()->isVisible());

    zoom.fitPage();
    QCOMPARE(zoom.mode(), ReportZoom::FitPage);
    // Fit page must make the whole first page visible in height, not just in width.
    QTRY_VERIFY(report->pageRect(0).bottom() <= scroll.viewport()->height());
    QVERIFY(report->width() <= scroll.viewport()->width());

    // Fitted zooms follow the area.
    zoom.fitWidth();
    // Widening the window by 200 px must make the fitted zoom recompute without another call.
    scroll.resize(area.width() + 200, area.height());
    QTRY_VERIFY(report->width() >= scroll.viewport()->width() - 3);
    QVERIFY(report->width() <= scroll.viewport()->width());
}

void TestReportOutput::zoomFollowsWheelAndIsKept()
{
    // FitWidth is stored first, so `fitted` below is a known starting scale.
    AppConfig::instance().setReportZoom(QStringLiteral("width"));
    QScrollArea scroll;
    scroll.resize(900, 600);
    auto *report = new O2ReportWidget(ReportFixture::input(ReportFixture::night(3 * 3600), "2B010000"));
    scroll.setWidget(report);
    ReportZoom zoom(&scroll);
    zoom.setReport(report);
    const double fitted = report->scale();

    auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
        // angleDelta (0, delta) with 120 is one standard wheel notch. The event goes to the
        // viewport, the widget a QScrollArea receives wheel input on.
        QWheelEvent event(QPointF(50, 50), scroll.viewport()->mapToGlobal(QPoint(50, 50)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(scroll.viewport(), &event);
    };
    wheel(120, Qt::NoModifier);
    // A plain wheel turn scrolls and must leave the scale unchanged.
    QCOMPARE(report->scale(), fitted);
    wheel(120, Qt::ControlModifier);
    QVERIFY(report->scale() > fitted);
    QCOMPARE(zoom.mode(), ReportZoom::Custom);
    // Two notches out after one in end below the fitted scale, which proves zooming out works past
    // the starting point.
    wheel(-120, Qt::ControlModifier);
    wheel(-120, Qt::ControlModifier);
    const double zoomedOut = report->scale();
    QVERIFY(zoomedOut < fitted);

    // The next start opens at the same zoom.
    ReportZoom next(&scroll);
    // A fresh ReportZoom reads the mode and scale from AppConfig, which is how the next start
    // restores them. The 0.01 tolerance allows for how the scale is stored.
    QCOMPARE(next.mode(), ReportZoom::Custom);
    QVERIFY(qAbs(next.scale() - zoomedOut) < 0.01);
    zoom.fitPage();
    // Choosing fit page is saved too, and this leaves FitPage in the shared config, which later
    // zoom tests override.
    QCOMPARE(ReportZoom(&scroll).mode(), ReportZoom::FitPage);
}

void TestReportOutput::saveStartsInDocumentsThenWhereSaved()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    AppConfig &config = AppConfig::instance();
    // A fresh installation stores the program's own folder.
    config.setSavePath(AppConfig::appDataDir());
    // A save path equal to the program's data folder is treated as unset, so the dialog opens in
    // Documents.
    QCOMPARE(ReportOutput::startFolder(), documents);
    config.setSavePath(m_dir.path());
    QCOMPARE(ReportOutput::startFolder(), m_dir.path());
    config.setSavePath(m_dir.filePath("gone since"));
    // A stored folder that no longer exists falls back to Documents as well.
    QCOMPARE(ReportOutput::startFolder(), documents);
}

void TestReportOutput::failedPdfWarns()
{
    // Drains prompts recorded by earlier tests, so the count below sees only this one.
    MessageBox::takeAsked();
    QStatusBar status;
    // The parent folders do not exist, so creating the file fails.
    const QString path = m_dir.filePath("no/such/dir/report.pdf");
    QVERIFY(!ReportOutput::savePdfTo(nullptr, ReportFixture::input(ReportFixture::night(600), "2B010000"), path, &status));
    QVERIFY(!QFile::exists(path));
    // A failed PDF save both sets the status text and raises one warning box.
    QCOMPARE(status.currentMessage(), QStringLiteral("create file failed"));
    const QList<MessageBox::Asked> asked = MessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].icon, QMessageBox::Warning);
    QCOMPARE(asked[0].title, QStringLiteral("warning"));
    QCOMPARE(asked[0].text, QStringLiteral("Save as PDF failed"));

    const QString good = m_dir.filePath("good.pdf");
    QVERIFY(ReportOutput::savePdfTo(nullptr, ReportFixture::input(ReportFixture::night(600), "2B010000"), good, &status));
    QCOMPARE(status.currentMessage(), QStringLiteral("save pdf completed"));
    // A 600 s night fits on one page.
    QCOMPARE(pdfPages(good), 1);
}

void TestReportOutput::failedCsvSaysSoInStatusBar()
{
    MessageBox::takeAsked();
    QStatusBar status;
    const auto input = ReportFixture::input(ReportFixture::night(60), "2B010000");
    QVERIFY(!ReportOutput::exportCsvTo(input, m_dir.filePath("no/dir/x.csv"), &status));
    QCOMPARE(status.currentMessage(), QStringLiteral("create file failed"));
    // Unlike the PDF path, a failed CSV export reports only in the status bar and asks nothing.
    QVERIFY(MessageBox::takeAsked().isEmpty());
    const QString path = m_dir.filePath("x.csv");
    QVERIFY(ReportOutput::exportCsvTo(input, path, &status));
    QCOMPARE(status.currentMessage(), QStringLiteral("save csv completed"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A 60 s night gives 61 line breaks, one more than its 60 seconds of samples.
    QCOMPARE(file.readAll().count('\n'), 61);
}

void TestReportOutput::fullDiskLeavesNothing_data()
{
    QTest::addColumn<bool>("isPdf");
    // spaceLeft limits how many bytes OutputFile accepts: 0 fails on the first write, 4096 after
    // that many bytes. `earlier` is content already under the target name that must survive.
    QTest::addColumn<qint64>("spaceLeft");
    QTest::addColumn<QByteArray>("earlier");   // a file already under the name
    QTest::newRow("PDF, disk already full") << true << qint64(0) << QByteArray();
    QTest::newRow("PDF, full after 4096 bytes") << true << qint64(4096) << QByteArray();
    QTest::newRow("CSV, full after 4096 bytes") << false << qint64(4096) << QByteArray();
    QTest::newRow("CSV over an earlier export") << false << qint64(4096) << QByteArray("earlier export\n");
}

void TestReportOutput::fullDiskLeavesNothing()
{
    QFETCH(bool, isPdf);
    QFETCH(qint64, spaceLeft);
    QFETCH(QByteArray, earlier);
    // Each row gets its own directory, so the listing below sees only this row's files.
    QTemporaryDir dir;
    const QString name = isPdf ? "night.pdf" : "night.csv";
    const QString path = dir.filePath(name);
    if (!earlier.isEmpty()) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(earlier);
    }
    OutputFile file(path);
    // Simulates a full disk through OutputFile rather than a real one. The 3-hour night is meant
    // to produce more than 4096 bytes of output.
    file.setSpaceLeft(spaceLeft);
    MessageBox::takeAsked();
    QStatusBar status;
    const ReportInput input = ReportFixture::input(ReportFixture::night(3 * 3600), "2B010000");
    QVERIFY(isPdf ? !ReportOutput::savePdfTo(nullptr, input, file, &status)
                  : !ReportOutput::exportCsvTo(input, file, &status));

    QCOMPARE(file.result(), OutputFile::NoSpace);
    QVERIFY2(file.errorString().contains("not enough space"), qPrintable(file.errorString()));
    QCOMPARE(status.currentMessage(), ReportOutput::noSpaceText());
    const QList<MessageBox::Asked> asked = MessageBox::takeAsked();
    // As with the other failures, only the PDF path shows a warning box.
    QCOMPARE(asked.size(), isPdf ? 1 : 0);
    if (isPdf)
        QVERIFY2(asked[0].text.contains("not enough space"), qPrintable(asked[0].text));
    // Nothing new under the name and no temporary file beside it.
    const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left, earlier.isEmpty() ? QStringList() : QStringList{name});
    if (!earlier.isEmpty()) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        // An earlier file under the name must keep its exact bytes, not a partial new export.
        QCOMPARE(old.readAll(), earlier);
    }
}

void TestReportOutput::pagesOnlyForSamplesPresent_data()
{
    // duration is the length the recording claims, and samples is how many it holds. Expected
    // pages follow the samples: 14400 held gives 4 hours, a summary page plus rows 3 and 1, so 3
    // pages.
    QTest::addColumn<int>("duration");
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("pages");
    // An INT_MAX claim over 600 samples must still give a single page and no huge loop or
    // allocation.
    QTest::newRow("the int limit with ten minutes held") << INT_MAX << 600 << 1;
    QTest::newRow("ten hours promised, four held") << 36000 << 4 * 3600 << 3;
    QTest::newRow("a last partial interval still counts") << 3601 << 3600 << 2;
}

void TestReportOutput::pagesOnlyForSamplesPresent()
{
    // The parser refuses such files; a recording filled by other means must
    // still get pages only for what it holds.
    QFETCH(int, duration);
    QFETCH(int, samples);
    QFETCH(int, pages);
    QSharedPointer<OxiDataController> night = ReportFixture::night(samples);
    // The claimed duration is overwritten after the fixture has filled the samples.
    night->duration = duration;
    const QString pdf = m_dir.filePath(QStringLiteral("bounded-%1.pdf").arg(QTest::currentDataTag()));
    QVERIFY(ReportPdf::writeFile(ReportFixture::input(night, "2B010000"), pdf));
    QCOMPARE(pdfPages(pdf), pages);
}

void TestReportOutput::proposedNames_data()
{
    // Expected names are the patient's name, or the serial when there is no name, followed by the
    // recording's date and time taken from checkTime.
    QTest::addColumn<QString>("patient");
    QTest::addColumn<QString>("sn");
    QTest::addColumn<QString>("name");
    QTest::newRow("patient") << "Anna Berg" << "SN0001" << "Anna Berg 2024-03-05 2200";
    QTest::newRow("no patient: the serial number") << "" << "SN0001" << "SN0001 2024-03-05 2200";
    QTest::newRow("neither") << "" << "" << "2024-03-05 2200";
    // Separators become "_" and so does a leading dot. "../../etc/passwd" maps to
    // "_._.._etc_passwd", keeping the inner dots.
    QTest::newRow("path characters") << "../../etc/passwd" << "SN0001" << "_._.._etc_passwd 2024-03-05 2200";
    QTest::newRow("characters Windows refuses") << "A<B>C:D\"E|F?G*H" << "SN0001" << "A_B_C_D_E_F_G_H 2024-03-05 2200";
    // Control characters become "_" rather than being trimmed, so the trailing tab leaves a
    // trailing "_".
    QTest::newRow("line break and tab") << "Eve\nSmith\t" << "SN0001" << "Eve_Smith_ 2024-03-05 2200";
    // A name made only of spaces counts as no name, so the serial is used.
    QTest::newRow("only unsafe spaces") << "   " << "SN0001" << "SN0001 2024-03-05 2200";
    // A leading "-" is replaced, so the name cannot start like a command-line option.
    QTest::newRow("an option") << "-rf" << "SN0001" << "_rf 2024-03-05 2200";
    // Names are cut to 80 characters before the date part is added.
    QTest::newRow("very long") << QString(300, QLatin1Char('x')) << "SN0001" << QString(80, QLatin1Char('x')) + " 2024-03-05 2200";
    QTest::newRow("not Latin") << QString::fromUtf8("王小明") << "SN0001" << QString::fromUtf8("王小明 2024-03-05 2200");
}

void TestReportOutput::proposedNames()
{
    QFETCH(QString, patient);
    QFETCH(QString, sn);
    PatientInfo person;
    person.setName(patient);
    // An empty name also marks the patient empty, which is what sends proposedFileName to the
    // serial.
    person.setEmpty(patient.isEmpty());
    ReportInput in;
    in.patient = &person;
    in.sn = sn;
    in.checkTime = "20240305220000";
    QTEST(ReportOutput::proposedFileName(in), "name");
}

void TestReportOutput::typedNameGetsItsExtension_data()
{
    // Each row holds the name typed into the dialog, the suffix of the filter in use, and the file
    // name the returned path must end with.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("saved");

    QTest::newRow("pdf added") << "night" << "pdf" << "night.pdf";
    QTest::newRow("csv added") << "night" << "csv" << "night.csv";
    QTest::newRow("own extension kept") << "night.pdf" << "pdf" << "night.pdf";
}

// A file saved without its extension does not open as a PDF or a table.
void TestReportOutput::typedNameGetsItsExtension()
{
    QFETCH(QString, typed);
    QFETCH(QString, suffix);
    QFETCH(QString, saved);

    // The dialog opens in the stored save folder, so the returned path can be compared against
    // m_dir.
    AppConfig::instance().setSavePath(m_dir.path());
    bool answered = false;
    // A zero-delay timer runs only once the modal dialog's event loop is running. It types the
    // name and accepts, because askFile blocks until the dialog closes.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        // With no Qt dialog as the active modal widget, nothing is answered and the check on
        // `answered` below fails.
        if (!dialog)
            return;
        dialog->selectFile(typed);
        QMetaObject::invokeMethod(dialog, "accept");
        answered = true;
    });
    // A default ReportInput is enough, since the typed name replaces any proposed one.
    const QString path = ReportOutput::askFile(nullptr, ReportInput(), suffix + " File(*." + suffix + ")", suffix);
    QVERIFY(answered);
    QCOMPARE(path, m_dir.path() + "/" + saved);
}
