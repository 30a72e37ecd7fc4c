/*
 * Declares three QtTest suites for the data layer, one for recording parsing, one for drop
 * detection and one for whole-night analysis, which test_main.cpp runs together. Each private slot
 * is one test, and a slot ending in _data supplies the rows for the slot of the same name. Only
 * the parser suite keeps state between tests: a temporary directory plus the helpers write and
 * logTail and the offset m_logMark.
 */
#pragma once

#include <QObject>
#include <QTemporaryDir>

class TestParser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newFormatDecodesSamplesAndSummary();
    void kind4TakesTheRecordersSummary();
    void kind7TreatsZeroAsMissing();
    void twoByteSamplesIgnoreTrailingBytes();
    void durationComesFromDeclaredCount();
    void noValidValues_data();
    void noValidValues();
    void rejectsBrokenFiles_data();
    void rejectsBrokenFiles();
    void oldFormatFiveByteSamples();
    void startInTheSkippedSpringHour_data();
    void startInTheSkippedSpringHour();
    void oldFormatSamplingRate_data();
    void oldFormatSamplingRate();
    void oldFormatPointCount_data();
    void oldFormatPointCount();
    void oldFormatThreeByteSamples();
    void notRegularFilesAreRefusedUnread_data();
    void notRegularFilesAreRefusedUnread();
    void shortFileIsOldFormat();
    void checkInfoCarriesTheSummary();
    void parsesOnSeveralThreadsMatchSerial();

private:
    QString write(const QString &name, const QByteArray &bytes);
    QByteArray logTail();

    /* Holds the files the parser tests write; QTemporaryDir removes it when the suite object is
       destroyed. */
    QTemporaryDir m_dir;
    qint64 m_logMark = 0;
};

class TestDropAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void timingRules_data();
    void timingRules();
    void countsPastSixteenBitSampleNumbers();
    void streamingAndWholeNightAgree();
    void newFormatFileRunsTheDetector();
};

class TestNightAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void eventsAreTheDetectorsOwn_data();
    void eventsAreTheDetectorsOwn();
    void eventsCsvGivesTimesAndDurations();
    void metricsOnWorkedNights_data();
    void metricsOnWorkedNights();
};
