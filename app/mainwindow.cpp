/*
 * Runs the main window: a searchable record tree on the left and a report area on the right,
 * driven by a device controller. The constructor builds the widgets and wires the controller's
 * signals. With Start::PaintFirst it defers loadRecords() until the first paint; that call fills
 * the tree, watches a clinic server, starts cloud sync and then the ping timer. m_busy keeps ping,
 * download and device settings from overlapping. Selecting a recorder shows its trend, and
 * selecting a night shows its report, with zoom controls and a reminder legend that follow
 * whatever is shown. Closing saves the window geometry and stops the controller, which the window
 * owns.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "appconfig.h"
#include "branchcodes.h"
#include "buildconfig.h"
#include "centredscreenrect.h"
#include "clinicactions.h"
#include "commcontroller.h"
#include "devicecontroller.h"
#include "devicesettingdlg.h"
#include "aboutdlg.h"
#include "clouddialog.h"
#include "contact.h"
#include "editdialog.h"
#include "hidaccess.h"
#include "messagebox.h"
#include "mysingleton.h"
#include "mytreeviewmodel.h"
#include "o2reportwidget.h"
#include "oxidatacontroller.h"
#include "recorddatabase.h"
#include "servertreerefresh.h"
#include "storeopener.h"
#include "recordfilter.h"
#include "recordviews.h"
#include "reminderlegend.h"
#include "reportoutput.h"
#include "reportzoom.h"
#include "settingdlg.h"
#include "synchelper.h"
#include "trendwidget.h"

namespace {

constexpr int statusImageHeight = 25;
constexpr int buttonIconSize = 28;

QPixmap statusPixmap(bool connected)
{
    const QPixmap image(connected ? QStringLiteral(":/online") : QStringLiteral(":/offline"));
    // A missing image is returned as it is, without scaling.
    return image.isNull() ? image : image.scaledToHeight(statusImageHeight, Qt::SmoothTransformation);
}

} // namespace

MainWindow::MainWindow(DeviceController *controller, QWidget *parent, Start start)
    : QMainWindow(parent)
    , m_controller(controller ? controller : new NoDeviceController)
    , ui(new Ui::MainWindow)
{
    // Before the widgets exist: set afterwards, it would polish every one of them again.
    QFile sheet(QStringLiteral(":/qss/mainwindow.qss"));
    if (sheet.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(sheet.readAll()));
    ui->setupUi(this);

    setUpButtons();
    restoreGeometry();
    changeBtnFromBranchCode(true);
    setUpStatusBar();
    setUpReportZoom();
    setUpReminderLegend();
    setUpShortcuts();

    connect(ui->treeView, &MyTreeView::selectItemChanged, this, &MainWindow::on_selectItemChanged);
    connect(ui->treeView, &MyTreeView::recordDeleted, this, &MainWindow::on_recordDeleted);
    // The model is set on the tree before ClinicActions attaches, because the selection model it
    // reads comes with the model.
    m_treeModel = new MyTreeViewModel(this);
    ui->treeView->setModel(m_treeModel);
    ClinicActions::attach(ui->treeView, this);
    clearReportArea();
    setUpRecordSearch();

    m_controller->setInterval(200);
    connect(this, &MainWindow::startDownload, m_controller, &DeviceController::startDownload);
    connect(this, &MainWindow::pingDeviceStart, m_controller, &DeviceController::pingDevice);
    connect(m_controller, &DeviceController::updateDownloadProgressBar, this, &MainWindow::getDownloadProgress);
    connect(m_controller, &DeviceController::downloadEnd, this, &MainWindow::onDownloadEnd);
    connect(m_controller, &DeviceController::fileDownloadSuccess, this, &MainWindow::onDownloadFileEnd);
    connect(m_controller, &DeviceController::fileStoreProblem, this,
            [this](const QString &, const QString &, const QString &text) { m_storeProblems.append(text); });
    connect(m_controller, &DeviceController::findBranchCode, this, [this] { changeBtnFromBranchCode(false); });
    connect(m_controller, &DeviceController::pingResult, this, &MainWindow::onPingResult);

    m_pingTimer = new QTimer(this);
    connect(m_pingTimer, &QTimer::timeout, this, &MainWindow::onPingTick);

    if (start == Start::PaintFirst)
        m_loadAfterPaint = true;
    else
        loadRecords();
}

bool MainWindow::event(QEvent *event)
{
    // Queued, so the first frame reaches the screen before the nights are read.
    if (m_loadAfterPaint && event->type() == QEvent::Paint) {
        // Cleared before the call is queued, so later paints do not load the records again.
        m_loadAfterPaint = false;
        QMetaObject::invokeMethod(this, &MainWindow::loadRecords, Qt::QueuedConnection);
    }
    return QMainWindow::event(event);
}

// Other workstations' writes on a clinic server show in the tree.
void MainWindow::watchServer()
{
    const RecordDatabase &db = RecordDatabase::instance();
    // Only a database on a clinic server is watched, and only once, because the member is set
    // below.
    if (!db.isServer() || m_serverRefresh)
        return;
    m_serverRefresh = new ServerTreeRefresh(m_treeModel, this);
    connect(m_serverRefresh, &ServerTreeRefresh::refreshed, this, &MainWindow::onServerRefreshed);
    m_serverRefresh->start(db.location(), StoreOpener::sessionPassword());
}

// After the tree took in other workstations' writes: their first nights
// replace the "no recordings" hint, and the night shown here gets the
// patient details they saved. Not while the details are being edited
// here: that edit is checked against theirs when it is saved.
void MainWindow::onServerRefreshed()
{
    // Nights from other workstations replace the empty hint only when the tree actually has rows.
    if (isEmptyHintShown() && m_treeModel->rowCount() > 0)
        clearReportArea();
    ui->treeView->updateColumnWidth();
    if (m_reportWidget && m_recordLoaded && !m_editDialog
        && MySingleton::instance().patientController()->reloadIfChanged())
        m_reportWidget->update();
}

void MainWindow::loadRecords()
{
    // This is the repair that AppShell put off with Repair::Later, now run after the first frame.
    RecordDatabase::instance().repairPending();
    m_treeModel->refresh(false);
    if (m_treeModel->rowCount() > 0) {
        const QModelIndex first = m_treeModel->index(0, 0);
        ui->treeView->expand(first);
        // The first recorder is expanded and made current, so its item is selected as soon as the
        // tree fills.
        ui->treeView->setCurrentIndex(first);
    } else {
        showEmptyHint();
    }
    ui->treeView->updateColumnWidth();
    watchServer();

    // The sync thread starts with its helper: after the window is up.
    SyncHelper &cloud = MySingleton::instance().syncHelper();
    connect(&cloud, &SyncHelper::recordDownloaded, this,
            [this](const QString &sn, const QString &checkTime) { m_treeModel->addRecording(sn, checkTime, true); });
    connect(&cloud, &SyncHelper::sigCheckAppVerUpdateRst, this, &MainWindow::onVersionChecked);
    emit cloud.sigCheckAppVerUpdate();
    // Pinging starts only after the records are loaded, and it is then paused around each download
    // or settings exchange.
    m_pingTimer->start(pingIntervalMs);
    emit recordsLoaded();
}

MainWindow::~MainWindow()
{
    // Does nothing when closeEvent already shut the controller down, because it clears the
    // pointer.
    shutDownController();
    MySingleton::instance().shutdownSync();
    delete ui;
}

void MainWindow::onVersionChecked(bool isOK, bool existNew, const QString &, const QString &newVerUrl)
{
    // Only a successful check that finds a newer version marks the About button and stores the
    // link.
    if (!isOK || !existNew)
        return;
    ui->btnAbout->setShowHint(true);
    AppConfig::instance().setNewVersionUrl(newVerUrl);
}

void MainWindow::setUpButtons()
{
    setWindowTitle(tr("Nocturnix"));
    // Read as the PNG it is: by its name Qt would first look through the
    // image and icon plugins for one that reads icns, at every start.
    setWindowIcon(QIcon(QPixmap(QStringLiteral(":/images/app.icns"), "PNG")));
    // Icon paths are paired with their buttons, so every button gets the same icon size in one
    // loop.
    const struct {
        QPushButton *button;
        const char *icon;
    } buttons[] = {
        {ui->pushButton_BLE, ":/connect"},     {ui->pushButton_Download, ":/download"},
        {ui->pushButton_dev_setting, ":/configure"}, {ui->btnFaq, ":/FAQ"},
        {ui->btnAbout, ":/aboutme"},           {ui->btnContact, ":/contact"},
        {ui->btnSetting, ":/setting"},         {ui->btnCloud, ":/onlinebackup"},
    };
    for (const auto &b : buttons) {
        b.button->setIcon(QIcon(QString::fromLatin1(b.icon)));
        b.button->setIconSize(QSize(buttonIconSize, buttonIconSize));
    }
    ui->pushButton_BLE->setText(tr("Connect"));
    ui->pushButton_Download->setText(tr("Download"));
    ui->pushButton_dev_setting->setText(tr("Configure"));
    ui->btnCloud->setText(tr("Online Backup"));
    ui->btnSetting->setText(tr("Options"));
    ui->btnFaq->setText(tr("FAQ"));
    ui->btnContact->setText(tr("Contact Us"));
    ui->btnAbout->setText(tr("About"));
    ui->pushButton_night->setText(tr("Night chart"));
    ui->pushButton_night->setToolTip(tr("Explore the night: zoomable chart and every desaturation event"));
    ui->pushButton_print->setText(tr("Print"));
    ui->pushButton_edit->setText(tr("Edit"));
    ui->pushButton_pdf->setText(tr("Save as PDF"));
    ui->pushButton_csv->setText(tr("Export as CSV"));

    ui->label_tip->setText(tr("No Device connected now. To Download and Configure, you need to connect to the device first."));
    ui->label_tip->setStyleSheet(QStringLiteral("color:red;"));
    ui->label_tip->hide();
    ui->pushButton_BLE->hide();
    // The report buttons stay hidden until a night is selected.
    setReportButtonsVisible(false);
}

void MainWindow::restoreGeometry()
{
    setGeometry(centredScreenRect(1.6, 1.0, 0.8));
    const AppConfig &config = AppConfig::instance();
    if (config.isMaxSized()) {
        // A maximised window keeps the centred rectangle as the size it returns to.
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    if (config.mainWindowSize().isValid())
        resize(config.mainWindowSize());
    // A place stored while another screen was attached would open the
    // window where nobody can see it: it is centred on the primary screen.
    const QRect stored(config.mainWindowPos(), size());
    // For example, a position of (3000, 200) saved while a second screen was attached has no
    // screen at its centre afterwards, so the window is centred on the primary screen.
    if (QGuiApplication::screenAt(stored.center())) {
        move(config.mainWindowPos());
        return;
    }
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    move(available.center() - QPoint(width() / 2, height() / 2));
}

void MainWindow::setUpStatusBar()
{
    m_statusImage = new QLabel(this);
    m_statusImage->setObjectName(QStringLiteral("label_statusImage"));
    m_statusText = new QLabel(this);
    m_statusText->setObjectName(QStringLiteral("label_statusText"));
    m_progressLabel = new QLabel(this);
    m_progressLabel->setObjectName(QStringLiteral("label_progress"));
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("progressBar_download"));
    m_progressBar->setMaximumWidth(360);
    // Plain widgets sit on the left of the bar, and permanent ones sit on the right, where
    // messages do not cover them.
    statusBar()->addWidget(m_progressLabel);
    statusBar()->addWidget(m_progressBar);
    // Which store the nights come from, so a workstation that fell back to
    // its own store does not pass for the clinic's.
    m_storeLabel = new QLabel(StoreOpener::storeText(), this);
    m_storeLabel->setObjectName(QStringLiteral("label_store"));
    statusBar()->addPermanentWidget(m_storeLabel);
    statusBar()->addPermanentWidget(m_statusImage);
    statusBar()->addPermanentWidget(m_statusText);
    m_progressLabel->hide();
    m_progressBar->hide();
    setStatus(false, tr("No device connected"));
}

void MainWindow::setStatus(bool connected, const QString &text)
{
    m_statusText->setText(text);
    m_statusImage->setPixmap(statusPixmap(connected));
}

QString MainWindow::downloadEndMessage(int errorCode)
{
    return CommController::endMessage(errorCode);
}

void MainWindow::changeBtnFromBranchCode(bool isContruct)
{
    // An empty branch code hides both FAQ and Contact, and neutral branding hides only FAQ.
    // Otherwise the constructor (isContruct true) leaves the designer's state, while a branch code
    // reported by the recorder shows both buttons.
    const QString code = AppConfig::instance().branchCode();
    if (code.isEmpty()) {
        ui->btnFaq->hide();
        ui->btnContact->hide();
    } else if (BranchCodes::hasNeutralBranding(code)) {
        ui->btnFaq->hide();
        ui->btnContact->show();
    } else if (!isContruct) {
        ui->btnFaq->show();
        ui->btnContact->show();
    }
}

void MainWindow::onPingTick()
{
    // A tick that falls during another exchange is skipped rather than queued.
    if (m_busy)
        return;
    // Set here and cleared in onPingResult, so only one ping is ever outstanding.
    m_busy = true;
    emit pingDeviceStart();
}

void MainWindow::onPingResult(bool detected, bool)
{
    if (detected) {
        const ConstDeviceInfoPtr info = m_controller->deviceInfo();
        // An unknown device gives an empty branch code, and with it whatever modelName returns for
        // that.
        QString name = BranchCodes::modelName(info ? info->branchCode() : QString());
        name.replace(QLatin1Char('_'), QLatin1Char(' '));
        setStatus(true, name + tr(" is connected"));
        ui->label_tip->setText(tr("To connect to your device using Quillet app on your phone, click the disconnect button!"));
    } else if (m_controller->isRecorderLocked()) {
        // Plugged in, but the system keeps it from this user: say so rather than "no device".
        setStatus(false, tr("Recorder found, but access is denied: install the udev rule %1 and plug it in again")
                             .arg(QLatin1String(HidAccess::udevRuleName)));
    } else {
        setStatus(false, tr("No device connected"));
        ui->label_tip->setText(tr("No Device connected now. To Download and Configure, you need to connect to the device first."));
    }
    // During a download the disabled buttons, not this flag, keep other exchanges out.
    m_busy = false;
}

void MainWindow::waitMs(int milliseconds)
{
    // A nested event loop, so the window keeps painting and taking input during the wait. Callers
    // set m_busy before waiting for that reason.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void MainWindow::setDownloadButtonsEnabled(bool enabled)
{
    ui->pushButton_Download->setEnabled(enabled);
    ui->btnSetting->setEnabled(enabled);
    ui->pushButton_dev_setting->setEnabled(enabled);
}

void MainWindow::on_pushButton_Download_clicked()
{
    if (m_busy || !ui->pushButton_Download->isEnabled())
        return;
    // m_busy is set before the nested wait, so a click or tick that arrives inside that wait
    // returns at once.
    m_busy = true;
    // The ping timer is stopped so no new ping starts during the download; onDownloadEnd restarts
    // it.
    m_pingTimer->stop();
    waitMs(20);
    setDownloadButtonsEnabled(false);
    statusBar()->clearMessage();
    m_progressLabel->clear();
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressLabel->show();
    m_progressBar->show();
    m_storeProblems.clear();
    // The night counter restarts, and the first file name reported becomes night 1.
    m_progressName.clear();
    m_progressNight = 0;
    emit startDownload();
}

void MainWindow::getDownloadProgress(QString downloadFileName, int value, int max)
{
    // The controller counts a hundred steps per night; its file names are
    // check times, which say nothing to a reader, so the place in the list
    // and the night's start are shown instead.
    if (!downloadFileName.isEmpty() && downloadFileName != m_progressName) {
        m_progressName = downloadFileName;
        ++m_progressNight;
    }
    m_progressLabel->setText(m_progressName.isEmpty()
                                 ? QString()
                                 : downloadProgressText(m_progressNight, qMax(m_progressNight, max / 100), m_progressName));
    m_progressBar->setRange(0, max);
    m_progressBar->setValue(value);
}

void MainWindow::onDownloadFileEnd(QString sn, QString checktime)
{
    // The night is added and marked at once, so it appears without a full refresh.
    m_treeModel->addRecording(sn, checktime, true);
    // The first night of an empty data directory replaces the "no recordings" hint.
    if (isEmptyHintShown())
        clearReportArea();
    const QModelIndex found = m_treeModel->find(sn, checktime);
    if (!found.isValid())
        return;
    // Expands the recorder and month above the night, so the new night can be seen.
    ui->treeView->expand(found.parent().parent());
    ui->treeView->expand(found.parent());
}

void MainWindow::onDownloadEnd(int errorCode)
{
    m_progressLabel->hide();
    m_progressBar->hide();
    setDownloadButtonsEnabled(true);
    // A night that arrived but could not be stored as it should is named,
    // and stays up until the user sees the next message.
    QStringList message{downloadEndMessage(errorCode)};
    message.append(m_storeProblems);
    m_storeProblems.clear();
    // The timeout is 0 when store problems are present, so the message stays until another
    // replaces it; a plain result disappears after statusMessageMs.
    statusBar()->showMessage(message.join(QLatin1Char(' ')).trimmed(), message.size() > 1 ? 0 : statusMessageMs);
    m_pingTimer->start(pingIntervalMs);
    m_busy = false;
}

void MainWindow::on_pushButton_dev_setting_clicked()
{
    if (m_busy || !ui->pushButton_dev_setting->isEnabled())
        return;
    m_busy = true;
    ui->pushButton_dev_setting->setEnabled(false);
    ui->pushButton_Download->setEnabled(false);
    m_pingTimer->stop();
    waitMs(500);

    QString failure;
    bool downloadFirst = false;
    // Both calls are made here in turn, and any nonzero result counts as failure. The dialog opens
    // only when the recorder answers and its settings have been read.
    if (m_controller->pingDevice() != 0)
        failure = tr("Can not connect to device.");
    else if (m_controller->getConfig() != 0)
        failure = tr("Can not read device setting.");
    if (failure.isEmpty()) {
        DeviceSettingDlg dialog(m_controller, this);
        dialog.setModal(true);
        // Sized first: before its layout runs the dialog does not know its height.
        dialog.adjustSize();
        QRect placed(QPoint(), dialog.size());
        placed.moveCenter(geometry().center());
        dialog.move(placed.topLeft());
        dialog.exec();
        // Read before the dialog is destroyed at the end of this block.
        downloadFirst = dialog.wantsDownloadFirst();
    }
    if (!failure.isEmpty())
        statusBar()->showMessage(failure, statusMessageMs);

    m_pingTimer->start(pingIntervalMs);
    ui->pushButton_dev_setting->setEnabled(true);
    ui->pushButton_Download->setEnabled(true);
    // Cleared before the download below, whose handler would otherwise return because the window
    // is still busy.
    m_busy = false;
    // The user chose to fetch the nights a factory reset would erase.
    if (downloadFirst)
        on_pushButton_Download_clicked();
}

void MainWindow::setReportButtonsVisible(bool visible)
{
    ui->pushButton_night->setVisible(visible);
    ui->pushButton_print->setVisible(visible);
    ui->pushButton_csv->setVisible(visible);
    ui->pushButton_pdf->setVisible(visible);
    ui->pushButton_edit->setVisible(visible);
}

void MainWindow::showInReportArea(QWidget *widget)
{
    clearReportArea();
    // The old widget is cleared first, so the extras and pointers never refer to a deleted page.
    ui->scrollArea_Report->setWidget(widget);
    showReportExtras(widget);
    // A page or plot wider than the area starts at its left edge, whatever
    // child took the focus while it was being laid out.
    QTimer::singleShot(0, ui->scrollArea_Report, [area = ui->scrollArea_Report] {
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->minimum());
    });
}

void MainWindow::clearReportArea()
{
    // The scroll area owns what it shows; taking it back lets us delete it now.
    if (QWidget *old = ui->scrollArea_Report->takeWidget())
        old->deleteLater();
    showReportExtras(nullptr);
    m_reportWidget = nullptr;
    m_trendWidget = nullptr;
}

void MainWindow::on_selectItemChanged(QModelIndex current, QModelIndex)
{
    if (!current.isValid()) {
        clearReportArea();
        return;
    }
    m_treeModel->setData(current, palette().base(), Qt::BackgroundRole);

    const QString sn = current.data(MyTreeViewModel::SerialRole).toString();
    switch (current.data(MyTreeViewModel::NodeTypeRole).toInt()) {
    case MyTreeViewModel::DeviceNode: {
        // The report pointer is cleared before the trend is shown, so edits and unit changes no
        // longer repaint a report.
        m_reportWidget = nullptr;
        setReportButtonsVisible(false);
        QWidget *trend = RecordViews::createTrendView(sn, nullptr);
        showInReportArea(trend);
        m_trendWidget = trend;
        update();
        break;
    }
    case MyTreeViewModel::MonthNode:
        // A month shows nothing of its own and leaves the area as it was, dropping only the report
        // pointer.
        m_reportWidget = nullptr;
        break;
    case MyTreeViewModel::RecordNode: {
        setReportButtonsVisible(true);
        const QString checkTime = current.data(MyTreeViewModel::CheckTimeRole).toString();
        const QString branch = current.data(MyTreeViewModel::BranchRole).toString();
        // Opens the night in the shared singleton, which the report, night chart and outputs all
        // read from afterwards.
        m_recordLoaded = MySingleton::instance().openRecording(sn, checkTime, branch);
        if (!m_recordLoaded) {
            // A night that cannot be opened clears the area, and the message stays until it is
            // cleared.
            clearReportArea();
            statusBar()->showMessage(tr("The file is corrupt."));
            break;
        }
        QWidget *report = RecordViews::createReportView(nullptr);
        showInReportArea(report);
        m_reportWidget = report;
        statusBar()->clearMessage();
        break;
    }
    }
}

void MainWindow::onEndSetting()
{
    QScrollBar *bar = ui->scrollArea_Report->verticalScrollBar();
    // The view is rebuilt from the current item with the new settings, and the scroll position is
    // restored afterwards, because rebuilding resets it.
    const int position = bar->value();
    on_selectItemChanged(ui->treeView->currentIndex(), QModelIndex());
    bar->setValue(position);
}

void MainWindow::onUnitTypeChanged()
{
    if (m_reportWidget)
        m_reportWidget->update();
}

void MainWindow::on_recordDeleted(QModelIndexList)
{
    statusBar()->showMessage(tr("Remove completed"), 10000);
}

void MainWindow::on_pushButton_edit_clicked()
{
    if (!ui->treeView->currentIndex().isValid() || !m_recordLoaded)
        return;
    auto *dialog = new EditDialog(MySingleton::instance().patientController(), this);
    // Kept so that onServerRefreshed leaves the patient alone while this dialog is open.
    m_editDialog = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    // The report reads the patient it shows live: a repaint of the report
    // itself, not only of the area around it, shows the new details.
    connect(dialog, &EditDialog::editFinish, this, [this] {
        if (m_reportWidget)
            m_reportWidget->update();
    });
    dialog->show();
}

void MainWindow::on_btnSetting_clicked()
{
    auto *dialog = new SettingDlg(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    connect(dialog, &SettingDlg::endSetting, this, &MainWindow::onEndSetting);
    connect(dialog, &SettingDlg::unitTypeChange, this, &MainWindow::onUnitTypeChanged);
    dialog->show();
}

ReportInput MainWindow::reportInput() const
{
    return MySingleton::instance().reportInput();
}

bool MainWindow::hasSelectedReport() const
{
    // Requires both a loaded night and a selection, so the outputs never print a stale recording.
    return m_recordLoaded && !ui->treeView->selectionModel()->selectedIndexes().isEmpty();
}

void MainWindow::on_pushButton_print_clicked()
{
    if (hasSelectedReport())
        ReportOutput::print(this, reportInput(), statusBar());
}

void MainWindow::on_pushButton_night_clicked()
{
    if (hasSelectedReport())
        RecordViews::createNightWindow(this)->show();
}

void MainWindow::on_pushButton_pdf_clicked()
{
    if (hasSelectedReport())
        ReportOutput::savePdf(this, reportInput(), statusBar());
}

void MainWindow::on_pushButton_csv_clicked()
{
    const QModelIndex current = ui->treeView->currentIndex();
    // The node-type check keeps Ctrl+E from exporting while a recorder or month is current.
    if (!current.isValid() || !m_recordLoaded
        || current.data(MyTreeViewModel::NodeTypeRole).toInt() != MyTreeViewModel::RecordNode)
        return;
    ReportOutput::exportCsv(this, reportInput(), statusBar());
}

void MainWindow::on_btnAbout_clicked()
{
    openDialog(new AboutDlg(this));
}

void MainWindow::on_btnContact_clicked()
{
    openDialog(new Contact(this));
}

void MainWindow::openDialog(QDialog *dialog)
{
    // Each of these dialogs deletes itself on close and is modal, which blocks the window without
    // a nested exec().
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    dialog->show();
}

void MainWindow::on_btnCloud_clicked()
{
    openDialog(new CloudDialog(MySingleton::instance().syncHelper(), this));
}

void MainWindow::on_btnFaq_clicked()
{
    QDesktopServices::openUrl(QUrl(QStringLiteral(NOCTURNIX_WEB_URL "/pages/faqs-quillet-nocturnix")));
}

void MainWindow::showEmptyHint()
{
    auto *hint = new QLabel(tr("No recordings yet.\nConnect a recorder and press Download to bring its nights in."));
    // The object name is how isEmptyHintShown recognises the hint later.
    hint->setObjectName(QStringLiteral("label_emptyHint"));
    hint->setAlignment(Qt::AlignCenter);
    hint->setMargin(40);
    hint->setStyleSheet(QStringLiteral("color: #5b6b7c; font-size: 12pt;"));
    showInReportArea(hint);
}

bool MainWindow::isEmptyHintShown() const
{
    const QWidget *shown = ui->scrollArea_Report->widget();
    return shown && shown->objectName() == QLatin1String("label_emptyHint");
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Closing during a download is refused unless the user agrees to stop it.
    if (!confirmCloseDuringDownload()) {
        event->ignore();
        return;
    }
    AppConfig &config = AppConfig::instance();
    config.setMaxSized(isMaximized());
    // Size and position are saved only while the window is not maximised, so the normal size
    // survives.
    if (!isMaximized()) {
        config.setMainWindowSize(size());
        config.setMainWindowPos(pos());
    }
    config.save();
    shutDownController();
    event->accept();
}

void MainWindow::shutDownController()
{
    if (!m_controller)
        return;
    // The controller is asked to stop, given 200 ms once, and then terminated if its thread is
    // still running, so that deleting it never waits forever.
    m_controller->stop(false);
    if (!m_controller->isFinished()) {
        QThread::msleep(200);
        if (!m_controller->isFinished())
            m_controller->terminate();
    }
    delete m_controller;
    m_controller = nullptr;
}

void MainWindow::setUpReportZoom()
{
    m_zoom = new ReportZoom(ui->scrollArea_Report, this);
    m_zoomControls = new QWidget(this);
    m_zoomControls->setObjectName(QStringLiteral("widget_zoom"));
    auto *row = new QHBoxLayout(m_zoomControls);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    const struct {
        const char *name;
        QString text;
        QKeySequence keys;
        void (ReportZoom::*slot)();
    } buttons[] = {
        {"toolButton_zoomOut", tr("Zoom out"), QKeySequence::ZoomOut, &ReportZoom::zoomOut},
        {"toolButton_zoomIn", tr("Zoom in"), QKeySequence::ZoomIn, &ReportZoom::zoomIn},
        {"toolButton_fitWidth", tr("Fit width"), QKeySequence(), &ReportZoom::fitWidth},
        {"toolButton_fitPage", tr("Fit page"), QKeySequence(), &ReportZoom::fitPage},
    };
    for (const auto &b : buttons) {
        auto *button = new QToolButton(m_zoomControls);
        button->setObjectName(QString::fromLatin1(b.name));
        // Zoom buttons show "+" or a minus sign (U+2212). The fit buttons show their text and are
        // checkable, because they stand for modes.
        button->setText(b.keys.isEmpty() ? b.text : b.keys == QKeySequence::ZoomIn ? QStringLiteral("+")
                                                                                   : QString(QChar(0x2212)));
        button->setToolTip(b.text);
        button->setCheckable(b.keys.isEmpty());
        connect(button, &QToolButton::clicked, m_zoom, b.slot);
        row->addWidget(button);
        if (b.keys.isEmpty())
            continue;
        // Ctrl and the "+" key arrive as Ctrl+= on keyboards where "+" needs Shift.
        QList<QKeySequence> keys{b.keys};
        if (b.keys == QKeySequence::ZoomIn)
            keys.append(QKeySequence(Qt::CTRL + Qt::Key_Equal));
        // For example, "toolButton_zoomIn" becomes "action_zoomIn".
        const QString name = QString::fromLatin1(b.name).replace(QLatin1String("toolButton"), QLatin1String("action"));
        addShortcut(button, keys, name.toLatin1().constData(), b.text);
    }
    // The checks follow the zoom's mode, so a zoom step that leaves a fit mode clears its button.
    auto showMode = [this] {
        findChild<QToolButton *>(QStringLiteral("toolButton_fitWidth"))->setChecked(m_zoom->mode() == ReportZoom::FitWidth);
        findChild<QToolButton *>(QStringLiteral("toolButton_fitPage"))->setChecked(m_zoom->mode() == ReportZoom::FitPage);
    };
    connect(m_zoom, &ReportZoom::changed, this, showMode);
    showMode();
    ui->horizontalLayout_reportButtons->insertWidget(0, m_zoomControls);
    // Hidden until a report is shown; showReportExtras makes it visible.
    m_zoomControls->hide();
}

void MainWindow::setUpReminderLegend()
{
    m_reminderLegend = new ReminderLegend(this);
    ui->verticalLayout_report->addWidget(m_reminderLegend);
    m_reminderLegend->hide();
}

void MainWindow::showReportExtras(QWidget *shown)
{
    // Anything other than a report page, including null, detaches the zoom and hides its controls
    // and the legend.
    auto *report = qobject_cast<O2ReportWidget *>(shown);
    if (m_zoom)
        m_zoom->setReport(report);
    if (m_zoomControls)
        m_zoomControls->setVisible(report);
    if (m_reminderLegend) {
        const QSharedPointer<const OxiDataController> night = MySingleton::instance().recording();
        // The legend appears only for a report whose loaded night carries reminder marks.
        m_reminderLegend->setVisible(report && night && ReminderLegend::hasReminderMarks(*night));
    }
    // The trend fills the area and follows its size; the report pages keep
    // the size the zoom gives them.
    ui->scrollArea_Report->setWidgetResizable(qobject_cast<TrendWidget *>(shown) != nullptr);
}

void MainWindow::addShortcut(QAbstractButton *button, const QList<QKeySequence> &keys, const char *name,
                             const QString &what)
{
    auto *action = new QAction(this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    // What the button would not do (hidden, disabled), its key does not do either.
    connect(action, &QAction::triggered, button, [button] {
        // The action clicks through the button, so the button's own slot does the work.
        if (button->isVisible() && button->isEnabled())
            button->click();
    });
    addAction(action);
    // For example, the print button reads "Print (Ctrl+P)", taken from the first key in native
    // form.
    button->setToolTip(QStringLiteral("%1 (%2)").arg(what.isEmpty() ? button->text() : what,
                                                     keys.constFirst().toString(QKeySequence::NativeText)));
}

void MainWindow::setUpShortcuts()
{
    addShortcut(ui->pushButton_print, {QKeySequence(QKeySequence::Print)}, "action_print");
    addShortcut(ui->pushButton_pdf, {QKeySequence(Qt::CTRL + Qt::Key_S)}, "action_pdf");
    addShortcut(ui->pushButton_csv, {QKeySequence(Qt::CTRL + Qt::Key_E)}, "action_csv");
    addShortcut(ui->pushButton_Download, {QKeySequence(Qt::CTRL + Qt::Key_D)}, "action_download");
    // F1 does nothing where the branch code hides the FAQ button.
    addShortcut(ui->btnFaq, {QKeySequence(Qt::Key_F1)}, "action_faq");
}

void MainWindow::setUpRecordSearch()
{
    // The tree gets a search box above it; both share the tree's place in
    // the splitter.
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("widget_records"));
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    m_search = new QLineEdit(panel);
    m_search->setObjectName(QStringLiteral("lineEdit_search"));
    m_search->setClearButtonEnabled(true);
    const QKeySequence find(Qt::CTRL + Qt::Key_F);
    m_search->setPlaceholderText(tr("Search name, serial number, date, remark"));
    m_search->setToolTip(QStringLiteral("%1 (%2)").arg(m_search->placeholderText(), find.toString(QKeySequence::NativeText)));
    // The panel takes the tree's own index, so the splitter keeps its order and its saved sizes
    // fit.
    const int place = ui->splitter->indexOf(ui->treeView);
    ui->splitter->replaceWidget(place, panel);
    column->addWidget(m_search);
    column->addWidget(ui->treeView);
    // The splitter hides the widget it gives up, and gives its place to the
    // new one hidden while the window is not shown yet.
    ui->treeView->show();
    panel->show();
    // Most of a wider window goes to the report.
    ui->splitter->setStretchFactor(place, 1);
    ui->splitter->setStretchFactor(ui->splitter->indexOf(ui->widget_report), 3);
    ui->splitter->setSizes({340, 1020});

    m_recordFilter = new RecordFilter(ui->treeView, this);
    connect(m_search, &QLineEdit::textChanged, m_recordFilter, &RecordFilter::setText);
    // Nights that arrive while a text is set are filtered as they come.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
        connect(m_treeModel, signal, m_recordFilter, [this] {
            // An empty search shows every row, so a change needs no filtering then.
            if (!m_recordFilter->text().isEmpty())
                m_recordFilter->reapply();
        });
    }

    auto *focus = new QAction(this);
    focus->setObjectName(QStringLiteral("action_search"));
    focus->setShortcut(find);
    // Ctrl+F focuses the box and selects its text, so typing replaces the last search.
    connect(focus, &QAction::triggered, m_search, [this] {
        m_search->setFocus(Qt::ShortcutFocusReason);
        m_search->selectAll();
    });
    addAction(focus);
}

QString MainWindow::downloadProgressText(int night, int nights, const QString &checkTime)
{
    const QDateTime start = QDateTime::fromString(checkTime, QStringLiteral("yyyyMMddhhmmss"));
    const QLocale locale = AppConfig::instance().windowLocale();
    // "20240311223005" shows as "11 Mar 2024, 22:30", or "2024-03-11 22:30" in Chinese; text that
    // does not parse is shown as it is.
    const QString when = !start.isValid() ? checkTime
                         : AppConfig::instance().language() == AppConfig::Chinese
                             ? locale.toString(start, QStringLiteral("yyyy-MM-dd HH:mm"))
                             : locale.toString(start, QStringLiteral("d MMM yyyy, HH:mm"));
    return tr("Night %1 of %2 (%3)").arg(night).arg(nights).arg(when);
}

bool MainWindow::isDownloading() const
{
    // Shown from the Download click to the controller's end report.
    return m_progressBar && !m_progressBar->isHidden();
}

bool MainWindow::confirmCloseDuringDownload()
{
    // With no download running, nothing is asked and the window closes.
    if (!isDownloading())
        return true;
    return MessageBox::question(this, tr("Download running"),
                                tr("A download is still running. Stop it and close Nocturnix?\n"
                                   "Nights not yet downloaded stay on the recorder and are fetched with the next download."),
                                MessageBox::Yes | MessageBox::No)
        == MessageBox::Yes;
}
