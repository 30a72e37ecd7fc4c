#pragma once

#include <QMainWindow>
#include <QModelIndexList>
#include <QPointer>
#include <QKeySequence>
#include <QStringList>

class DeviceController;
struct ReportInput;
class MyTreeViewModel;
class QDialog;
class QKeySequence;
class QLabel;
class QLineEdit;
class QProgressBar;
class QAbstractButton;
class QTimer;
class RecordFilter;
class ReminderLegend;
class ReportZoom;
class ServerTreeRefresh;

namespace Ui {
class MainWindow;
}

// The program's one main window: the command buttons, the record tree, the
// report or trend area and the status bar. It drives the download controller
// with a periodic ping, a download and the reads behind the device settings;
// one busy flag keeps those exchanges from overlapping.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int pingIntervalMs = 5000;
    static constexpr int statusMessageMs = 8000;

    // When the stored nights are read: at once, or after the window's first
    // paint, so that a large store never keeps the window from appearing.
    enum class Start { Loaded, PaintFirst };

    // Takes ownership of the controller; without one there is never a recorder.
    explicit MainWindow(DeviceController *controller = nullptr, QWidget *parent = nullptr,
                        Start start = Start::Loaded);
    ~MainWindow() override;

    bool isBusy() const { return m_busy; }
    MyTreeViewModel *treeModel() const { return m_treeModel; }
    static QString downloadEndMessage(int errorCode);
    // The progress line of a download: which night of how many, and its start.
    static QString downloadProgressText(int night, int nights, const QString &checkTime);
    bool isDownloading() const;
    ReportZoom *reportZoom() const { return m_zoom; }
    // Refreshes the tree from the clinic server; none on this computer's store.
    ServerTreeRefresh *serverRefresh() const { return m_serverRefresh; }

signals:
    // The stored nights are in the tree and the cloud and recorder checks run.
    void recordsLoaded();
    void pingDeviceStart();
    void cloudLogin(QString username, QString password);
    void startDownload();
    void startSetting();

public slots:
    void changeBtnFromBranchCode(bool isContruct = false);
    void onEndSetting();
    void onUnitTypeChanged();
    void on_pushButton_Download_clicked();
    void on_pushButton_print_clicked();
    void on_pushButton_night_clicked();
    void on_pushButton_pdf_clicked();
    void on_pushButton_csv_clicked();
    void on_pushButton_edit_clicked();
    void on_btnSetting_clicked();
    void on_selectItemChanged(QModelIndex current, QModelIndex previous);
    void on_recordDeleted(QModelIndexList indexes);
    void onDownloadEnd(int errorCode);
    void onDownloadFileEnd(QString sn, QString checktime);
    void on_btnAbout_clicked();
    void on_btnContact_clicked();
    void getDownloadProgress(QString downloadFileName, int value, int max);
    void on_pushButton_dev_setting_clicked();
    void on_btnFaq_clicked();
    void on_btnCloud_clicked();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void onVersionChecked(bool isOK, bool existNew, const QString &newVer, const QString &newVerUrl);
    void onPingTick();
    void onPingResult(bool detected, bool isAESComm);

private:
    // The nights, the first selection, the cloud and recorder checks: what
    // may wait until the window is on screen.
    void loadRecords();
    void watchServer();
    void setUpButtons();
    void setUpStatusBar();
    void restoreGeometry();
    void setStatus(bool connected, const QString &text);
    void setDownloadButtonsEnabled(bool enabled);
    void setReportButtonsVisible(bool visible);
    void showInReportArea(QWidget *widget);
    void clearReportArea();
    ReportInput reportInput() const;
    bool hasSelectedReport() const;
    void showEmptyHint();
    bool isEmptyHintShown() const;
    void onServerRefreshed();
    void openDialog(QDialog *dialog);
    void shutDownController();
    static void waitMs(int milliseconds);

    // Zoom controls, keyboard shortcuts, the tree's search box and the
    // reminder legend: how the window presents what it shows.
    void setUpReportZoom();
    void setUpShortcuts();
    void setUpRecordSearch();
    void setUpReminderLegend();
    // Keys that click the button while it is there to click; its tooltip
    // names them after `what` (the button's text when empty).
    void addShortcut(QAbstractButton *button, const QList<QKeySequence> &keys, const char *name,
                     const QString &what = QString());
    void showReportExtras(QWidget *shown);
    bool confirmCloseDuringDownload();

    DeviceController *m_controller;
    Ui::MainWindow *ui;
    bool m_busy = false;
    bool m_recordLoaded = false;
    bool m_loadAfterPaint = false;
    MyTreeViewModel *m_treeModel = nullptr;
    QPointer<QWidget> m_reportWidget;
    QPointer<QWidget> m_trendWidget;
    QPointer<QDialog> m_editDialog;
    QLabel *m_statusImage = nullptr;
    QLabel *m_statusText = nullptr;
    QLabel *m_progressLabel = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QTimer *m_pingTimer = nullptr;
    QStringList m_storeProblems;   // of the running download
    ReportZoom *m_zoom = nullptr;
    QWidget *m_zoomControls = nullptr;
    QLineEdit *m_search = nullptr;
    RecordFilter *m_recordFilter = nullptr;
    ReminderLegend *m_reminderLegend = nullptr;
    QString m_progressName;   // night now downloading, and its place in the list
    int m_progressNight = 0;
    QLabel *m_storeLabel = nullptr;
    ServerTreeRefresh *m_serverRefresh = nullptr;
};
