#pragma once

#include <QModelIndexList>
#include <QStandardItemModel>
#include <QVector>

#include "recorddatabase.h"

class QStandardItem;

// The stored recordings by recorder and month, kept in step with the record
// database. Changes touch only the items they concern: a new night adds its
// item, a removal takes its items, a mark rewrites one label. refresh()
// brings the whole tree in step (start-up, restored nights) and builds a
// label only for an item that is new or whose remark changed.
class MyTreeViewModel : public QStandardItemModel
{
    Q_OBJECT

public:
    enum NodeType { DeviceNode = 0, MonthNode = 1, RecordNode = 2 };
    enum Role {
        NodeTypeRole = Qt::UserRole + 1,
        SerialRole = Qt::UserRole + 2,
        MonthRole = Qt::UserRole + 3,
        CheckTimeRole = Qt::UserRole + 4,
        RemarkRole = Qt::UserRole + 5,
        BranchRole = Qt::UserRole + 7,
        DeviceKeyRole = Qt::UserRole + 8,
        CountRole = Qt::UserRole + 9,
    };

    // The background of a recording that a refresh with marking added.
    static QColor newRecordColour();

    explicit MyTreeViewModel(QObject *parent = nullptr);

    void refresh(bool markNew);
    // One night just stored; nothing else is read.
    void addRecording(const QString &sn, const QString &checkTime, bool markNew);
    QModelIndex find(const QString &sn, const QString &checkTime) const;
    // Removes what the indexes name from database, disk and tree; the
    // database part is one transaction, and when it fails nothing changes.
    bool removeItems(const QModelIndexList &indexes);
    // Stores a new remark for one recording and shows it.
    bool setRemark(const QModelIndex &recording, const QString &remark);

    static QString deviceText(const QString &modelName, const QString &sn);

private:
    struct Labels;

    void syncDevice(const QString &sn, const QVector<RecordLabel> &nights, bool markNew, const Labels &labels);
    QStandardItem *buildDevice(const QString &sn, const QVector<RecordLabel> &nights, bool markNew,
                               const Labels &labels);
    QStandardItem *deviceItem(const QString &sn) const;
    QStandardItem *newDeviceItem(const QString &sn) const;
    QStandardItem *newRecordItem(const QString &checkTime, const QString &remark, bool markNew,
                                 const Labels &labels) const;
    QStandardItem *monthItem(QStandardItem *device, const QString &monthKey, bool create);
    void addRecord(QStandardItem *month, const QString &checkTime, const QString &remark, bool markNew,
                   const Labels &labels);
    void updateCounts(QStandardItem *device, const Labels &labels);
    void takeRemoved(const QVector<RecordKey> &keys);
    Labels labels() const;
    QLocale dateLocale() const;
};
