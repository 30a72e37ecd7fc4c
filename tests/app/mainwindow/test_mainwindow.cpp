/*
 * Drives MainWindow with a FakeController over a temporary DataFixture database, and checks the
 * buttons, labels, status messages, record tree and report area. Each case either calls the
 * window's slots directly or emits the controller's signals. Each case passes a new controller to
 * the window and keeps a raw pointer to it, so it can emit signals and read the counters. The
 * anonymous-namespace helpers find children by object name, count paints, close the next modal
 * dialog and catch opened URLs. init resets the stored branch code and maximised flag before each
 * case.
 */
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QCryptographicHash>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <qwt_plot.h>
#include <qwt_scale_div.h>

#include "appshell.h"
#include "editdialog.h"
#include "fakecontroller.h"
#include "fixture.h"
#include "mainwindow.h"
#include "mysingleton.h"
#include "mytreeview.h"
#include "mytreeviewmodel.h"
#include "o2reportwidget.h"
#include "recorddatabase.h"
#include "test_mainwindow.h"
#include "trendwidget.h"

namespace {

// Ends the whole run through qFatal when the name is missing, so a renamed widget is reported by
// name instead of crashing later on a null pointer.
template<typename T>
T *child(MainWindow &w, const char *name)
{
    T *found = w.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no widget %s", name);
    return found;
}

void pingTick(MainWindow &w)
{
    // The slot is reached by name through the meta-object, so onPingTick has to stay a slot or
    // invokable; on this thread the call runs at once.
    QMetaObject::invokeMethod(&w, "onPingTick");
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returns false so the widget still receives and handles every event; the filter only
        // counts.
        return false;
    }
};

// Closes the next modal dialog once it is up, and says what it was.
class ModalCloser : public QObject
{
public:
    QString seen;
    QString file;
    ModalCloser()
    {
        // Polls every 20 ms because a modal dialog runs its own event loop inside the call under
        // test, and a timer started beforehand keeps firing inside that loop.
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this, timer] {
            QWidget *modal = QApplication::activeModalWidget();
            // A tick with no modal up yet waits for the next one; the timer keeps polling for as
            // long as the closer lives.
            if (!modal)
                return;
            seen = QString::fromLatin1(modal->metaObject()->className());
            // For a file dialog, the first selected file is the name the window proposed.
            if (auto *files = qobject_cast<QFileDialog *>(modal))
                file = files->selectedFiles().value(0);
            // Queued, so reject runs after this slot returns, from the dialog's own loop, which
            // then unwinds the call that opened it.
            QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
            timer->stop();
        });
        timer->start(20);
    }
};

// Stands in for the desktop browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Registered with QDesktopServices::setUrlHandler by this slot's name, so the name and
    // signature must stay as they are.
    void open(const QUrl &url) { opened.append(url); }
};

} // namespace

void TestMainWindow::init()
{
    // Runs before every case: a branch code or maximised flag left behind by one case would change
    // which buttons show and how the next window is sized.
    AppConfig::instance().setBranchCode(QString());
    AppConfig::instance().setMaxSized(false);
}

void TestMainWindow::pingDuringDownloadKeepsButtonsDisabled()
{
    DataFixture data;
    auto *device = new FakeController;
    MainWindow w(device);
    auto *download = child<QPushButton>(w, "pushButton_Download");
    w.on_pushButton_Download_clicked();
    // One download has started: the window is busy, every button that starts device work is
    // disabled and the progress bar shows.
    QCOMPARE(device->downloads, 1);
    QVERIFY(w.isBusy());
    QVERIFY(!download->isEnabled());
    QVERIFY(!child<QPushButton>(w, "btnSetting")->isEnabled());
    QVERIFY(!child<QPushButton>(w, "pushButton_dev_setting")->isEnabled());
    QVERIFY(!child<QProgressBar>(w, "progressBar_download")->isHidden());

    // The download's own identification reports a ping result.
    emit device->pingResult(true, false);
    // A ping result that arrives mid-download must not re-enable Download, and a second click must
    // not start a second download, so the count stays at 1.
    QVERIFY(!download->isEnabled());
    w.on_pushButton_Download_clicked();
    QCOMPARE(device->downloads, 1);

    // Which night of how many, and when it began; not the file name.
    emit device->updateDownloadProgressBar(QString(), 0, 300);
    // An empty check time leaves the label empty, even when a total is given.
    QCOMPARE(child<QLabel>(w, "label_progress")->text(), QString());
    emit device->updateDownloadProgressBar("20260301223000", 50, 300);
    QCOMPARE(child<QProgressBar>(w, "progressBar_download")->value(), 50);
    // The check time 20260301223000 is shown as 1 Mar 2026, 22:30, with the night's index and the
    // night count before it.
    QCOMPARE(child<QLabel>(w, "label_progress")->text(), QString("Night 1 of 3 (1 Mar 2026, 22:30)"));
    // A new check time moves the label to the next night; two updates with the same time leave it
    // at night 2.
    emit device->updateDownloadProgressBar("20260302223000", 100, 300);
    emit device->updateDownloadProgressBar("20260302223000", 150, 300);
    QCOMPARE(child<QLabel>(w, "label_progress")->text(), QString("Night 2 of 3 (2 Mar 2026, 22:30)"));

    // Code 0 ends the download: the buttons come back, busy clears, the bar hides and the status
    // bar shows the success text.
    emit device->downloadEnd(0);
    QVERIFY(download->isEnabled());
    QVERIFY(!w.isBusy());
    QVERIFY(child<QProgressBar>(w, "progressBar_download")->isHidden());
    QCOMPARE(w.statusBar()->currentMessage(), QString("All file downloaded."));
}

void TestMainWindow::clicksWhileBusyAreIgnored()
{
    DataFixture data;
    auto *device = new FakeController;
    MainWindow w(device);
    QSignalSpy pings(&w, &MainWindow::pingDeviceStart);
    // The first tick starts a ping and makes the window busy; a second tick while busy emits
    // nothing more.
    pingTick(w);
    QCOMPARE(pings.count(), 1);
    QVERIFY(w.isBusy());
    pingTick(w);
    QCOMPARE(pings.count(), 1);
    // Download and device-setting clicks are dropped as well while busy.
    w.on_pushButton_Download_clicked();
    w.on_pushButton_dev_setting_clicked();
    QCOMPARE(device->downloads, 0);
    QCOMPARE(device->pings, 1);  // the queued ping only

    // The ping result ends the busy state. From then on, the device-setting button pings first and
    // reports the failing step in the status bar: a nonzero ping answer gives the connect message,
    // and a nonzero config answer gives the read message.
    emit device->pingResult(false, false);
    QVERIFY(!w.isBusy());
    device->pingAnswer = 1;
    w.on_pushButton_dev_setting_clicked();
    QCOMPARE(w.statusBar()->currentMessage(), QString("Can not connect to device."));
    device->pingAnswer = 0;
    device->configAnswer = 6;
    w.on_pushButton_dev_setting_clicked();
    QCOMPARE(w.statusBar()->currentMessage(), QString("Can not read device setting."));
    // A failed setting read leaves the window idle with the button enabled.
    QVERIFY(!w.isBusy());
    QVERIFY(child<QPushButton>(w, "pushButton_dev_setting")->isEnabled());
}

void TestMainWindow::downloadEndMessages_data()
{
    // One row per end code 0 to 6 with its status text; code 7 falls outside these and leaves the
    // status empty.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("0") << 0 << "All file downloaded.";
    QTest::newRow("1") << 1 << "Can not connect to device.";
    QTest::newRow("2") << 2 << "Can not get device information.";
    QTest::newRow("3") << 3 << "Create file failed.";
    QTest::newRow("4") << 4 << "Can not get file information.";
    QTest::newRow("5") << 5 << "No data.";
    QTest::newRow("6") << 6 << "Download failed.";
    QTest::newRow("7 has no message") << 7 << "";
}

void TestMainWindow::downloadEndMessages()
{
    QFETCH(int, code);
    QFETCH(QString, message);
    DataFixture data;
    auto *device = new FakeController;
    MainWindow w(device);
    w.on_pushButton_Download_clicked();
    emit device->downloadEnd(code);
    QCOMPARE(w.statusBar()->currentMessage(), message);
    // Every code, success or failure, also clears busy and re-enables Download.
    QVERIFY(!w.isBusy());
    QVERIFY(child<QPushButton>(w, "pushButton_Download")->isEnabled());
}

void TestMainWindow::connectedNameShowsSpaces()
{
    DataFixture data;
    auto *device = new FakeController;
    device->branchCode = "21010001";  // "Pelsin_O2"
    MainWindow w(device);
    emit device->pingResult(true, true);
    // The shown name has the underscore turned into a space.
    QCOMPARE(child<QLabel>(w, "label_statusText")->text(), QString("Pelsin O2 is connected"));
    emit device->pingResult(false, false);
    // An unlocked device with a false ping result gives the plain no-device text.
    QCOMPARE(child<QLabel>(w, "label_statusText")->text(), QString("No device connected"));
    // Attached but closed to this user: the status says what to install.
    device->locked = true;
    emit device->pingResult(false, false);
    QVERIFY(child<QLabel>(w, "label_statusText")->text().contains("70-nocturnix.rules"));
}

void TestMainWindow::faqAndContactFollowTheBranchCode()
{
    DataFixture data;
    auto *device = new FakeController;
    MainWindow w(device);
    auto *faq = child<QPushButton>(w, "btnFaq");
    auto *contact = child<QPushButton>(w, "btnContact");
    // With no branch code, both buttons start hidden.
    QVERIFY(faq->isHidden() && contact->isHidden());

    AppConfig::instance().setBranchCode("23010001");
    // The window rereads the stored branch code when the controller signals findBranchCode:
    // 23010001 shows Contact only, and 2B010000 shows both.
    emit device->findBranchCode();
    QVERIFY(faq->isHidden());
    QVERIFY(!contact->isHidden());

    AppConfig::instance().setBranchCode("2B010000");
    emit device->findBranchCode();
    QVERIFY(!faq->isHidden() && !contact->isHidden());
}

void TestMainWindow::selectingRecordingsAndRecorders()
{
    DataFixture data;
    data.addDevice("WRIST2", "2B010000");
    QVERIFY(data.addNight("WRIST2", "20260301223000"));
    QVERIFY(data.addNight("WRIST2", "20260302223000"));
    MainWindow w(new FakeController);
    auto *area = child<QScrollArea>(w, "scrollArea_Report");
    // The first recorder is current from the start and shows its nights.
    QVERIFY(area->widget());
    // Edit stays hidden while a recorder is current and appears once a single night is.
    QVERIFY(child<QPushButton>(w, "pushButton_edit")->isHidden());

    auto *tree = child<MyTreeView>(w, "treeView");
    tree->setCurrentIndex(w.treeModel()->find("WRIST2", "20260301223000"));
    QVERIFY(area->widget());
    QVERIFY(!child<QPushButton>(w, "pushButton_edit")->isHidden());
    // A readable night leaves the status bar empty.
    QCOMPARE(w.statusBar()->currentMessage(), QString());

    // A file that no longer reads leaves the area empty with a lasting message.
    QFile::resize(data.path() + "/WRIST2/20260302223000", 20);
    // Cutting the file to 20 bytes makes it unreadable, while the tree still lists it from the
    // database.
    tree->setCurrentIndex(w.treeModel()->find("WRIST2", "20260302223000"));
    QVERIFY(!area->widget());
    QCOMPARE(w.statusBar()->currentMessage(), QString("The file is corrupt."));
}

void TestMainWindow::paintFirstReadsTheNightsAfterItsFirstFrame()
{
    DataFixture data;
    data.addDevice("WRIST2", "2B010000");
    QVERIFY(data.addNight("WRIST2", "20260301223000"));
    QVERIFY(data.addNight("WRIST2", "20260302223000"));
    // Reopened with Repair::Later. With Start::PaintFirst, the constructor leaves the tree empty,
    // and the window fills it only after it is shown, then emits recordsLoaded.
    RecordDatabase::instance().openAt(data.path(), RecordDatabase::Repair::Later);

    MainWindow w(new FakeController, nullptr, MainWindow::Start::PaintFirst);
    QCOMPARE(w.treeModel()->rowCount(), 0);
    QSignalSpy loaded(&w, &MainWindow::recordsLoaded);
    w.show();
    // wait spins the event loop until the signal arrives or the default five seconds run out.
    QVERIFY(loaded.wait());
    // The same tree and first selection as a window that read them at once.
    QVERIFY(w.treeModel()->find("WRIST2", "20260301223000").isValid());
    QVERIFY(w.treeModel()->find("WRIST2", "20260302223000").isValid());
    QVERIFY(child<QScrollArea>(w, "scrollArea_Report")->widget());
    // The current index is the first top-level row, the first recorder.
    QCOMPARE(child<MyTreeView>(w, "treeView")->currentIndex(), w.treeModel()->index(0, 0));
}

void TestMainWindow::reportCarriesTheDigestOfItsFile()
{
    DataFixture data;
    data.addDevice("WRIST2", "2B010000");
    QVERIFY(data.addNight("WRIST2", "20260301223000"));
    QFile file(data.path() + "/WRIST2/20260301223000");
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Hex-encoded SHA-256 of the stored file's bytes, which the report input must carry.
    const QByteArray digest = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();

    // The singleton is process-wide, so the night opened here stays open until closeRecording
    // runs.
    MySingleton &open = MySingleton::instance();
    QVERIFY(open.openRecording("WRIST2", "20260301223000", "2B010000"));
    QCOMPARE(open.reportInput().sourceSha256, digest);
    // Another night, another digest: nothing of the first is kept.
    open.closeRecording();
    QVERIFY(open.reportInput().sourceSha256.isEmpty());
}

void TestMainWindow::downloadedFileIsMarkedAndExpanded()
{
    DataFixture data;
    data.addDevice("WRIST2", "2B010000");
    QVERIFY(data.addNight("WRIST2", "20260301223000"));
    auto *device = new FakeController;
    MainWindow w(device);
    // The night is written and stored after the window has built its tree, so only the
    // fileDownloadSuccess signal can bring it in.
    QVERIFY(data.addNight("WRIST2", "20260402223000"));
    emit device->fileDownloadSuccess("WRIST2", "20260402223000");
    const QModelIndex night = w.treeModel()->find("WRIST2", "20260402223000");
    QVERIFY(night.isValid());
    // A new night gets the model's new-record colour, and both its month row and its recorder row
    // are expanded.
    QCOMPARE(night.data(Qt::BackgroundRole).value<QBrush>().color(), MyTreeViewModel::newRecordColour());
    auto *tree = child<MyTreeView>(w, "treeView");
    QVERIFY(tree->isExpanded(night.parent()));
    QVERIFY(tree->isExpanded(night.parent().parent()));

    // Selecting it takes the mark away.
    tree->setCurrentIndex(night);
    QVERIFY(night.data(Qt::BackgroundRole).value<QBrush>().color() != MyTreeViewModel::newRecordColour());
}

void TestMainWindow::closingStoresGeometry()
{
    DataFixture data;
    MainWindow w(new FakeController);
    w.resize(900, 600);
    // Closing stores the size and the maximised flag in AppConfig.
    w.close();
    QCOMPARE(AppConfig::instance().mainWindowSize(), QSize(900, 600));
    QVERIFY(!AppConfig::instance().isMaxSized());
}

void TestMainWindow::positionOnNoScreenIsCentred()
{
    DataFixture data;
    // Stored while a second screen was attached, far to the left of this one.
    AppConfig::instance().setMainWindowSize(QSize(900, 600));
    AppConfig::instance().setMainWindowPos(QPoint(-5000, -4000));
    MainWindow w(new FakeController);
    // A stored position that lies on no screen is dropped for a centred one: the window's centre
    // lands on a screen, and the stored size is kept.
    QVERIFY(QGuiApplication::screenAt(w.geometry().center()));
    QCOMPARE(w.size(), QSize(900, 600));

    // A place on a screen is kept as it was.
    AppConfig::instance().setMainWindowPos(QPoint(20, 30));
    MainWindow kept(new FakeController);
    QCOMPARE(kept.pos(), QPoint(20, 30));
}

void TestMainWindow::editedPatientShowsAtOnce()
{
    DataFixture data;
    data.addDevice("WRIST2", "2B010000");
    QVERIFY(data.addNight("WRIST2", "20260301223000"));
    MainWindow w(new FakeController);
    w.show();
    child<MyTreeView>(w, "treeView")->setCurrentIndex(w.treeModel()->find("WRIST2", "20260301223000"));
    QWidget *report = child<QScrollArea>(w, "scrollArea_Report")->widget();
    QVERIFY(report);
    // The report has to be on screen before it can receive paint events to count.
    QTRY_VERIFY(report->isVisible());
    PaintCounter counter;
    report->installEventFilter(&counter);

    child<QPushButton>(w, "pushButton_edit")->click();
    auto *dialog = w.findChild<EditDialog *>();
    QVERIFY(dialog);
    dialog->findChild<QLineEdit *>("editName")->setText("Renamed");
    dialog->findChild<QComboBox *>("comboBoxUnit")->setCurrentIndex(1);
    dialog->findChild<QSpinBox *>("spinBoxHeight1")->setValue(170);
    dialog->findChild<QSpinBox *>("spinBoxWeight")->setValue(60);
    const int before = counter.paints;
    // The top 400 pixels are grabbed before OK. Afterwards, a new paint and a changed image show
    // the report redrew with the edited patient without the night being reselected.
    const QImage old = report->grab(QRect(0, 0, report->width(), 400)).toImage();
    dialog->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    QTRY_VERIFY(counter.paints > before);
    QVERIFY(report->grab(QRect(0, 0, report->width(), 400)).toImage() != old);
}

void TestMainWindow::closingDuringDownloadAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    // The answer is given to the question that close asks; Yes stops the download and closes, No
    // keeps the window open.
    QTest::newRow("stop and close") << int(MessageBox::Yes) << true;
    QTest::newRow("keep downloading") << int(MessageBox::No) << false;
}

void TestMainWindow::closingDuringDownloadAsks()
{
    QFETCH(int, answer);
    QFETCH(bool, closed);
    DataFixture data;
    MainWindow w(new FakeController);
    w.show();
    w.on_pushButton_Download_clicked();
    // Clears questions recorded earlier, then sets the reply to the next one.
    MessageBox::takeAsked();
    MessageBox::preAnswer(answer);
    // close returns whether the window accepted the close, and visibility follows from it.
    QCOMPARE(w.close(), closed);
    QCOMPARE(w.isVisible(), !closed);
    const QList<MessageBox::Asked> asked = MessageBox::takeAsked();
    // Exactly one question, and it names the running download.
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked[0].text.contains("download is still running"));
}

void TestMainWindow::shortcutsTriggerTheirActions_data()
{
    // effect says what to look for: a download count, a modal class name with an optional file
    // suffix after the space, the FAQ URL, focus in the search field, the remove question, or a
    // larger report scale.
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("effect");
    QTest::newRow("Ctrl+D downloads") << QKeySequence("Ctrl+D") << "download";
    QTest::newRow("Ctrl+P prints") << QKeySequence("Ctrl+P") << "QPrintDialog";
    QTest::newRow("Ctrl+S saves a PDF") << QKeySequence("Ctrl+S") << "QFileDialog .pdf";
    QTest::newRow("Ctrl+E exports CSV") << QKeySequence("Ctrl+E") << "QFileDialog .csv";
    QTest::newRow("F1 opens the FAQ") << QKeySequence("F1") << "faq";
    QTest::newRow("Ctrl+F searches") << QKeySequence("Ctrl+F") << "search";
    QTest::newRow("Delete asks to remove") << QKeySequence(QKeySequence::Delete) << "remove";
    QTest::newRow("Ctrl++ zooms in") << QKeySequence("Ctrl++") << "zoom";
}

void TestMainWindow::shortcutsTriggerTheirActions()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, effect);
    DataFixture data;
    data.addDevice("WRIST2", "2B010000");
    QVERIFY(data.addNight("WRIST2", "20260301223000"));
    // The branch code under which the FAQ button shows, so F1 has a link to follow.
    AppConfig::instance().setBranchCode("2B010000");
    auto *device = new FakeController;
    MainWindow w(device);
    w.show();
    QApplication::setActiveWindow(&w);
    // Window shortcuts fire only in the active window, so the test waits until this one is active.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto *tree = child<MyTreeView>(w, "treeView");
    tree->setCurrentIndex(w.treeModel()->find("WRIST2", "20260301223000"));
    tree->setFocus();
    UrlCatcher browser;
    // The http and https handlers catch the FAQ link instead of launching a browser; both are
    // removed right after the keys.
    QDesktopServices::setUrlHandler("https", &browser, "open");
    QDesktopServices::setUrlHandler("http", &browser, "open");
    MessageBox::takeAsked();
    // No answers the remove question, so the night stays in the tree.
    MessageBox::preAnswer(MessageBox::No);
    // The scale before the keys, to compare with after Ctrl++.
    const double scale = qobject_cast<O2ReportWidget *>(child<QScrollArea>(w, "scrollArea_Report")->widget())->scale();

    // The closer has to exist before the keys, because print and save open modal dialogs inside
    // keySequence.
    ModalCloser closer;
    QTest::keySequence(QApplication::focusWidget(), keys);
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("http");
    MessageBox::clearPreAnswers();

    if (effect == "download") {
        QCOMPARE(device->downloads, 1);
    } else if (effect.startsWith("Q")) {
        // QTRY polls because the closer records on a timer tick. "QFileDialog .pdf" splits into
        // the class QFileDialog and the suffix .pdf. For "QPrintDialog" the suffix is empty, so
        // any file passes.
        QTRY_COMPARE(closer.seen, effect.section(' ', 0, 0));
        QVERIFY2(closer.file.endsWith(effect.section(' ', 1)), qPrintable(closer.file));
        // The proposed PDF name is the serial followed by check time 20260301223000, written as
        // 2026-03-01 2230.
        if (effect.contains(".pdf"))
            QVERIFY2(closer.file.endsWith("/WRIST2 2026-03-01 2230.pdf"), qPrintable(closer.file));
    } else if (effect == "faq") {
        QCOMPARE(browser.opened.size(), 1);
        QVERIFY(browser.opened[0].path().contains("faq"));
    } else if (effect == "search") {
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(w, "lineEdit_search"));
    } else if (effect == "remove") {
        const QList<MessageBox::Asked> asked = MessageBox::takeAsked();
        QCOMPARE(asked.size(), 1);
        QVERIFY(asked[0].text.contains("never downloaded again"));
        QVERIFY(w.treeModel()->find("WRIST2", "20260301223000").isValid());
    } else if (effect == "zoom") {
        auto *report = qobject_cast<O2ReportWidget *>(child<QScrollArea>(w, "scrollArea_Report")->widget());
        QVERIFY(report->scale() > scale);
    }
    // The buttons name their keys.
    QVERIFY(child<QPushButton>(w, "pushButton_pdf")->toolTip().contains(QKeySequence("Ctrl+S").toString(QKeySequence::NativeText)));
    // Puts the stored report zoom back to width for the cases that follow.
    AppConfig::instance().setReportZoom(QStringLiteral("width"));
}

void TestMainWindow::searchFiltersTheTree_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("shown");   // sn/checktime of the nights left
    // Each night is written as serial/check time; a, b and c cover two recorders and two months.
    const QString a = "WRIST2/20260301223000";
    const QString b = "WRIST2/20260402223000";
    const QString c = "RING77/20260402231500";
    QTest::newRow("nothing typed") << "" << QStringList{a, b, c};
    // Only a's record gets the patient Anna Berg, saved below.
    QTest::newRow("patient name, any case") << "anna" << QStringList{a};
    QTest::newRow("serial number") << "ring7" << QStringList{c};
    QTest::newRow("ISO date") << "2026-04-02" << QStringList{b, c};
    // March matches only a, the one night from 1 March; the ISO date matches b and c, both from 2
    // April.
    QTest::newRow("month written out") << "March" << QStringList{a};
    QTest::newRow("remark") << "cpap" << QStringList{b};
    QTest::newRow("no match") << "zzz" << QStringList{};
}

void TestMainWindow::searchFiltersTheTree()
{
    QFETCH(QString, text);
    QFETCH(QStringList, shown);
    DataFixture data;
    data.addDevice("WRIST2", "2B010000");
    data.addDevice("RING77", "24010001");
    QVERIFY(data.addNight("WRIST2", "20260301223000"));
    QVERIFY(data.addNight("WRIST2", "20260402223000"));
    QVERIFY(data.addNight("RING77", "20260402231500"));
    PatientInfo anna;
    anna.setName("Anna Berg");
    anna.setEmpty(false);
    // The record key is the serial followed by the check time.
    QVERIFY(RecordDatabase::instance().savePatientOfRecord("WRIST220260301223000", anna));
    MainWindow w(new FakeController);
    w.show();
    QVERIFY(w.treeModel()->setRemark(w.treeModel()->find("WRIST2", "20260402223000"), "with CPAP"));
    child<QLineEdit>(w, "lineEdit_search")->setText(text);

    auto *tree = child<MyTreeView>(w, "treeView");
    QVERIFY(tree->isVisible());
    QVERIFY(child<QLineEdit>(w, "lineEdit_search")->isVisible());
    QStringList visible;
    for (const QString &night : {QString("WRIST2/20260301223000"), QString("WRIST2/20260402223000"),
                                 QString("RING77/20260402231500")}) {
        const QModelIndex i = w.treeModel()->find(night.section('/', 0, 0), night.section('/', 1));
        // A night counts as hidden when its own row, its month row or its recorder row is hidden.
        const bool hidden = tree->isRowHidden(i.row(), i.parent()) || tree->isRowHidden(i.parent().row(), i.parent().parent())
                            || tree->isRowHidden(i.parent().parent().row(), QModelIndex());
        if (!hidden)
            visible.append(night);
    }
    QCOMPARE(visible, shown);
    // A night downloaded while the search is set is filtered too.
    QVERIFY(data.addNight("WRIST2", "20260501223000"));
    // None of the search texts matches this May night, so it must be hidden exactly when some text
    // is set.
    w.treeModel()->addRecording("WRIST2", "20260501223000", true);
    const QModelIndex added = w.treeModel()->find("WRIST2", "20260501223000");
    QCOMPARE(tree->isRowHidden(added.row(), added.parent()), !text.isEmpty());
}

void TestMainWindow::trendFillsTheAreaWithItsNewestNight()
{
    DataFixture data;
    data.addDevice("WRIST2", "2B010000");
    // A night 20 days before today, so the trend's x scale must contain -20.
    const QDateTime start(QDate::currentDate().addDays(-20), QTime(22, 30));
    QVERIFY(data.addNight("WRIST2", start.toString("yyyyMMddhhmmss"),
                          RecordingWriter::newFormat().kind(4).start(start).spo2({97, 96, 95, 96}).summary(96, 95, 3, 1, 0, 88, 61).bytes()));
    MainWindow w(new FakeController);
    w.resize(1366, 768);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *area = child<QScrollArea>(w, "scrollArea_Report");
    // At start the current recorder shows its trend, not a single night's report.
    auto *trend = qobject_cast<TrendWidget *>(area->widget());
    QVERIFY(trend);
    // QTRY, because the layout resizes through events; the trend must fill the viewport at both
    // window sizes.
    QTRY_COMPARE(trend->size(), area->viewport()->size());
    w.resize(1000, 640);
    QTRY_COMPARE(trend->size(), area->viewport()->size());
    // Every series button inside the area.
    for (QPushButton *b : trend->findChildren<QPushButton *>()) {
        if (!b->isHidden())
            QVERIFY2(area->viewport()->rect().contains(QRect(b->mapTo(area->viewport(), QPoint()), b->size())),
                     qPrintable(b->objectName()));
    }
    const QwtScaleDiv &x = trend->findChild<QwtPlot *>()->axisScaleDiv(QwtPlot::xBottom);
    QVERIFY2(x.contains(-20), qPrintable(QStringLiteral("%1..%2").arg(x.lowerBound()).arg(x.upperBound())));
}

void TestMainWindow::checkedButtonsLookChosen()
{
    // The style sheet gives checked buttons their styled colour; it is cleared at the end so later
    // cases get the default style.
    AppShell::applyStyleSheet();
    DataFixture data;
    data.addDevice("WRIST2", "2B010000");
    QVERIFY(data.addNight("WRIST2", "20260301223000"));
    MainWindow w(new FakeController);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *trend = qobject_cast<TrendWidget *>(child<QScrollArea>(w, "scrollArea_Report")->widget());
    QVERIFY(trend);
    // Samples a pixel 4 px in from the left edge at half height, inside the button's face.
    auto face = [](QPushButton *b) { return b->grab().toImage().pixelColor(4, b->height() / 2); };
    auto *week = trend->findChild<QPushButton *>("pushButton_week");
    auto *month = trend->findChild<QPushButton *>("pushButton_month");
    QVERIFY(week->isChecked() && !month->isChecked());
    const QColor chosen = face(week);
    const QColor other = face(month);
    // Far apart in lightness, not a shade.
    QVERIFY2(qAbs(chosen.lightness() - other.lightness()) > 60,
             qPrintable(chosen.name() + " vs " + other.name()));
    QTest::mouseClick(month, Qt::LeftButton);
    // After a click, the month button takes on the chosen colour.
    QCOMPARE(face(month), chosen);
    qApp->setStyleSheet(QString());
}

void TestMainWindow::reportStartsFittedToTheAreaWidth()
{
    // The width zoom fits the report to the viewport's width.
    AppConfig::instance().setReportZoom(QStringLiteral("width"));
    DataFixture data;
    data.addDevice("WRIST2", "2B010000");
    QVERIFY(data.addNight("WRIST2", "20260301223000"));
    MainWindow w(new FakeController);
    w.resize(1366, 768);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    child<MyTreeView>(w, "treeView")->setCurrentIndex(w.treeModel()->find("WRIST2", "20260301223000"));
    auto *area = child<QScrollArea>(w, "scrollArea_Report");
    auto *report = qobject_cast<O2ReportWidget *>(area->widget());
    QVERIFY(report);
    // No wider than the viewport and at most 3 px narrower, checked repeatedly until the layout
    // settles.
    QTRY_VERIFY(report->width() <= area->viewport()->width() && report->width() >= area->viewport()->width() - 3);
    QVERIFY(child<QWidget>(w, "widget_zoom")->isVisible());
}

#include "test_mainwindow.moc"
