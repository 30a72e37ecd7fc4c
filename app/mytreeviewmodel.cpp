/*
 * Builds and maintains a three-level tree of recorders, months and nights from the record
 * database, and carries removals and remarks back to it. Each pass reads the interface locale and
 * formats once into Labels. refresh and addRecording either build a whole recorder with
 * buildDevice or merge into an existing one through monthItem and addRecord, and updateCounts then
 * rewrites the count suffixes that changed. Months are kept newest first under their recorder and
 * nights newest first within their month, ordered by comparing their fixed-width keys as text.
 * removeItems deletes in the database first, then on disk, and only then takes the items out
 * through takeRemoved.
 */
#include "mytreeviewmodel.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMap>
#include <QSet>

#include "appconfig.h"
#include "branchcodes.h"
#include "datadirectory.h"
#include "recorddatabase.h"
#include "recordrows.h"

namespace {

QStandardItem *newItem(int nodeType)
{
    auto *item = new QStandardItem;
    // Items are read-only in the view; remarks change only through setRemark.
    item->setEditable(false);
    item->setSizeHint(QSize(24, 24));
    item->setData(nodeType, MyTreeViewModel::NodeTypeRole);
    return item;
}

// A night of the tree keeps only what is its own (check time, remark,
// label, mark); what it shares with every other night (node type, size,
// flags) or with its recorder (serial number, branch code) it answers from
// there. Ten thousand nights then cost a third of the stored values.
class RecordItem : public QStandardItem
{
public:
    QVariant data(int role) const override
    {
        switch (role) {
        case MyTreeViewModel::NodeTypeRole:
            return int(MyTreeViewModel::RecordNode);
        case MyTreeViewModel::SerialRole:
        case MyTreeViewModel::BranchRole: {
            // A night sits under a month under its recorder; until it has been appended that far,
            // it answers no serial and no branch.
            const QStandardItem *month = parent();
            const QStandardItem *device = month ? month->parent() : nullptr;
            return device ? device->data(role) : QVariant();
        }
        case Qt::SizeHintRole:
            return QSize(24, 24);
        case Qt::UserRole - 1: // where QStandardItem keeps its flags: never editable
            return int(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
        default:
            return QStandardItem::data(role);
        }
    }
};

int nodeType(const QStandardItem *item)
{
    return item->data(MyTreeViewModel::NodeTypeRole).toInt();
}

// The wall-clock time the check time names, as UTC so that formatting it
// converts nothing: a local-time conversion per label read the time-zone
// rules again for every night of the tree.
QDateTime wallClock(const QString &checkTime)
{
    using RecordRows::digitsAt;
    // The check time holds year, month, day, hour, minute and second as fixed-width digits from
    // its first character, as yyyyMMddhhmmss.
    const QDate date(digitsAt(checkTime, 0, 4), digitsAt(checkTime, 4, 2), digitsAt(checkTime, 6, 2));
    const QTime time(digitsAt(checkTime, 8, 2), digitsAt(checkTime, 10, 2), digitsAt(checkTime, 12, 2));
    return QDateTime(date, time, Qt::UTC);
}

QString flowId(const QString &sn, const QString &checkTime)
{
    // Serial number and check time joined give the flowid under which the database names one
    // night.
    return sn + checkTime;
}

QString withCount(const QString &text, int count)
{
    // For a text X and a count of 5 this gives X [5].
    return text + QStringLiteral(" [") + QString::number(count) + QLatin1Char(']');
}

} // namespace

QColor MyTreeViewModel::newRecordColour()
{
    return QColor(120, 220, 220);
}

MyTreeViewModel::MyTreeViewModel(QObject *parent)
    : QStandardItemModel(parent)
{
}

// What every label of one pass needs, looked up once per pass.
struct MyTreeViewModel::Labels
{
    QLocale locale;
    QString monthFormat;
    QString recordFormat;

    QString month(const QString &monthKey) const
    {
        // The month key is year and month only; appending day 01 and a zero time makes a full
        // check time for the first day of that month.
        return locale.toString(wallClock(monthKey + QStringLiteral("01000000")).date(), monthFormat);
    }
    QString record(const QString &checkTime, const QString &remark) const
    {
        QString text = locale.toString(wallClock(checkTime), recordFormat);
        // A remark is appended in parentheses, so a remark of snoring gives the formatted time
        // followed by (snoring); an empty remark adds nothing.
        if (!remark.isEmpty())
            text += QLatin1Char('(') + remark + QLatin1Char(')');
        return text;
    }
};

QLocale MyTreeViewModel::dateLocale() const
{
    // Month names in the interface language: a German window says "März".
    return AppConfig::instance().windowLocale();
}

MyTreeViewModel::Labels MyTreeViewModel::labels() const
{
    // The formats go through tr, so each translation can order the fields its own way.
    return Labels{dateLocale(), tr("MMM-yyyy"), tr("hh:mm-dd-MMM")};
}

QString MyTreeViewModel::deviceText(const QString &modelName, const QString &sn)
{
    // With no model name known, the serial number alone is shown.
    return modelName.isEmpty() ? sn : modelName + QStringLiteral(" - ") + sn;
}

void MyTreeViewModel::refresh(bool markNew)
{
    RecordDatabase &db = RecordDatabase::instance();
    const Labels texts = labels();
    const QStringList serials = db.deviceSerialList();
    // Recorders the database no longer holds (another data directory) leave.
    const QSet<QString> known(serials.cbegin(), serials.cend());
    // Rows are walked from the bottom so that removing one does not shift the rows still to be
    // checked.
    for (int d = rowCount() - 1; d >= 0; --d) {
        if (!known.contains(item(d)->data(SerialRole).toString()))
            removeRow(d);
    }
    for (const QString &sn : serials)
        syncDevice(sn, db.recordLabels(sn), markNew, texts);
}

void MyTreeViewModel::syncDevice(const QString &sn, const QVector<RecordLabel> &nights, bool markNew,
                                 const Labels &texts)
{
    QStandardItem *device = deviceItem(sn);
    if (nights.isEmpty()) {
        if (device)
            removeRow(device->row());
        return;
    }
    if (!device) {
        insertRow(0, buildDevice(sn, nights, markNew, texts));
        return;
    }

    // wanted starts as every stored night with its remark; each night found in the tree is erased
    // from it, so what stays afterwards is exactly the nights to add.
    QHash<QString, QString> wanted;
    wanted.reserve(nights.size());
    for (const RecordLabel &night : nights)
        wanted.insert(night.checkTime, night.remarks);
    // What the tree shows already stays, its label rebuilt only for a new remark.
    for (int m = device->rowCount() - 1; m >= 0; --m) {
        QStandardItem *month = device->child(m);
        // Months and nights are walked backwards so that removing a row leaves the indexes still
        // to visit unchanged.
        for (int r = month->rowCount() - 1; r >= 0; --r) {
            QStandardItem *record = month->child(r);
            const QString time = record->data(CheckTimeRole).toString();
            const auto found = wanted.constFind(time);
            if (found == wanted.cend()) {
                month->removeRow(r);
                continue;
            }
            if (record->data(RemarkRole).toString() != *found) {
                record->setData(*found, RemarkRole);
                record->setText(texts.record(time, *found));
            }
            wanted.erase(found);
        }
        // A month whose last night went is removed with it.
        if (month->rowCount() == 0)
            device->removeRow(m);
    }
    // Walking nights rather than the hash adds the new ones in database order, and monthItem
    // creates a missing month at its sorted place.
    for (const RecordLabel &night : nights) {
        if (!wanted.contains(night.checkTime))
            continue;
        QStandardItem *month = monthItem(device, night.checkTime.left(6), true);
        addRecord(month, night.checkTime, night.remarks, markNew, texts);
    }
    updateCounts(device, texts);
}

// A recorder new to the tree is built whole before it joins the model: no
// item is searched for, and the view hears of it once.
QStandardItem *MyTreeViewModel::buildDevice(const QString &sn, const QVector<RecordLabel> &nights, bool markNew,
                                            const Labels &texts)
{
    QStandardItem *device = newDeviceItem(sn);
    QList<QStandardItem *> months;
    QList<QStandardItem *> records;
    QString monthKey;
    // closeMonth turns the nights gathered so far into one month item; with none gathered, as
    // before the first night, it makes nothing.
    const auto closeMonth = [&] {
        if (records.isEmpty())
            return;
        QStandardItem *month = newItem(MonthNode);
        month->setData(monthKey, MonthRole);
        month->appendRows(records);
        months.append(month);
        records.clear();
    };
    // Newest first, as the database lists them: months come out in order.
    for (const RecordLabel &night : nights) {
        // A change of the six-character month key ends the month being gathered.
        if (night.checkTime.left(6) != monthKey) {
            closeMonth();
            monthKey = night.checkTime.left(6);
        }
        records.append(newRecordItem(night.checkTime, night.remarks, markNew, texts));
    }
    closeMonth();
    device->appendRows(months);
    // The new items have no text yet, so updateCounts writes every label here.
    updateCounts(device, texts);
    return device;
}

void MyTreeViewModel::addRecording(const QString &sn, const QString &checkTime, bool markNew)
{
    const CheckInfo stored = RecordDatabase::instance().record(sn, checkTime);
    // An empty flowid means the database holds no such night, and the tree is left as it is.
    if (stored.flowid.isEmpty())
        return;
    const Labels texts = labels();
    QStandardItem *device = deviceItem(sn);
    if (!device) {
        insertRow(0, buildDevice(sn, {RecordLabel{checkTime, stored.remarks}}, markNew, texts));
        return;
    }
    // The month is made if missing; addRecord only relabels a night that is there already.
    QStandardItem *month = monthItem(device, checkTime.left(6), true);
    addRecord(month, checkTime, stored.remarks, markNew, texts);
    updateCounts(device, texts);
}

QStandardItem *MyTreeViewModel::deviceItem(const QString &sn) const
{
    for (int d = 0; d < rowCount(); ++d) {
        if (item(d)->data(SerialRole).toString() == sn)
            return item(d);
    }
    return nullptr;
}

// Each recorder new to the tree goes on top, once built.
QStandardItem *MyTreeViewModel::newDeviceItem(const QString &sn) const
{
    const DeviceInfoPtr info = RecordDatabase::instance().device(sn);
    const QString branch = info ? info->branchCode() : QString();
    QStandardItem *device = newItem(DeviceNode);
    device->setData(sn, SerialRole);
    device->setData(branch, BranchRole);
    // DeviceKeyRole keeps the label without its count, so updateCounts can append a fresh count to
    // it.
    device->setData(deviceText(BranchCodes::modelName(branch), sn), DeviceKeyRole);
    return device;
}

QStandardItem *MyTreeViewModel::newRecordItem(const QString &checkTime, const QString &remark, bool markNew,
                                              const Labels &texts) const
{
    QStandardItem *record = new RecordItem;
    record->setData(checkTime, CheckTimeRole);
    record->setData(remark, RemarkRole);
    record->setText(texts.record(checkTime, remark));
    // Only nights created with markNew get the highlight background.
    if (markNew)
        record->setBackground(QBrush(newRecordColour(), Qt::SolidPattern));
    return record;
}

// Counts are in the labels; a label is rebuilt only when its count changed.
void MyTreeViewModel::updateCounts(QStandardItem *device, const Labels &texts)
{
    int nights = 0;
    for (int m = 0; m < device->rowCount(); ++m) {
        QStandardItem *month = device->child(m);
        const int count = month->rowCount();
        nights += count;
        // An empty text also forces a label, because a freshly built month or recorder reads a
        // count of zero from its unset CountRole.
        if (month->data(CountRole).toInt() != count || month->text().isEmpty()) {
            month->setData(count, CountRole);
            // For a month with three nights the label becomes the localized month followed by [3].
            month->setText(withCount(texts.month(month->data(MonthRole).toString()), count));
        }
    }
    if (device->data(CountRole).toInt() != nights || device->text().isEmpty()) {
        device->setData(nights, CountRole);
        // The recorder's count is the sum over its months, so removing one night lowers both
        // labels by one.
        device->setText(withCount(device->data(DeviceKeyRole).toString(), nights));
    }
}

QStandardItem *MyTreeViewModel::monthItem(QStandardItem *device, const QString &monthKey, bool create)
{
    int row = 0;
    // Months are kept newest first: the search stops at the first key older than the one asked
    // for, which is also where a new month must go to keep that order.
    for (; row < device->rowCount(); ++row) {
        const QString key = device->child(row)->data(MonthRole).toString();
        if (key == monthKey)
            return device->child(row);
        if (key < monthKey)
            break;
    }
    // Without create, a missing month gives null and the tree stays unchanged.
    if (!create)
        return nullptr;
    QStandardItem *month = newItem(MonthNode);
    month->setData(monthKey, MonthRole);
    device->insertRow(row, month);
    return month;
}

void MyTreeViewModel::addRecord(QStandardItem *month, const QString &checkTime, const QString &remark, bool markNew,
                                const Labels &texts)
{
    // Check times are fixed-width, so ordering by text is chronological.
    int row = 0;
    for (; row < month->rowCount(); ++row) {
        QStandardItem *existing = month->child(row);
        const QString time = existing->data(CheckTimeRole).toString();
        // A night already in the tree is not added twice; only its remark and label are brought up
        // to date.
        if (time == checkTime) {
            if (existing->data(RemarkRole).toString() != remark) {
                existing->setData(remark, RemarkRole);
                existing->setText(texts.record(checkTime, remark));
            }
            return;
        }
        // The first older check time marks the insertion row; reaching the end appends.
        if (time < checkTime)
            break;
    }
    month->insertRow(row, newRecordItem(checkTime, remark, markNew, texts));
}

QModelIndex MyTreeViewModel::find(const QString &sn, const QString &checkTime) const
{
    const QStandardItem *device = deviceItem(sn);
    if (!device)
        return {};
    for (int m = 0; m < device->rowCount(); ++m) {
        const QStandardItem *month = device->child(m);
        // Only the month whose key is the first six characters of the check time can hold it.
        if (month->data(MonthRole).toString() != checkTime.left(6))
            continue;
        for (int r = 0; r < month->rowCount(); ++r) {
            if (month->child(r)->data(CheckTimeRole).toString() == checkTime)
                return month->child(r)->index();
        }
    }
    return {};
}

bool MyTreeViewModel::removeItems(const QModelIndexList &indexes)
{
    QVector<RecordKey> keys;
    QSet<QString> nights;
    QSet<QString> recorders;
    // addNight skips a night whose whole recorder is already in keys, and any night met twice,
    // once by itself and once through its selected month.
    const auto addNight = [&](const QStandardItem *record) {
        const QString sn = record->data(SerialRole).toString();
        const QString time = record->data(CheckTimeRole).toString();
        if (recorders.contains(sn) || nights.contains(flowId(sn, time)))
            return;
        nights.insert(flowId(sn, time));
        keys.append({sn, time});
    };
    // Whole recorders are collected first, so the second pass can drop their nights; a recorder's
    // key has an empty check time.
    for (const QModelIndex &index : indexes) {
        const QStandardItem *it = itemFromIndex(index);
        if (it && nodeType(it) == DeviceNode && !recorders.contains(it->data(SerialRole).toString())) {
            recorders.insert(it->data(SerialRole).toString());
            keys.append({it->data(SerialRole).toString(), QString()});
        }
    }
    for (const QModelIndex &index : indexes) {
        const QStandardItem *it = itemFromIndex(index);
        if (!it)
            continue;
        if (nodeType(it) == MonthNode) {
            for (int r = 0; r < it->rowCount(); ++r)
                addNight(it->child(r));
        } else if (nodeType(it) == RecordNode) {
            addNight(it);
        }
    }
    // A selection with nothing removable succeeds without touching the database.
    if (keys.isEmpty())
        return true;

    RecordDatabase &db = RecordDatabase::instance();
    // When the database refuses, files and tree stay as they were.
    if (!db.deleteRecords(keys))
        return false;
    const DataDirectory layout(db.dataDir());
    // Files go only after the database change has succeeded: a recorder loses its device entry and
    // its whole directory, a night its one file.
    for (const RecordKey &key : keys) {
        if (key.checkTime.isEmpty()) {
            db.deleteDevice(key.sn);
            if (const auto dir = layout.deviceDir(key.sn))
                QDir(*dir).removeRecursively();
        } else if (const auto path = layout.recordPath(key.sn, key.checkTime)) {
            QFile::remove(*path);
        }
    }
    takeRemoved(keys);
    return true;
}

// Only the months that lost nights are visited, then the months and
// recorders they leave empty. A recorder with no night left is forgotten as
// a device too.
void MyTreeViewModel::takeRemoved(const QVector<RecordKey> &keys)
{
    const Labels texts = labels();
    QSet<QStandardItem *> touched;
    for (const RecordKey &key : keys) {
        // A recorder already taken out, or one the tree does not show, is skipped.
        QStandardItem *device = deviceItem(key.sn);
        if (!device)
            continue;
        if (key.checkTime.isEmpty()) {
            removeRow(device->row());
            // Its pointer leaves touched, since removeRow has deleted the item.
            touched.remove(device);
            continue;
        }
        QStandardItem *month = monthItem(device, key.checkTime.left(6), false);
        if (!month)
            continue;
        // Only the first night with that check time is taken.
        for (int r = 0; r < month->rowCount(); ++r) {
            if (month->child(r)->data(CheckTimeRole).toString() == key.checkTime) {
                month->removeRow(r);
                break;
            }
        }
        // An emptied month goes at once; the recorder waits for the last loop, which knows whether
        // other removals emptied it as well.
        if (month->rowCount() == 0)
            device->removeRow(month->row());
        touched.insert(device);
    }
    for (QStandardItem *device : qAsConst(touched)) {
        if (device->rowCount() > 0) {
            updateCounts(device, texts);
            continue;
        }
        // A recorder left without nights loses its device entry in the database too, as a recorder
        // removed whole does.
        RecordDatabase::instance().deleteDevice(device->data(SerialRole).toString());
        removeRow(device->row());
    }
}

bool MyTreeViewModel::setRemark(const QModelIndex &recording, const QString &remark)
{
    QStandardItem *it = itemFromIndex(recording);
    if (!it || nodeType(it) != RecordNode)
        return false;
    // Only the remark changes: the summary and the cloud ids of the night stay.
    const QString checkTime = it->data(CheckTimeRole).toString();
    // The database is written first; if it fails, the tree keeps the old remark and false is
    // returned.
    if (!RecordDatabase::instance().setRecordRemarks(flowId(it->data(SerialRole).toString(), checkTime), remark))
        return false;
    it->setData(remark, RemarkRole);
    it->setText(labels().record(checkTime, remark));
    return true;
}
