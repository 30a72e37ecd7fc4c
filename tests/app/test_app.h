/*
 * Declares the Qt Test classes for the application tests. QTest runs each private slot as a test
 * function, and a slot ending in _data supplies the rows that its namesake runs once per row. Only
 * TestSingleInstance keeps state: a temporary directory and the keys its tests used, which
 * cleanupTestCase relies on to remove what started copies leave behind.
 */
#pragma once

#include <QObject>
#include <QProcessEnvironment>
#include <QTemporaryDir>

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void secondCopyRefusedUntilFirstEnds_data();
    void secondCopyRefusedUntilFirstEnds();
    void secondProgramExitsAndKilledFirstDoesNotLockOut();
    void cleanupTestCase();

private:
    /* Gives a started program a home, XDG directories and an offscreen platform inside m_dir, so
       each home value gets settings of its own. */
    QProcessEnvironment isolatedEnvironment(const QString &home = QStringLiteral("home")) const;
    void removeLeftovers(const QString &key);

    QTemporaryDir m_dir;
    /* Each key that a guard or program was started under, for cleanupTestCase to clear. */
    QStringList m_usedKeys;
};

class TestMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void buildsButtons_data();
    void buildsButtons();
    void returnsFlagOfClosingButton_data();
    void returnsFlagOfClosingButton();
    void preAnsweredBoxIsNotShown_data();
    void preAnsweredBoxIsNotShown();
    void invisiblePlatformAnswersAsDismissed_data();
    void invisiblePlatformAnswersAsDismissed();
};

class TestCentredScreenRect : public QObject
{
    Q_OBJECT

private slots:
    void fitsAspectIntoCentralRegion_data();
    void fitsAspectIntoCentralRegion();
    void usesPrimaryScreen();
};

class TestTranslation : public QObject
{
    Q_OBJECT

private slots:
    void pathFromLanguage_data();
    void pathFromLanguage();
    void firstStartFollowsLocale_data();
    void firstStartFollowsLocale();
    void chineseTranslationLoads();
};

class TestCrashHandler : public QObject
{
    Q_OBJECT

private slots:
    void reportsFault_data();
    void reportsFault();
    void dumpPlace_data();
    void dumpPlace();
};


class TestDamagedDatabase : public QObject
{
    Q_OBJECT

private slots:
    void keptAsideAndRebuiltOnRequest_data();
    void keptAsideAndRebuiltOnRequest();
};
