/*
 * Starts the program and holds the start-up steps that other code reuses. run() prepares scaling,
 * builds the application, installs the crash handler, opens the log and the settings, installs the
 * translations and then lets only one copy per settings file go on. After the style sheet and the
 * data location are set, a first start shows the data-directory dialog; any other start first
 * settles the configured directory. Either way the main window then opens on its record store. The
 * settings singleton is read and changed by most of these steps, so it must be opened before any
 * of them run. settleDataDir keeps showing its message box until the configured directory is a
 * folder or the user chooses to quit.
 */
#include "appshell.h"

#include "appconfig.h"
#include "commcontroller.h"
#include "crashhandler.h"
#include "damageddatabase.h"
#include "loghelper.h"
#include "mainwindow.h"
#include "setdatadirdlg.h"
#include "messagebox.h"
#include "recorddatabase.h"
#include "secretstore.h"
#include "singleinstanceguard.h"
#include "storeopener.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QTranslator>
#include <QVector>

#include <iterator>

namespace {
// Index 1 in the translationPath table, the "cn" file; it is chosen on a first start under a
// Chinese system locale.
constexpr int chineseLanguage = 1;
// Stored as the default patient unit together with the Chinese language on such a first start.
constexpr int metricUnit = 1;
} // namespace

// Must run before the QApplication is built, because the scaling attributes are read when it is
// created. With the floor-preferring policy a scale factor of 1.5 becomes 1, while 1.75 is rounded
// up to 2.
void AppShell::prepareHighDpi()
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling, false);
}

QString AppShell::translationPath(int language)
{
    // Indexed by the Language setting; the order is part of every saved config.ini.
    static const char *const files[] = {"en", "cn", "de", "it", "es", "fr"};
    // A value outside the table gives an empty path, which callers read as "no translation". For
    // example, 2 gives ":/translations/de.qm", while 6 or -1 give nothing.
    if (language < 0 || language >= int(std::size(files)))
        return QString();
    return QStringLiteral(":/translations/%1.qm").arg(QLatin1String(files[language]));
}

QString AppShell::chooseTranslation(AppConfig &config, const QLocale &locale)
{
    // After the first start only the stored Language decides, and that includes 0, which still
    // yields the "en" file.
    if (!config.isFirstStart())
        return translationPath(config.language());
    // A first start under any other locale stays untranslated and leaves the settings untouched.
    if (locale.language() != QLocale::Chinese)
        return QString();
    // Both the language and the selected language are set, so that the settings agree with the
    // translation installed now.
    config.setLanguage(chineseLanguage);
    config.setSelectedLanguage(chineseLanguage);
    config.setDefaultPatientUnit(metricUnit);
    return translationPath(chineseLanguage);
}

bool AppShell::loadTranslation(QTranslator &translator)
{
    // The settings must already be open, because the choice reads them and, on a first start, also
    // writes them.
    const QString path = chooseTranslation(AppConfig::instance(), QLocale::system());
    // A missing resource or one that fails to load leaves the program untranslated. Qt keeps only
    // a pointer to an installed translator, so the object must outlive the event loop; run() keeps
    // it on its stack for that reason.
    if (path.isEmpty() || !QFile::exists(path) || !translator.load(path))
        return false;
    return QCoreApplication::installTranslator(&translator);
}

bool AppShell::loadQtTranslation(QTranslator &translator)
{
    const int language = AppConfig::instance().language();
    // The translationPath test also serves as a range check on the stored value before its Qt name
    // is looked up.
    if (language == AppConfig::English || translationPath(language).isEmpty())
        return false;
    const QString name = QStringLiteral("qtbase_") + AppConfig::translationNameFor(language);
    // Loaded from the translations folder of the Qt that runs the program. When that file is
    // absent, Qt's texts stay in English.
    if (!translator.load(name, QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&translator);
}

void AppShell::installCrashHandler()
{
    const QString programDir = QCoreApplication::applicationDirPath();
    // The handler is given the program folder, the per-user data folder, and a path beside the
    // executable.
    CrashHandler::install(programDir, AppConfig::appDataDir(), programDir + QStringLiteral("/nocturnix-crashbox"));
}

void AppShell::applyStyleSheet()
{
    QFile sheet(QStringLiteral(":/qss/qsstest.qss"));
    // A sheet that cannot be opened is skipped without a message, and the platform style remains.
    if (sheet.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
}

void AppShell::ensureDataLocation()
{
    // mkpath also succeeds when the folder already exists. On failure only a message is shown, and
    // start-up continues.
    if (QDir().mkpath(AppConfig::appDataDir()))
        return;
    MessageBox::critical(nullptr, tr("Permission denied"),
                         tr("Please relaunch the software with administrator privileges"), MessageBox::Ok);
}

// The answers keep the usual flags; only their labels say what they do.
int AppShell::askAboutDataDir(const QString &dir, DataDirAccess::Presence presence)
{
    const QString shown = QDir::toNativeSeparators(dir);
    const QString title = tr("Data directory not available");
    const QString text = presence == DataDirAccess::Presence::NotAFolder
        ? tr("The data directory %1 is a file, not a folder.\n\nMove the file away and retry, or choose another "
             "folder.").arg(shown)
        : tr("The data directory %1 cannot be found. It may be on a drive that is not connected, or it was "
             "removed.\n\nConnect the drive and retry, choose another folder, or create a new, empty data "
             "directory in its place.").arg(shown);
    // Create is offered only for a missing directory, so a file standing at the path is never
    // replaced by a new folder.
    int buttons = retryButton | chooseOtherButton | quitButton;
    if (presence == DataDirAccess::Presence::Missing)
        buttons |= createEmptyButton;

    const QMap<int, QString> labels = {
        {retryButton, tr("Retry")},
        {chooseOtherButton, tr("Choose Folder...")},
        {createEmptyButton, tr("Create Empty Folder")},
        {quitButton, tr("Quit")},
    };
    // Retry is the default, so pressing Enter checks the directory again.
    return MessageBox::show(nullptr, QMessageBox::Warning, title, text, buttons, labels, retryButton);
}

QString AppShell::chooseDataDir(const QString &start)
{
    return QFileDialog::getExistingDirectory(nullptr, tr("Choose the data directory"), start,
                                             QFileDialog::ShowDirsOnly);
}

bool AppShell::settleDataDir(const std::function<QString(const QString &)> &chooseFolder)
{
    AppConfig &config = AppConfig::instance();
    // Each pass re-reads the configured directory, so a newly chosen folder is checked in the same
    // way before true is returned.
    for (;;) {
        const QString dir = config.dataDir();
        const DataDirAccess::Presence presence = DataDirAccess::presence(dir);
        if (presence == DataDirAccess::Presence::Folder)
            return true;
        LogHelper::instance()->write(QStringLiteral("[ERR] data directory %1: ").arg(dir)
                                     + (presence == DataDirAccess::Presence::Missing ? QStringLiteral("missing")
                                                                                     : QStringLiteral("not a folder")));
        const int answer = askAboutDataDir(dir, presence);
        if (answer == retryButton)
            continue;
        if (answer == chooseOtherButton) {
            const QString chosen = chooseFolder(dir);
            // A cancelled folder dialog brings the question back, and the old directory stays
            // configured.
            if (chosen.isEmpty())
                continue;
            // A folder that cannot be created or is not fully accessible is reported and not
            // stored, and the question comes back.
            if (!DataDirAccess::prepare(chosen)) {
                DataDirAccess::reportDenied(nullptr);
                continue;
            }
            config.setDataDir(chosen);
            // Written now: the next start must not ask about the old place again.
            config.save();
            // The loop goes on rather than returning, so the next pass confirms that the new
            // folder is there.
            continue;
        }
        // A file in the way is never removed for an empty folder.
        if (answer == createEmptyButton && presence == DataDirAccess::Presence::Missing) {
            if (DataDirAccess::prepare(dir))
                return true;
            DataDirAccess::reportDenied(nullptr);
            continue;
        }
        // Reached only for a file in the way, where this button is not offered; the user is simply
        // asked again.
        if (answer == createEmptyButton)
            continue;
        // Quit ends the program, and so do Escape and the close button, which both answer Cancel.
        return false;
    }
}

QString AppShell::instanceKeyFor(const QString &configPath)
{
    // The path is made absolute, so relative spellings of one file share a key; symbolic links are
    // not resolved.
    const QByteArray path = QFileInfo(configPath).absoluteFilePath().toUtf8();
    // The key is instanceKey, an underscore, and the first 16 hex digits (64 bits) of the SHA-1 of
    // the path's UTF-8 bytes.
    return QString::fromLatin1(instanceKey) + QLatin1Char('_')
        + QString::fromLatin1(QCryptographicHash::hash(path, QCryptographicHash::Sha1).toHex().left(16));
}

int AppShell::run(int &argc, char **argv)
{
    prepareHighDpi();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(applicationName));
    // Registered so that QVector<int> arguments can travel through queued signal connections.
    qRegisterMetaType<QVector<int>>("QVector<int>");
    // Installed before the log, the settings and the windows, so a crash in any of them is caught.
    installCrashHandler();
    // The process-wide objects stay closed until here: the log file and the
    // settings of this user, the database once its directory is known.
    LogHelper::instance()->open(LogHelper::defaultPath());
    AppConfig::instance().open(AppConfig::defaultPath());

    // Both translators stay on this frame until run() returns, after app.exec(), as their
    // installation requires.
    QTranslator translator;
    loadTranslation(translator);
    QTranslator qtTranslator;
    loadQtTranslation(qtTranslator);

    // Built after the settings are open, because the key comes from the settings path, and after
    // the translators, so the refusal below is shown translated.
    SingleInstanceGuard guard(instanceKeyFor(AppConfig::defaultPath()));
    if (!guard.tryToRun()) {
        MessageBox::information(nullptr, tr("Nocturnix"),
                                tr("Nocturnix") + QLatin1Char(' ') + tr("is already running..."), MessageBox::Ok);
        guard.release();
        return 0;
    }

    applyStyleSheet();
    ensureDataLocation();

    // A QPointer becomes null when WA_DeleteOnClose deletes the window, so the delete after exec()
    // then acts on null and does nothing.
    QPointer<MainWindow> window;
    // Captures window by reference. This holds because the lambda runs only while run() is still
    // executing: either directly, or from the dialog's signal during app.exec().
    const auto openMainWindow = [&window] {
        const QString dataDir = AppConfig::instance().dataDir();
        // Rows wait for the window: it reads the nights after its first paint.
        // A clinic server the user would rather not wait for leaves this
        // computer's store in its place, never an empty window.
        const bool onServer = StoreOpener::openConfiguredServer(AppConfig::instance().clinicServer(), dataDir,
                                                                SecretStore::current(), StoreOpener::askPassword);
        // Repair::Later leaves any repair to MainWindow::loadRecords, which runs after the first
        // paint. A damaged local store goes to recovery, while any other failure is only logged;
        // the window opens in both cases.
        if (!onServer && !RecordDatabase::instance().openAt(dataDir, RecordDatabase::Repair::Later)) {
            if (RecordDatabase::instance().isDamaged())
                DamagedDatabase::recover(dataDir);
            else
                LogHelper::instance()->write(QStringLiteral("[ERR] cannot open the record database in ") + dataDir);
        }
        // The controller is handed to the window, whose destructor shuts it down and deletes it.
        window = new MainWindow(new CommController, nullptr, MainWindow::Start::PaintFirst);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
    };
    if (AppConfig::instance().isFirstStart()) {
        // Direct, so the main window exists before the dialog, the last
        // window so far, closes and would end the program.
        auto *dialog = new SetDataDirDlg;
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setModal(true);
        QObject::connect(dialog, &SetDataDirDlg::dataDirChosen, dialog, openMainWindow, Qt::DirectConnection);
        dialog->show();
    } else {
        // Settling fails only when the user quits. The guard is then released and the process ends
        // with 0, without a window.
        if (!settleDataDir(chooseDataDir)) {
            guard.release();
            return 0;
        }
        openMainWindow();
    }

    const int code = app.exec();
    // The window, and with it the controller and sync, is torn down before the guard lets another
    // copy start.
    delete window.data();
    guard.release();
    return code;
}
