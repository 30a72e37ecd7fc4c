/*
 * Declares the three QTest classes of the protocol tests, plus a sender and receiver pair that
 * passes a device description through a signal. In each class, a slot ending in _data fills the
 * rows that the slot of the same name without the suffix reads. The sender's signal carries a
 * shared pointer to a const DeviceInfo, and the receiver's slot keeps the last one it got in a
 * public field that the test reads after delivery.
 */
#pragma once

#include <QObject>

#include "deviceinfo.h"

class TestDeviceInfo : public QObject
{
    Q_OBJECT

private slots:
    void textFillsEveryField();
    void textLeavesMissingKeysAlone();
    void textValuesThatAreNotStrings_data();
    void textValuesThatAreNotStrings();
    void fileListDropsEmptyNames_data();
    void fileListDropsEmptyNames();
    void textThatDoesNotParseClears_data();
    void textThatDoesNotParseClears();
    void rebuildFromStorageKeepsColumns();
    void recordFieldOffsets();
    void recordReplacesLegacyFields();
    void recordSerialNumber_data();
    void recordSerialNumber();
    void rejectsRecord_data();
    void rejectsRecord();
    void versionFormatting_data();
    void versionFormatting();
    void travelsInQueuedSignals();
};

class TestBranchCodes : public QObject
{
    Q_OBJECT

private slots:
    void modelName_data();
    void modelName();
    void prefixNumber_data();
    void prefixNumber();
    void groups_data();
    void groups();
};

class TestSettingsRules : public QObject
{
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void captions_data();
    void captions();
    void enabling_data();
    void enabling();
    void snap_data();
    void snap();
    void legacyDecode_data();
    void legacyDecode();
    void legacyChangeText_data();
    void legacyChangeText();
    void legacyRoundTrip_data();
    void legacyRoundTrip();
    void blockAToControls_data();
    void blockAToControls();
    void blockChanges_data();
    void blockChanges();
    void blockB();
};

// Emits a device description the way the device thread will.
class InfoSender : public QObject
{
    Q_OBJECT

signals:
    // The pointee is const, so everyone who holds the pointer shares one read-only description.
    void deviceIdentified(QSharedPointer<const DeviceInfo> info);
};

// Takes it on the other side, connected by name like the generated forms.
class InfoReceiver : public QObject
{
    Q_OBJECT

public:
    // Stays null until take() runs, and each delivery overwrites the previous pointer.
    QSharedPointer<const DeviceInfo> received;

public slots:
    void take(QSharedPointer<const DeviceInfo> info) { received = info; }
};
