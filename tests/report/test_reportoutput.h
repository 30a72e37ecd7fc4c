/*
 * Declares the Qt Test class for report output. Each _data slot supplies rows to its same-stem
 * test. Two helpers read generated PDFs back through external commands, and one temporary
 * directory holds every file the tests write.
 */
#pragma once

#include <QObject>
#include <QTemporaryDir>

class TestReportOutput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firstPageVariants_data();
    void firstPageVariants();
    void statisticsShowOnlyPossibleReadings_data();
    void statisticsShowOnlyPossibleReadings();
    void defaultPatientShowsOnlyWhatWasEntered_data();
    void defaultPatientShowsOnlyWhatWasEntered();
    void chartPagesCarryThreeHours();
    void toolUsesTheRecordingsPatient();
    void printsOnlyTheChosenRange_data();
    void printsOnlyTheChosenRange();
    void widgetPaintsOnlyExposedPages_data();
    void widgetPaintsOnlyExposedPages();
    void zoomFitsTheArea_data();
    void zoomFitsTheArea();
    void zoomFollowsWheelAndIsKept();
    void saveStartsInDocumentsThenWhereSaved();
    void failedPdfWarns();
    void failedCsvSaysSoInStatusBar();
    void fullDiskLeavesNothing_data();
    void fullDiskLeavesNothing();
    void pagesOnlyForSamplesPresent_data();
    void pagesOnlyForSamplesPresent();
    void proposedNames_data();
    void proposedNames();
    void typedNameGetsItsExtension_data();
    void typedNameGetsItsExtension();

private:
    /* Returns the text of one page, 1-based, or an empty string on any failure. */
    QString pdfText(const QString &pdf, int page);
    /* Returns the page count, or -1 when it cannot be read. */
    int pdfPages(const QString &pdf);

    /* Created with the object and validated in initTestCase. Output files are named per row, so
       rows do not overwrite one another. */
    QTemporaryDir m_dir;
};
