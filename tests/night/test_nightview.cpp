/*
 * Exercises NightView on a night that OxiDataController parsed from RecordingWriter bytes. It
 * covers the events table and its sorting, selection zooming the NightChart, the limits of wheel
 * zoom, and the CSV export matching the tool's "events" output for the same file and branch. It
 * also covers the note shown when the recorder's own count differs from the listed events.
 * initTestCase writes and parses the shared night once, and each test builds fresh views over it.
 */
#include <QApplication>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <qwt_plot_canvas.h>

#include "nightchart.h"
#include "nighteventsmodel.h"
#include "nightview.h"
#include "oxidatacontroller.h"
#include "recordingwriter.h"
#include "testmain.h"

class TestNightView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void eventsSortAndZoomTheChart();
    void wheelZoomsWithinTheNightAndBack();
    void exportEqualsTheToolsEvents();
    void recorderCountsDifferingAreSaid();

private:
    // Uses qFatal on failure because it returns a path, and QtTest's QVERIFY can only be used in
    // functions returning void.
    QString write(const QString &name, const QByteArray &bytes);

    QTemporaryDir m_dir;
    // Night shared by the tests, filled once in initTestCase.
    OxiDataController m_night;
    QString m_file;
};

QString TestNightView::write(const QString &name, const QByteArray &bytes)
{
    QFile file(m_dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
    return file.fileName();
}

void TestNightView::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // About two hours at 4 s: a shallow event, a deep one, then quiet.
    const QVector<int> spo2 = spo2Runs({{97, 600}, {95, 1}, {94, 2}, {97, 300}, {96, 1}, {92, 1}, {88, 2},
                                        {97, 900}});
    m_file = write("night", RecordingWriter::newFormat().spo2(spo2).bytes());
    // The same branch string is passed to the tool later, so both parse the file alike.
    QVERIFY(m_night.parseFile(m_file, "2B010000"));
}

void TestNightView::eventsSortAndZoomTheChart()
{
    NightView view(m_night);
    view.resize(1200, 800);
    view.show();
    QTableView *table = view.eventsTable();
    QCOMPARE(table->model()->rowCount(), 3); // the deep fall counts for 3 and for 4 points

    table->sortByColumn(NightEventsModel::Depth, Qt::DescendingOrder);
    QCOMPARE(table->model()->index(0, NightEventsModel::Depth).data().toInt(), 8); // from 96 to 88
    table->sortByColumn(NightEventsModel::Start, Qt::AscendingOrder);
    // Sorted by start, the shallow fall from 97 to 94 comes first with depth 3.
    QCOMPARE(table->model()->index(0, NightEventsModel::Depth).data().toInt(), 3);

    // Choosing the first event shows it with some night around, not the whole night.
    NightChart *chart = view.chart();
    QCOMPARE(chart->visibleFrom(), 0.0);
    table->selectionModel()->setCurrentIndex(table->model()->index(0, 0), QItemSelectionModel::SelectCurrent);
    const DesaturationEvent &e = view.analysis().events.first();
    // Sample indexes times 4 s give seconds. endIndex+1 makes sure the whole interval of the last
    // sample is in view.
    QVERIFY(chart->visibleFrom() <= e.startIndex * 4.0);
    QVERIFY(chart->visibleTo() >= (e.endIndex + 1) * 4.0);
    QVERIFY(chart->visibleTo() - chart->visibleFrom() < chart->nightSeconds() / 10);

    view.findChild<QPushButton *>("pushButton_wholeNight")->click();
    QCOMPARE(chart->visibleFrom(), 0.0);
    QCOMPARE(chart->visibleTo(), chart->nightSeconds());
}

void TestNightView::wheelZoomsWithinTheNightAndBack()
{
    NightView view(m_night);
    view.resize(1000, 700);
    view.show();
    NightChart *chart = view.chart();
    QWidget *canvas = chart->canvas();
    const QPointF middle(canvas->width() / 2.0, canvas->height() / 2.0);
    const auto wheel = [&](int notches) {
        // Each notch is 120 units of angle delta, and positive values zoom in at the canvas
        // centre.
        QWheelEvent event(middle, QPointF(canvas->mapToGlobal(middle.toPoint())), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas, &event);
    };
    wheel(3);
    const double zoomed = chart->visibleTo() - chart->visibleFrom();
    QVERIFY(zoomed < chart->nightSeconds() * 0.6);
    // Zooming in stops at a minute, zooming out at the whole night.
    wheel(60);
    // Sixty notches overshoot, so the span must stop exactly at the minimum.
    QCOMPARE(chart->visibleTo() - chart->visibleFrom(), NightChart::minimumSpan);
    wheel(-80);
    QCOMPARE(chart->visibleFrom(), 0.0);
    QCOMPARE(chart->visibleTo(), chart->nightSeconds());
}

void TestNightView::exportEqualsTheToolsEvents()
{
    NightView view(m_night);
    const QString path = m_dir.filePath("window.csv");
    QString error;
    QVERIFY2(view.exportEventsTo(path, &error), qPrintable(error));
    QFile exported(path);
    QVERIFY(exported.open(QIODevice::ReadOnly));

    QProcess tool;
    // The tool reads the same file with the same branch and must print byte-for-byte what the
    // window exported.
    tool.start(NOCTURNIX_TOOL, {"events", m_file, "--branch", "2B010000"});
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitCode(), 0);
    QCOMPARE(exported.readAll(), tool.readAllStandardOutput());
}

void TestNightView::recorderCountsDifferingAreSaid()
{
    const QVector<int> fall = spo2Runs({{97, 200}, {95, 1}, {94, 2}, {97, 200}});
    OxiDataController own;
    // The third summary value is 2 while the fall from 97 to 94 lists one event, so the note must
    // appear.
    QVERIFY(own.parseFile(write("kind4", RecordingWriter::newFormat().kind(4).spo2(fall).summary(0, 0, 2, 0, 0, 0, 0).bytes()),
                          "2B010000"));
    NightView view(own);
    const QLabel *note = view.findChild<QLabel *>("label_countNote");
    QVERIFY(note);
    QCOMPARE(note->text(), QString("Drops over 3%: 1 events listed; the recorder counted 2"));

    // Counts that agree, or counts the program made itself, need no note.
    OxiDataController agreeing;
    // The same night with that summary value set to 1 agrees with the listed count.
    QVERIFY(agreeing.parseFile(write("agree", RecordingWriter::newFormat().kind(4).spo2(fall).summary(0, 0, 1, 0, 0, 0, 0).bytes()),
                               "2B010000"));
    // No label is created at all, not merely an empty one.
    QVERIFY(NightView(agreeing).findChild<QLabel *>("label_countNote") == nullptr);
    // The shared night was written without kind or summary.
    QVERIFY(NightView(m_night).findChild<QLabel *>("label_countNote") == nullptr);
}

int main(int argc, char *argv[])
{
    return runTests<QApplication, TestNightView>(argc, argv);
}

#include "test_nightview.moc"
