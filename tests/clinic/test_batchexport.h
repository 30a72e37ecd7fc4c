/*
 * Declares the batch-export test slots, which share one temporary data directory across all cases.
 */
#pragma once

#include <QObject>
#include <QTemporaryDir>

class TestBatchExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void manifestVouchesForEveryFile();
    void cancelLeavesOnlyWholeFiles();
    void filesInTheWayAreNotReplacedUnlessAllowed();
    void unreadableNightIsNamedTheOthersWritten();
    void toolRefusesToReplaceFiles();

private:
    QTemporaryDir m_data;
};
