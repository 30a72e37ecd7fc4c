/*
 * Declares the two QtTest classes that the UI test main runs. Each *_data slot supplies rows for
 * the slot of the same name. For TestEditDialog, QtTest calls init before and cleanup after every
 * test function, and those two create and delete m_dir.
 */
#pragma once

#include <QObject>
#include <QTemporaryDir>

class TestEditDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void checksRunInOrder_data();
    void checksRunInOrder();
    void opensFromTheRightPatient_data();
    void opensFromTheRightPatient();
    void unitSwitchConverts_data();
    void unitSwitchConverts();
    void imperialEntryIsStoredMetric();
    void untouchedMetricValuesKeepTheirDecimals_data();
    void untouchedMetricValuesKeepTheirDecimals();
    void completionFillsTheChosenPerson();
    void typedThirdLineBreakHasNoEffect();
    void pastedNoteIsTrimmed_data();
    void pastedNoteIsTrimmed();
    void failedSaveIsReportedAndChangesNothing();
    void otherWorkstationsEditIsNotSilentlyReplaced_data();
    void otherWorkstationsEditIsNotSilentlyReplaced();

private:
    /* The per-test data directory that the database opens in. It is null between tests. */
    QTemporaryDir *m_dir = nullptr;
};

class TestRemarksInputDialog : public QObject
{
    Q_OBJECT

private slots:
    void returnsTextOnlyWhenAccepted_data();
    void returnsTextOnlyWhenAccepted();
};
