/*
 * Checks the multi-night study output two ways. It writes the PDF for three and for nine made-up
 * nights and reads page size, page count and text back with the poppler tools. It also runs the
 * command-line study tool over a date range and reads its CSV. The PDF case builds StudyNight
 * values by hand, so it needs no database. The tool case fills a data directory first and closes
 * the shared database before the tool reads it.
 */
#include "test_study.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include "clinicfixture.h"
#include "nightstudy.h"
#include "studypdf.h"
#include "toolrun.h"

namespace {

// Runs an external program and returns its standard output as UTF-8, after waiting up to 60 s. If
// the program is missing or fails, the result is empty or partial, so the contains() checks fail
// and print what came back.
QString poppler(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

void TestStudy::pdfTurnsToLandscapeWhereNightsDoNotFit_data()
{
    QTest::addColumn<int>("nights");
    QTest::addColumn<QString>("pageSize");
    QTest::addColumn<int>("pages");

    // Page sizes are in PDF points: 595 x 842 is portrait A4 and 842 x 595 is the same sheet
    // turned.
    QTest::newRow("three nights fit a portrait page") << 3 << "595 x 842" << 1;
    QTest::newRow("nine nights: landscape, eight to a page") << 9 << "842 x 595" << 2;
}

void TestStudy::pdfTurnsToLandscapeWhereNightsDoNotFit()
{
    QFETCH(int, nights);
    QFETCH(QString, pageSize);
    QFETCH(int, pages);

    QVector<StudyNight> list;
    for (int i = 0; i < nights; ++i) {
        StudyNight n;
        n.checkTime = ClinicFixture::checkTime(i);
        n.start = QDateTime(QDate(2024, 3, 1).addDays(i), QTime(22, 15), Qt::UTC);
        // Recorded and valid time cycle through 6, 7 and 8 hours; for example, night 4 gets 3600 *
        // 7 = 25200 s.
        n.metrics.recordedSeconds = n.metrics.validSeconds = 3600 * (6 + i % 3);
        // Mean SpO2 cycles through 94, 95 and 96.
        n.metrics.spo2Mean = 94 + i % 3;
        list.append(n);
    }
    const NightStudy study = NightStudy::compute(list);
    const QString path = m_dir.filePath(QStringLiteral("study%1.pdf").arg(nights));
    QString error;
    QVERIFY2(StudyPdf(study, QStringLiteral("SN0042")).writeFile(path, &error), qPrintable(error));

    const QString info = poppler(QStringLiteral("pdfinfo"), {path});
    // The spacing in the expected string matches pdfinfo's aligned "Page size:" line exactly, so
    // the whole line must match.
    QVERIFY2(info.contains(QStringLiteral("Page size:       %1 pts (A4)").arg(pageSize)), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages: +%1\n").arg(pages))), qPrintable(info));
    // Every night is on a page, and every page has the pooled column.
    QString text;
    for (int p = 1; p <= pages; ++p) {
        // Each page is extracted on its own ("-f p -l p") to standard output ("-"), so "Pooled" is
        // checked page by page, not once for the whole document.
        const QString page = poppler(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-f"), QString::number(p), QStringLiteral("-l"), QString::number(p),
                                      QStringLiteral("-layout"), path, QStringLiteral("-")});
        QVERIFY(page.contains(QStringLiteral("Pooled")));
        text += page;
    }
    // Each night's ISO start date, counting on from 2024-03-01, must appear on some page.
    for (int i = 0; i < nights; ++i)
        QVERIFY2(text.contains(QDate(2024, 3, 1).addDays(i).toString(Qt::ISODate)), qPrintable(text));
}

void TestStudy::toolWritesTheStudyOfADateRange()
{
    QVERIFY(ClinicFixture::fill(m_dir.filePath(QStringLiteral("data")), 3));
    // The shared database is closed before the tool runs over the same data directory.
    RecordDatabase::instance().close();
    const QString csv = m_dir.filePath(QStringLiteral("study.csv"));
    const QStringList base{QStringLiteral("study"), QStringLiteral("--data-dir"), m_dir.filePath(QStringLiteral("data")),
                           QStringLiteral("--sn"), ClinicFixture::sn, QStringLiteral("--csv"), csv};

    const ToolRun run = ToolRun::of(base + QStringList{QStringLiteral("--from"), QStringLiteral("2024-03-02"),
                                                       QStringLiteral("--to"), QStringLiteral("2024-03-03")});
    QCOMPARE(run.exitCode, 0);
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QVERIFY(lines.at(1).startsWith(ClinicFixture::checkTime(1).toLatin1()));
    QVERIFY(lines.at(2).startsWith(ClinicFixture::checkTime(2).toLatin1()));
    QVERIFY(lines.at(3).startsWith("pooled,"));

    const ToolRun single = ToolRun::of(base + QStringList{QStringLiteral("--from"), QStringLiteral("2024-03-01"),
                                                          QStringLiteral("--to"), QStringLiteral("2024-03-01")});
    // A range holding one night must fail with exit code 1 and say that at least two nights are
    // needed.
    QCOMPARE(single.exitCode, 1);
    QVERIFY(single.err.contains("at least two nights"));
}
