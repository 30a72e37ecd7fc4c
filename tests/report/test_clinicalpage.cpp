/*
 * Checks the optional clinical summary page of the PDF report. writePdf builds a fixture night and
 * writes the report, with or without that page, into the temporary directory. pageTexts turns a
 * written PDF back into per-page text through the external pdftotext tool, so a PDF must be
 * written before it can be read. One test compares the standard pages with and without the extra
 * page. Another feeds a night with no valid SpO2 straight into ClinicalPage and reads its rows. A
 * third parses pdftotext word boxes to check that the digest footer lies below every other word on
 * each page.
 */
#include "test_clinicalpage.h"

#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QTest>

#include "clinicalpage.h"
#include "reportfixture.h"
#include "reporthelper.h"
#include "reportpdf.h"
#include "reportstyle.h"

void TestClinicalPage::initTestCase()
{
    // The temporary directory must exist before any test writes a PDF into it, because every path
    // comes from m_dir.
    QVERIFY(m_dir.isValid());
}

QString TestClinicalPage::writePdf(const QString &name, bool clinical, const QString &branch, int seconds)
{
    ReportInput input = ReportFixture::input(ReportFixture::night(seconds, branch), branch);
    input.clinicalPage = clinical;
    const QString path = m_dir.filePath(name);
    // Returns an empty path when writing fails, and the callers pass that path on to pageTexts
    // unchecked.
    return ReportPdf::writeFile(input, path) ? path : QString();
}

QStringList TestClinicalPage::pageTexts(const QString &pdf)
{
    QProcess p;
    // -layout keeps the text in its printed columns, and "-" sends it to standard output.
    // pdftotext ends each page with a form feed, which the split below relies on.
    p.start("pdftotext", {"-layout", pdf, "-"});
    // A missing tool, a run longer than 30 s or a nonzero exit gives an empty list rather than
    // partial text.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    // The form feed after the final page leaves an empty trailing piece, so two pages give three
    // pieces. Dropping that piece makes the list size equal the page count.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

void TestClinicalPage::extraPageLeavesTheStandardPages_data()
{
    QTest::addColumn<QString>("branch");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("standardPages");
    // standardPages is the page count without the clinical page. With one standard page the report
    // shows no page box until the extra page makes it two.
    QTest::newRow("two hours") << "2B010000" << 7200 << 2;
    QTest::newRow("one hour: a page box appears only with the extra page") << "2B010000" << 3600 << 1;
    QTest::newRow("pulse-only") << "27010005" << 7200 << 2;
}

void TestClinicalPage::extraPageLeavesTheStandardPages()
{
    QFETCH(QString, branch);
    QFETCH(int, seconds);
    QFETCH(int, standardPages);
    const QStringList off = pageTexts(writePdf("off.pdf", false, branch, seconds));
    const QStringList on = pageTexts(writePdf("on.pdf", true, branch, seconds));
    QCOMPARE(off.size(), standardPages);
    QCOMPARE(on.size(), standardPages + 1);
    for (int i = 0; i < standardPages; ++i) {
        // Only the page box may differ: it counts the extra page.
        QString expected = off.at(i);
        // With several pages, a box such as "1/2" must read "1/3" once the extra page is counted,
        // so the expected text is rewritten before comparing.
        if (standardPages > 1)
            expected.replace(QStringLiteral("%1/%2").arg(i + 1).arg(standardPages),
                             QStringLiteral("%1/%2").arg(i + 1).arg(standardPages + 1));
        QString shown = on.at(i);
        // A single-page report has no box, but adding the page brings in "1/2". That box and its
        // trailing spaces are stripped from the shown text instead.
        if (standardPages == 1)
            shown.remove(QRegularExpression(QStringLiteral("1/2 *")));
        // simplified() collapses whitespace, so layout shifts caused by the added or removed box
        // text do not count as differences.
        QCOMPARE(shown.simplified(), expected.simplified());
    }

    // The extra page is always the last one. Its labels, the explanatory sentence and the name
    // line must all appear.
    const QString page = on.last().simplified();
    QVERIFY2(page.contains("Clinical summary") && page.contains("Valid time") && page.contains("ODI 3 %")
                 && page.contains("Desaturation burden") && page.contains("An event is a fall")
                 && page.contains("Nocturnix "),
             qPrintable(page));
    // The pulse-only code has no SpO2, so its mean must read as dashes. Other codes are checked
    // for the drop-count sentence instead.
    if (branch == QLatin1String("27010005")) {
        QVERIFY2(page.contains("SpO2 mean ± SD --"), qPrintable(page));
    } else {
        // The fixture's recorder counted 12 drops of 3 %; the detector lists none in its gentle waves.
        QVERIFY2(page.contains("Drops over 3%: 0 events listed; the recorder counted 12"), qPrintable(page));
    }
}

void TestClinicalPage::undefinedFiguresShowAsDashes()
{
    // No valid SpO2 at all: no figure may read as a measured 0.
    QVector<RawSample> samples(600, RawSample{255, 255, 0});
    // Every one of the 600 samples carries the 255 marker, so the analysis has no valid time to
    // divide by.
    QSharedPointer<OxiDataController> night(new OxiDataController);
    QVERIFY(night->parseBytes(RecordingWriter::newFormat().samples(samples).bytes(), "2B010000", "empty"));
    const ReportInput input = ReportFixture::input(night, "2B010000");
    const NightAnalysis analysis = NightAnalysis::analyse(*night, true);
    // The tiny image only gives the painter a device. The test reads rows and flag text, not
    // pixels.
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    const ReportStyle style = ReportStyle::forScale(1);
    const ClinicalPage page(painter, style, input, analysis);
    // Folding the label/value pairs into a map lets each label be looked up directly. A missing
    // label reads as an empty string and fails the comparison.
    const QMap<QString, QString> rows = [&] {
        QMap<QString, QString> m;
        for (const auto &row : page.rows())
            m.insert(row.first, row.second);
        return m;
    }();
    for (const QString &label : QStringList{"SpO2 mean ± SD", "SpO2 median", "SpO2 nadir", "ODI 3 %", "ODI 4 %",
                                             "Desaturation burden", "Pulse mean", "Pulse lowest", "Pulse highest"})
        QCOMPARE(rows.value(label), QString("--"));
    // The zero seconds below 90 % is a real count, but its share of valid time is undefined and
    // must show as dashes.
    QCOMPARE(rows.value("Time below 90 %"), QString("0 s (-- of valid time)"));
    // No flag sentence may come from a night without valid data.
    QVERIFY(page.flagText().isEmpty());
}

void TestClinicalPage::footerOnEveryPageBelowEverything_data()
{
    QTest::addColumn<QString>("branch");
    QTest::addColumn<int>("seconds");
    // Four hours on this code gives chart pages plus the clinical page. The pulse-only row covers
    // a shorter night.
    QTest::newRow("Brandel, chart pages, clinical page") << "2B010102" << 4 * 3600;
    QTest::newRow("pulse-only") << "27010005" << 3000;
}

void TestClinicalPage::footerOnEveryPageBelowEverything()
{
    QFETCH(QString, branch);
    QFETCH(int, seconds);
    ReportInput input = ReportFixture::input(ReportFixture::night(seconds, branch), branch);
    input.clinicalPage = true;
    // A known digest lets checkPage find the footer by the word holding its first twelve
    // characters.
    input.sourceSha256 = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
    const QString pdf = m_dir.filePath("footer.pdf");
    QVERIFY(ReportPdf::writeFile(input, pdf));
    QProcess p;
    // -bbox prints one word element per word, with xMin, yMin, xMax and yMax measured from the
    // page top, so y grows downwards.
    p.start("pdftotext", {"-bbox", pdf, "-"});
    QVERIFY(p.waitForFinished(30000));

    // Every word of every page with its box; the footer is the line holding the digest.
    QXmlStreamReader xml(p.readAllStandardOutput());
    int pages = 0;
    QVector<QPair<QRectF, QString>> words;
    // Runs at each page end. Any word whose top is within half a point of the footer's top belongs
    // to the footer line. Every other word must end above the footer, so a word with bottom 780
    // against a footer top of 779 fails.
    const auto checkPage = [&] {
        QRectF footer;
        for (const auto &w : qAsConst(words)) {
            if (w.second == QLatin1String("0123456789ab"))
                footer = w.first;
        }
        // pages was already incremented, so messages number pages from 1.
        QVERIFY2(!footer.isNull(), qPrintable(QString("page %1 has no footer").arg(pages)));
        for (const auto &w : qAsConst(words)) {
            const bool inFooter = qAbs(w.first.top() - footer.top()) < 0.5;
            if (!inFooter)
                QVERIFY2(w.first.bottom() < footer.top(), qPrintable(QString("page %1: '%2' reaches the footer").arg(pages).arg(w.second)));
        }
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("page")) {
            words.clear();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("word")) {
            const auto a = xml.attributes();
            const QRectF box(QPointF(a.value("xMin").toDouble(), a.value("yMin").toDouble()),
                             QPointF(a.value("xMax").toDouble(), a.value("yMax").toDouble()));
            words.append({box, xml.readElementText()});
        } else if (xml.isEndElement() && xml.name() == QLatin1String("page")) {
            ++pages;
            checkPage();
            // A failing QVERIFY inside the lambda only returns from the lambda, so the failure is
            // checked here to stop parsing.
            if (QTest::currentTestFailed())
                return;
        }
    }
    // The count of pages parsed must match the helper's count, so no page can escape the footer
    // check.
    QCOMPARE(pages, ReportHelper::pageCountFor(input));
}
