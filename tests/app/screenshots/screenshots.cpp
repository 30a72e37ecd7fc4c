// Pictures of the main windows and dialogs in one language, for looking at
// layouts by eye: `make screenshots` writes build/screenshots/<language>/.
// Runs on the offscreen platform against the simulated recorder.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTranslator>
#include <QTreeView>

#include "aboutdlg.h"
#include "appconfig.h"
#include "appshell.h"
#include "backupwidget.h"
#include "clouddialog.h"
#include "commcontroller.h"
#include "contact.h"
#include "devicesettingdlg.h"
#include "editdialog.h"
#include "mainwindow.h"
#include "mysingleton.h"
#include "oxidatacontroller.h"
#include "patientcontroller.h"
#include "recorddatabase.h"
#include "recordviews.h"
#include "remarksinputdialog.h"
#include "reportinput.h"
#include "reportpdf.h"
#include "setdatadirdlg.h"
#include "settingdlg.h"
#include "simrecorder.h"

namespace {

// Output folder for every picture and report; main sets it from the second argument before the
// first save.
QString g_out;

void save(QWidget &w, const QString &name)
{
    // The widget is shown and given a few rounds of the event loop, so layout and painting are
    // done before the grab; the picture goes to <g_out>/<name>.png.
    w.show();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    w.grab().save(g_out + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Follows the first child down until an item has no rows; on an empty model that is the invalid
// root index, which callers test with isValid.
QModelIndex firstLeaf(QAbstractItemModel *model, const QModelIndex &parent = QModelIndex())
{
    if (model->rowCount(parent) == 0)
        return parent;
    return firstLeaf(model, model->index(0, 0, parent));
}

// Sets the simulated recorder up with the given branch, framing, parameters and configuration
// block, then talks to it before the settings dialog opens; the default block is 40 zero bytes.
void deviceDialog(const QString &name, const QString &branch, int framing, const QMap<QString, QString> &parameters,
                  const QByteArray &payload = QByteArray(40, '\0'))
{
    SimRecorder::Config c;
    c.branchCode = branch;
    c.framing = framing;
    c.parameters = parameters;
    c.configPayload = payload;
    SimRecorder::configure(c);
    CommController controller;
    // Both calls return 0 on success; anything else skips this picture with a warning instead of
    // stopping the run.
    if (controller.pingDevice() != 0 || controller.getConfig() != 0) {
        qWarning("%s: the simulated recorder did not answer", qPrintable(name));
        return;
    }
    DeviceSettingDlg dialog(&controller);
    save(dialog, name);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Accepts three to five arguments after the program name.
    if (argc < 4 || argc > 6) {
        qWarning("usage: nocturnix-screenshots DATA_DIR OUT_DIR LANGUAGE [WIDTHxHEIGHT [main]]");
        return 2;
    }
    // The main window at a given size; "main" leaves the dialogs out.
    QSize windowSize(1440, 900);
    if (argc >= 5) {
        // "1280x800" becomes 1280 by 800; text that does not split into exactly two parts at the x
        // keeps 1440 by 900.
        const QStringList wh = QString::fromLatin1(argv[4]).split(QLatin1Char('x'));
        if (wh.size() == 2)
            windowSize = QSize(wh[0].toInt(), wh[1].toInt());
    }
    const bool mainOnly = argc == 6 && qstrcmp(argv[5], "main") == 0;
    const QString dataDir = QString::fromLocal8Bit(argv[1]);
    g_out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(g_out);

    AppConfig &config = AppConfig::instance();
    config.setFirstStart(false);
    // The language argument is read with toInt, so text that is not a number gives 0.
    config.setLanguage(QString::fromLatin1(argv[3]).toInt());
    config.setSelectedLanguage(config.language());
    config.setDataDir(dataDir);
    config.setBranchCode(QStringLiteral("2B010000"));
    config.setMaxSized(false);
    QTranslator translator;
    AppShell::loadTranslation(translator);
    QTranslator qtTranslator;
    AppShell::loadQtTranslation(qtTranslator);
    AppShell::applyStyleSheet();
    // The database opens before MainWindow is built, so the window finds the recordings of
    // DATA_DIR.
    RecordDatabase::instance().openAt(dataDir);

    MainWindow window;
    window.show();
    window.resize(windowSize);
    auto *tree = window.findChild<QTreeView *>();
    // The first night, if any, is reached through the first row at every level of the tree.
    const QModelIndex night = tree ? firstLeaf(tree->model()) : QModelIndex();
    if (night.isValid())
        tree->setCurrentIndex(night);
    save(window, QStringLiteral("main"));
    if (night.isValid()) {
        // The night window opens on the night made current above.
        QDialog *nightWindow = RecordViews::createNightWindow(&window);
        nightWindow->resize(windowSize);
        save(*nightWindow, QStringLiteral("night"));
        nightWindow->close();
    }
    // Selecting the top row, a recorder, gives the trend picture.
    if (tree && tree->model()->rowCount() > 0) {
        tree->setCurrentIndex(tree->model()->index(0, 0));
        save(window, QStringLiteral("trend"));
    }
    if (mainOnly)
        return 0;

    SettingDlg options(&window);
    save(options, QStringLiteral("options"));
    PatientController patient;
    EditDialog edit(&patient, &window);
    save(edit, QStringLiteral("edit"));
    AboutDlg about(&window);
    save(about, QStringLiteral("about"));
    Contact contact(&window);
    save(contact, QStringLiteral("contact"));
    CloudDialog cloud(MySingleton::instance().syncHelper(), &window);
    save(cloud, QStringLiteral("cloud"));
    BackupWidget backup(MySingleton::instance().syncHelper());
    save(backup, QStringLiteral("cloud-backup"));
    SetDataDirDlg firstStart;
    save(firstStart, QStringLiteral("first-start"));
    remarksInputDialog mark(&window);
    save(mark, QStringLiteral("mark"));

    deviceDialog(QStringLiteral("device-wrist"), QStringLiteral("2B010000"), 1, {{"OxiSwitch", "1"}, {"CurBuzzer", "60"}});
    deviceDialog(QStringLiteral("device-ring"), QStringLiteral("24010000"), 1, {{"OxiSwitch", "1"}});
    deviceDialog(QStringLiteral("device-baby"), QStringLiteral("27010003"), 1, {{"IvSW", "1"}, {"IvThr", "60"}});
    // A 40-byte configuration block for the framing 2 recorder, zero except for its first nine
    // bytes.
    QByteArray blockA(40, '\0');
    const char bytes[] = {0x33, 90, 50, 120, 60, 0, 0, 1, 4};
    std::copy(std::begin(bytes), std::end(bytes), blockA.begin());
    deviceDialog(QStringLiteral("device-blocka"), QStringLiteral("2D010001"), 2, {}, blockA);

    // The report of each recorder's newest night, and the first of them
    // again as the two report variants of their own.
    const RecordMap records = RecordDatabase::instance().allRecords();
    // Opens the night's file at DATA_DIR/<serial>/<check time> with the given branch, fills a
    // report input from it and writes <name>.pdf. Serial, time and branch are set again on the
    // input, so the branch passed in is the one the report uses.
    auto writeReport = [&](const CheckInfo &r, const QString &branch, const QString &name, bool clinical = false) {
        QSharedPointer<OxiDataController> recording(
            new OxiDataController(dataDir + QLatin1Char('/') + r.sn + QLatin1Char('/') + r.checktime, branch));
        ReportInput input = ReportInput::fromOpenRecording(recording, nullptr);
        input.sn = r.sn;
        input.checkTime = r.checktime;
        input.branchCode = branch;
        input.clinicalPage = clinical;
        ReportPdf::writeFile(input, g_out + QLatin1Char('/') + name + QStringLiteral(".pdf"));
    };
    int n = 0;
    // RecordMap is walked in key order, and recorders without records are skipped.
    for (auto it = records.begin(); it != records.end(); ++it) {
        if (it->isEmpty())
            continue;
        const CheckInfo r = it->first();
        const DeviceInfoPtr device = RecordDatabase::instance().device(r.sn);
        // A recorder missing from the database gives an empty branch; reports are numbered
        // report1, report2 and so on, in map order.
        writeReport(r, device ? device->branchCode() : QString(), QStringLiteral("report%1").arg(++n));
        // Only the first recorder's night is written again as the extra variants.
        if (n == 1) {
            writeReport(r, QStringLiteral("2B010102"), QStringLiteral("report-drops"));
            writeReport(r, QStringLiteral("24010004"), QStringLiteral("report-oxygen-level"));
            writeReport(r, device ? device->branchCode() : QString(), QStringLiteral("report-clinical"), true);
        }
    }
    return 0;
}
