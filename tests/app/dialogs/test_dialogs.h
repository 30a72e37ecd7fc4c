/*
 * Declares the four dialog test classes and the reset helper their init functions share. Each
 * class is a QObject whose private slots QTest runs as test functions in declaration order. QTest
 * calls init before each one and cleanup after it. Each slot ending in _data supplies the rows for
 * the slot of the same name.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>

// Settings back to a fresh installation with this data directory, and its
// database open; message boxes forgotten.
bool resetSettings(const QString &dataDir);

class TestDataDirAccess : public QObject
{
    Q_OBJECT

private slots:
    void comparesAsTheFileSystemDoes_data();
    void comparesAsTheFileSystemDoes();
};

class TestSetDataDirDlg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void refusesADirectoryThatCannotBeMade();
    void storesTheChoiceAndReportsIt();

private:
    // Scratch folder created in init and deleted in cleanup, so every test function starts on an
    // empty one.
    QTemporaryDir *m_dir = nullptr;
};

class TestSettingDlg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void checksRunInOrder_data();
    void checksRunInOrder();
    void onlyANameStaysOnlyAName();
    void storedValuesShowInTheirUnit_data();
    void storedValuesShowInTheirUnit();
    void imperialEntryIsStoredMetric();
    void languageChangeAsksForRestart_data();
    void languageChangeAsksForRestart();
    void neutralBrandingHidesTheLanguage_data();
    void neutralBrandingHidesTheLanguage();
    void chartRangesUseTheStoredCodes();
    void sameDirectoryClosesWithoutMoving_data();
    void sameDirectoryClosesWithoutMoving();
    void refusedDirectoriesMoveNothing_data();
    void refusedDirectoriesMoveNothing();
    void moveTakesEveryNightAlong();
    void failedMoveStaysOnTheOldDirectory_data();
    void failedMoveStaysOnTheOldDirectory();

private:
    // The data directory every test function starts on: DATA inside the scratch folder.
    QString oldDir() const;
    // Puts one device with two nights in the database and writes one file per night under the old
    // directory.
    void storeNights();

    QTemporaryDir *m_dir = nullptr;
};

class TestStartDataDir : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void neverReplacedUnasked_data();
    void neverReplacedUnasked();

private:
    QTemporaryDir *m_dir = nullptr;
};
