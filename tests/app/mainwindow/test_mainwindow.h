/*
 * Declares the three test classes that test_main.cpp runs. Each private slot is a Qt Test case,
 * and a slot ending in _data supplies the rows for the case of the same name without the suffix.
 * Qt Test calls TestMainWindow's init before each of its cases and TestLanguages' cleanup after
 * each of its cases.
 */
#pragma once

#include <QObject>

class TestRecordTree : public QObject
{
    Q_OBJECT

private slots:
    void ordersAndCounts();
    void marksOnlyNewRecordings();
    void removalSweepsEmptiedMonthAndRecorder();
    void removingARecorderTakesItsFolder();
    void markOfferedForOneRecordingOnly();
    void remarkKeepsTheRestOfTheRow();
    void changesInPlaceMatchAFreshTree_data();
    void changesInPlaceMatchAFreshTree();
};

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void pingDuringDownloadKeepsButtonsDisabled();
    void clicksWhileBusyAreIgnored();
    void downloadEndMessages_data();
    void downloadEndMessages();
    void connectedNameShowsSpaces();
    void faqAndContactFollowTheBranchCode();
    void selectingRecordingsAndRecorders();
    void paintFirstReadsTheNightsAfterItsFirstFrame();
    void reportCarriesTheDigestOfItsFile();
    void downloadedFileIsMarkedAndExpanded();
    void closingStoresGeometry();
    void positionOnNoScreenIsCentred();
    void editedPatientShowsAtOnce();
    void closingDuringDownloadAsks_data();
    void closingDuringDownloadAsks();
    void shortcutsTriggerTheirActions_data();
    void shortcutsTriggerTheirActions();
    void searchFiltersTheTree_data();
    void searchFiltersTheTree();
    void trendFillsTheAreaWithItsNewestNight();
    void checkedButtonsLookChosen();
    void reportStartsFittedToTheAreaWidth();
};

/* cleanup sets the language back to 0, English, after every row, so the next row and later tests
   start in English. */
class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void windowAndReportInTheChosenLanguage_data();
    void windowAndReportInTheChosenLanguage();
};
