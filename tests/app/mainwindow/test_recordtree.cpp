/*
 * Tests for the recording tree model and its view. Each test builds a throwaway data directory
 * with DataFixture and fills it with recorders and nights. It then drives MyTreeViewModel through
 * refresh, find, removeItems, setRemark or addRecording and reads item texts and roles back. The
 * tree has three levels (recorder, month, night), and the helpers flatten one level or a whole
 * subtree into strings, so that QCOMPARE checks order and content at once. The last test applies a
 * scripted list of changes in place and compares the result with a model rebuilt from the
 * database, so incremental updates must end in the tree a full refresh gives.
 */
#include <QMap>
#include <QMenu>
#include <QTest>

#include "fixture.h"
#include "messagebox.h"
#include "mytreeview.h"
#include "mytreeviewmodel.h"
#include "test_mainwindow.h"

namespace {

// Texts of the direct children only, in row order; an item without children gives an empty list.
QStringList rowTexts(const QStandardItem *parent)
{
    QStringList texts;
    for (int r = 0; r < parent->rowCount(); ++r)
        texts << parent->child(r)->text();
    return texts;
}

// Recorder rows, which hang directly under the model's invisible root.
QStringList topTexts(const MyTreeViewModel &model)
{
    return rowTexts(model.invisibleRootItem());
}

// Every item with the roles a view or a click reads, depth first.
QStringList shape(const QStandardItem *parent, const QString &indent = QString())
{
    QStringList lines;
    for (int r = 0; r < parent->rowCount(); ++r) {
        const QStandardItem *it = parent->child(r);
        // One line per item: text, then serial, branch, month, check time and remark separated by
        // spaces. A role an item lacks becomes an empty string, so any role that changes makes the
        // line differ.
        lines << indent + it->text() + " | " + it->data(MyTreeViewModel::SerialRole).toString() + " "
                + it->data(MyTreeViewModel::BranchRole).toString() + " "
                + it->data(MyTreeViewModel::MonthRole).toString() + " "
                + it->data(MyTreeViewModel::CheckTimeRole).toString() + " "
                + it->data(MyTreeViewModel::RemarkRole).toString();
        // Children follow their parent with two more spaces of indent, so a night that sits under
        // another month changes the output even when every text stays the same.
        lines << shape(it, indent + "  ");
    }
    return lines;
}

} // namespace

void TestRecordTree::ordersAndCounts()
{
    DataFixture data;
    data.addDevice("RING1", "22010100");
    data.addDevice("WRIST2", "2D010001");
    QVERIFY(data.addNight("RING1", "20260301223000"));
    QVERIFY(data.addNight("WRIST2", "20260214230000"));
    QVERIFY(data.addNight("WRIST2", "20260315221500"));
    QVERIFY(data.addNight("WRIST2", "20260302224500"));
    QVERIFY(data.addNight("WRIST2", "20260310010203"));
    // Records are keyed by serial followed by check time with no separator; the remark is appended
    // in parentheses to the night's text, as the expected "01:02-10-Mar(snoring)" for
    // 20260310010203 shows.
    RecordDatabase::instance().setRecordRemarks("WRIST220260310010203", "snoring");

    MyTreeViewModel model;
    model.refresh(false);
    // Each recorder new to the tree goes on top, visited newest row first.
    QCOMPARE(topTexts(model), QStringList({"Pelsin O2 Ultra - RING1 [1]", "Tarnel S - WRIST2 [4]"}));
    const QStandardItem *wrist = model.item(1);
    // The bracketed numbers count the nights below an item: four for WRIST2, three in March and
    // one in February, with months running newest first.
    QCOMPARE(rowTexts(wrist), QStringList({"Mar-2026 [3]", "Feb-2026 [1]"}));
    // Night text is hour:minute, day and month abbreviation taken from the check time; within a
    // month nights run newest first, so 15, 10 and then 2 March.
    QCOMPARE(rowTexts(wrist->child(0)), QStringList({"22:15-15-Mar", "01:02-10-Mar(snoring)", "22:45-02-Mar"}));
    QCOMPARE(wrist->child(0)->child(1)->data(MyTreeViewModel::RemarkRole).toString(), QString("snoring"));
    // Recorder items carry the branch code given to addDevice, read back through BranchRole.
    QCOMPARE(wrist->data(MyTreeViewModel::NodeTypeRole).toInt(), int(MyTreeViewModel::DeviceNode));
    QCOMPARE(wrist->data(MyTreeViewModel::BranchRole).toString(), QString("2D010001"));

    // find needs both the serial and the exact check time.
    const QModelIndex found = model.find("WRIST2", "20260302224500");
    QCOMPARE(found.data().toString(), QString("22:45-02-Mar"));
    // The same time under another recorder gives an invalid index.
    QVERIFY(!model.find("RING1", "20260302224500").isValid());

    // A second refresh changes nothing.
    model.refresh(false);
    QCOMPARE(topTexts(model).size(), 2);
    QCOMPARE(rowTexts(model.item(1)->child(0)).size(), 3);
}

void TestRecordTree::marksOnlyNewRecordings()
{
    DataFixture data;
    data.addDevice("WRIST2", "2D010001");
    QVERIFY(data.addNight("WRIST2", "20260301223000"));
    MyTreeViewModel model;
    model.refresh(false);
    QVERIFY(data.addNight("WRIST2", "20260302223000"));
    QVERIFY(data.addNight("WRIST2", "20260402223000"));
    // refresh(true) paints each night that was not in the tree before with the new-record colour;
    // the night already shown keeps its background.
    model.refresh(true);

    const QColor mark = MyTreeViewModel::newRecordColour();
    auto isMarked = [&](const QString &t) {
        return model.itemFromIndex(model.find("WRIST2", t))->background().color() == mark;
    };
    QVERIFY(isMarked("20260302223000"));
    QVERIFY(isMarked("20260402223000"));
    QVERIFY(!isMarked("20260301223000"));
    // The April night opened a month of its own, placed above March.
    QCOMPARE(rowTexts(model.item(0)), QStringList({"Apr-2026 [1]", "Mar-2026 [2]"}));
}

void TestRecordTree::removalSweepsEmptiedMonthAndRecorder()
{
    DataFixture data;
    data.addDevice("WRIST2", "2D010001");
    QVERIFY(data.addNight("WRIST2", "20260301223000"));
    QVERIFY(data.addNight("WRIST2", "20260402223000"));
    MyTreeViewModel model;
    model.refresh(false);

    // removeItems takes a list of indexes; deleting a night also deletes its file in the serial's
    // folder under the data directory.
    model.removeItems({model.find("WRIST2", "20260402223000")});
    // April had only that night, so its month row goes too.
    QCOMPARE(rowTexts(model.item(0)), QStringList({"Mar-2026 [1]"}));
    QVERIFY(!QFile::exists(data.path() + "/WRIST2/20260402223000"));
    QVERIFY(QFile::exists(data.path() + "/WRIST2/20260301223000"));

    // The last night of the last month: the recorder and its row go as well.
    model.removeItems({model.find("WRIST2", "20260301223000")});
    // With no month left, the recorder row leaves the tree and device() no longer finds the
    // recorder in the database.
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!RecordDatabase::instance().device("WRIST2"));
    // Deleted nights stay deleted when the recorder offers them again.
    QVERIFY(!data.addNight("WRIST2", "20260301223000"));
}

void TestRecordTree::removingARecorderTakesItsFolder()
{
    DataFixture data;
    data.addDevice("RING1", "22010100");
    data.addDevice("WRIST2", "2D010001");
    QVERIFY(data.addNight("RING1", "20260301223000"));
    QVERIFY(data.addNight("WRIST2", "20260301223000"));
    MyTreeViewModel model;
    model.refresh(false);
    // RING1 is row 0 here because a recorder that reaches the tree later goes on top.
    const QModelIndex ring = model.index(0, 0);
    QCOMPARE(ring.data(MyTreeViewModel::SerialRole).toString(), QString("RING1"));
    model.removeItems({ring});
    QCOMPARE(topTexts(model), QStringList({"Tarnel S - WRIST2 [1]"}));
    // Removing a recorder deletes its whole folder and its database records and leaves the other
    // recorder untouched.
    QVERIFY(!QFileInfo::exists(data.path() + "/RING1"));
    QVERIFY(RecordDatabase::instance().recordList("RING1").isEmpty());
    QCOMPARE(RecordDatabase::instance().recordList("WRIST2").size(), 1);

    // A month goes with its nights only.
    QVERIFY(data.addNight("WRIST2", "20260401223000"));
    model.refresh(false);
    // Months run newest first, so row 1 under WRIST2 is March; removing it deletes only the March
    // night and leaves 20260401223000.
    model.removeItems({model.index(1, 0, model.index(0, 0))});
    QCOMPARE(RecordDatabase::instance().recordList("WRIST2"), QStringList({"20260401223000"}));
}

void TestRecordTree::markOfferedForOneRecordingOnly()
{
    DataFixture data;
    data.addDevice("WRIST2", "2D010001");
    QVERIFY(data.addNight("WRIST2", "20260301223000"));
    QVERIFY(data.addNight("WRIST2", "20260302223000"));
    MyTreeView view;
    MyTreeViewModel model;
    view.setModel(&model);
    model.refresh(false);
    const QModelIndex one = model.find("WRIST2", "20260301223000");
    const QModelIndex two = model.find("WRIST2", "20260302223000");
    auto actions = [&](const QModelIndex &at) {
        QStringList names;
        // contextMenuFor returns null when no menu is offered, and the lambda then yields an empty
        // list.
        if (QMenu *menu = view.contextMenuFor(at))
            for (QAction *a : menu->actions())
                names << a->text();
        return names;
    };

    view.selectionModel()->select(one, QItemSelectionModel::ClearAndSelect);
    // With one night selected, the menu offers Mark beside Remove.
    QCOMPARE(actions(one), QStringList({"Remove", "Mark"}));
    view.selectionModel()->select(two, QItemSelectionModel::Select);
    // Adding a second night to the selection withdraws Mark, even for the same clicked night.
    QCOMPARE(actions(one), QStringList({"Remove"}));
    view.selectionModel()->select(one.parent(), QItemSelectionModel::ClearAndSelect);
    // Months and recorders get Remove only.
    QCOMPARE(actions(one.parent()), QStringList({"Remove"}));
    QCOMPARE(actions(one.parent().parent()), QStringList({"Remove"}));
    // An invalid index gives no menu at all.
    QVERIFY(!view.contextMenuFor(QModelIndex()));
}

void TestRecordTree::remarkKeepsTheRestOfTheRow()
{
    DataFixture data;
    data.addDevice("WRIST2", "2D010001");
    QVERIFY(data.addNight("WRIST2", "20260301223000"));
    // The cloud id comes first in this call and the record key second.
    RecordDatabase::instance().setRecordCloudId("9001", "WRIST220260301223000");
    MyTreeViewModel model;
    model.refresh(false);
    // setRemark reports success and rewrites the night's text with the remark in parentheses.
    QVERIFY(model.setRemark(model.find("WRIST2", "20260301223000"), "after wine"));
    QCOMPARE(model.find("WRIST2", "20260301223000").data().toString(), QString("22:30-01-Mar(after wine)"));
    // allRecords maps each serial to that recorder's records; the single night is at index 0.
    const CheckInfo row = RecordDatabase::instance().allRecords().value("WRIST2").value(0);
    QCOMPARE(row.remarks, QString("after wine"));
    // Writing the remark keeps the other columns of the record: the cloud id set above and the
    // drop count of 3 stay as they were.
    QCOMPARE(row.resourceID, QString("9001"));
    QCOMPARE(row.drops3, 3);
}

void TestRecordTree::changesInPlaceMatchAFreshTree_data()
{
    // Steps: "add SN TIME", "remove SN TIME", "removeMonth SN yyyyMM",
    // "removeRecorder SN", "mark SN TIME TEXT", "other" (another data
    // directory with nights of its own), "refresh".
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("new nights in new and old months")
        << QStringList{"add R1 20260401220000", "add R1 20260302221500", "add R2 20260101230000"};
    QTest::newRow("removals empty a month and a recorder")
        << QStringList{"remove R1 20260301223000", "remove R1 20260310223000", "remove R2 20260214230000"};
    QTest::newRow("a month and a recorder at once")
        << QStringList{"removeMonth R1 202603", "removeRecorder R2", "add R2 20260501220000"};
    // The second mark step ends in a space, so split gives an empty fourth word and the remark is
    // set to empty.
    QTest::newRow("marks, then a removal beside them")
        << QStringList{"mark R1 20260310223000 cough", "mark R1 20260310223000 ", "mark R2 20260214230000 x",
                       "remove R1 20260301223000"};
    // "other" switches the database to the second fixture's directory and refreshes, so the tree
    // must then hold that directory's recorders only.
    QTest::newRow("another data directory")
        << QStringList{"mark R1 20260301223000 seen", "other", "add R3 20260601220000"};
    QTest::newRow("a refresh after changes in place")
        << QStringList{"add R1 20260401220000", "remove R1 20260301223000", "refresh", "add R1 20260402220000"};
}

void TestRecordTree::changesInPlaceMatchAFreshTree()
{
    QFETCH(QStringList, steps);
    DataFixture data;
    data.addDevice("R1", "22010100");
    data.addDevice("R2", "2D010001");
    data.addDevice("R3", "2B010000");
    QVERIFY(data.addNight("R1", "20260301223000"));
    QVERIFY(data.addNight("R1", "20260310223000"));
    QVERIFY(data.addNight("R1", "20260214223000"));
    QVERIFY(data.addNight("R2", "20260214230000"));
    // A second directory with an R3 night of its own, read only by the "other" step.
    DataFixture other;
    other.addDevice("R3", "2B010000");
    QVERIFY(other.addNight("R3", "20260101220000"));
    // The shared database is opened on the first directory after the second fixture exists, so
    // both the model and the fresh tree start from it.
    QVERIFY(RecordDatabase::instance().openAt(data.path()));

    MyTreeViewModel model;
    model.refresh(false);
    for (const QString &step : steps) {
        const QStringList word = step.split(' ');
        if (word[0] == "add") {
            // As a download does: the recorder's row first, then the night.
            if (!RecordDatabase::instance().device(word[1]))
                data.addDevice(word[1], "2D010001");
            QVERIFY(data.addNight(word[1], word[2]));
            // The flag passed here does not change the outcome of the test, because the comparison
            // below reads texts and roles, not backgrounds.
            model.addRecording(word[1], word[2], true);
        } else if (word[0] == "remove") {
            QVERIFY(model.removeItems({model.find(word[1], word[2])}));
        } else if (word[0] == "removeMonth") {
            // The month item is the parent of that month's night on day 01 at 22:30:00; for
            // example "202603" gives 20260301223000, so the step needs such a night in the tree.
            const QStandardItem *device = model.itemFromIndex(model.find(word[1], word[2] + "01223000").parent());
            QVERIFY(device);
            QVERIFY(model.removeItems({device->index()}));
        } else if (word[0] == "removeRecorder") {
            // Only R2 has a night at 20260214230000; two levels up from it is the recorder row.
            const QModelIndex night = model.find(word[1], "20260214230000");
            QVERIFY(model.removeItems({night.parent().parent()}));
        } else if (word[0] == "mark") {
            QVERIFY(model.setRemark(model.find(word[1], word[2]), word.value(3)));
        } else if (word[0] == "other") {
            QVERIFY(RecordDatabase::instance().openAt(other.path()));
            model.refresh(false);
        } else if (word[0] == "refresh") {
            model.refresh(false);
        }
    }

    // Recorders stand in the order they reached the tree (a new one goes on
    // top), so that order is compared apart from the rest.
    const auto byRecorder = [](const MyTreeViewModel &tree) {
        QMap<QString, QStringList> recorders;
        for (int d = 0; d < tree.rowCount(); ++d) {
            const QStandardItem *device = tree.item(d);
            // Keyed by serial, so the QMap sorts recorders and their position in the tree drops
            // out of the comparison.
            recorders.insert(device->data(MyTreeViewModel::SerialRole).toString(),
                             QStringList(device->text()) + shape(device, "  "));
        }
        return recorders;
    };
    // Built from the database after all steps, this is the tree a full refresh gives.
    MyTreeViewModel fresh;
    fresh.refresh(false);
    QCOMPARE(byRecorder(model), byRecorder(fresh));
    // Puts the shared database back on the first directory, which the "other" step moved away
    // from.
    RecordDatabase::instance().openAt(data.path());
}
