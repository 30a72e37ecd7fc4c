/*
 * Drives the export dialog and the study view against clinic data that initTestCase writes into a
 * temporary directory. asksBeforeReplacingFiles puts a manifest.json in the way and then answers
 * the single question ahead of time through MessageBox. Depending on that answer, the folder must
 * stay untouched, or the export must finish and replace the file. The study-view test loads every
 * night of the recorder, builds its table and PDF, and checks the column headers and that the
 * saved file is not empty.
 */
#include "test_exportdialog.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include "clinicfixture.h"
#include "exportdialog.h"
#include "messagebox.h"
#include "nightselection.h"
#include "studyview.h"

void TestExportDialog::initTestCase()
{
    QVERIFY(ClinicFixture::fill(m_data.path(), 2));
}

void TestExportDialog::cleanupTestCase()
{
    // Queued answers are dropped and the shared database is closed here. This runs before m_data
    // and its files are removed with the object.
    MessageBox::clearPreAnswers();
    RecordDatabase::instance().close();
}

void TestExportDialog::asksBeforeReplacingFiles_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");

    // The answer is passed as an int because QTest columns need a registered type.
    QTest::newRow("No keeps the folder as it was") << int(MessageBox::No) << false;
    QTest::newRow("Yes exports, replacing the file") << int(MessageBox::Yes) << true;
}

void TestExportDialog::asksBeforeReplacingFiles()
{
    QFETCH(int, answer);
    QFETCH(bool, replaced);

    QTemporaryDir out;
    const QVector<NightRef> nights = NightSelection::ofRecorder(ClinicFixture::sn);
    const QString theirs = QDir(out.path()).filePath(QStringLiteral("manifest.json"));
    QFile file(theirs);
    // A two-byte "{}" stands in the way of the export, so a later size above 2 proves it was
    // overwritten.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("{}") == 2);
    file.close();

    ExportDialog dialog(nights, {}, out.path());
    QSignalSpy finished(&dialog, &ExportDialog::exportFinished);
    // The answer is queued before accept(), which is where the test expects the one question to be
    // raised.
    MessageBox::preAnswer(answer);
    dialog.accept();
    const QList<MessageBox::Asked> asked = MessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    if (!replaced) {
        // After "No" the folder must hold only the file that was there, and exportFinished must
        // never have fired.
        QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{QStringLiteral("manifest.json")});
        QCOMPARE(finished.size(), 0);
        return;
    }
    QVERIFY(finished.wait(60000));
    QCOMPARE(dialog.outcome(), BatchExport::Outcome::Done);
    // Nine files are expected: the replaced manifest.json plus 2 * 4 others.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files).size(), 2 * 4 + 1);
    QVERIFY(QFileInfo(theirs).size() > 2);
}

void TestExportDialog::studyViewShowsEveryNightAndTheSummary()
{
    QVector<StudyNight> nights;
    for (const NightRef &ref : NightSelection::ofRecorder(ClinicFixture::sn))
        nights.append(*StudyNight::load(ref));
    StudyView view(NightStudy::compute(nights), QStringLiteral("SN0042"), m_data.path());
    QTableWidget *table = view.table();
    QCOMPARE(table->columnCount(), 2 + 3);
    QCOMPARE(table->rowCount(), NightStudy::figureCount);
    // The first column header must read "Pooled", and the fourth must begin with the first night's
    // date.
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Pooled"));
    QVERIFY(table->horizontalHeaderItem(3)->text().startsWith(QStringLiteral("2024-03-01")));

    const QString pdf = QDir(m_data.path()).filePath(QStringLiteral("study.pdf"));
    QVERIFY(view.savePdf(pdf));
    QVERIFY(QFileInfo(pdf).size() > 0);
}
