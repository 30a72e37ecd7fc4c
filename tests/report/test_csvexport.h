/*
 * Declares the Qt Test class for CSV export. Each slot ending in _data supplies rows to the slot
 * with the same stem. m_dir is a temporary directory that lives as long as the test object and is
 * removed with it.
 */
#pragma once

#include <QObject>
#include <QTemporaryDir>

class TestCsvExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void headerPerBranchGroup_data();
    void headerPerBranchGroup();
    void sampleLines_data();
    void sampleLines();
    void timesFollowTheDeclaredInterval_data();
    void timesFollowTheDeclaredInterval();
    void timesDoNotDriftAtOddRates();
    void refusesUnusableRate();
    void unwritableTargetLeavesNothing();
    void toolWritesTheSameBytes_data();
    void toolWritesTheSameBytes();

private:
    QTemporaryDir m_dir;
};
