/*
 * Declares the EDF export test slots; every case writes its files into the one temporary directory
 * m_dir.
 */
#pragma once

#include <QObject>
#include <QTemporaryDir>

class TestEdfExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void independentReaderSeesTheNight_data();
    void independentReaderSeesTheNight();
    void headerKeepsTheEdfPlusRules_data();
    void headerKeepsTheEdfPlusRules();
    void cancelLeavesNoFile();
    void nightWithoutSamplesWritesNothing();

private:
    QTemporaryDir m_dir;
};
