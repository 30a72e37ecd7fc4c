#pragma once

#include "datadiraccess.h"
#include "messagebox.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

class AppConfig;
class QLocale;
class QTranslator;

// The program's entry routine and the start-up steps others reuse.
class AppShell
{
    Q_DECLARE_TR_FUNCTIONS(AppShell)

public:
    static constexpr const char *applicationName = "Nocturnix";
    // Fixed for every installation: a second copy must find the first.
    static constexpr const char *instanceKey = "Nocturnix_{5675A3E8-F1E4-4C5C-B907-2F0F9D4FCAB2}";
    // One copy per settings file: a second copy on the same settings and
    // data is refused, while a copy with settings of its own (another
    // account, or another home as a second workstation of a clinic server
    // can be) runs beside it.
    static QString instanceKeyFor(const QString &configPath);

    // Runs the program; returns the process exit code.
    static int run(int &argc, char **argv);

    // Must run before the application object exists.
    static void prepareHighDpi();

    // The compiled-in translation of a Language setting; empty for none.
    static QString translationPath(int language);
    // The translation to install. On the first start it follows the system
    // locale, and a Chinese locale also switches the settings to Chinese and metric.
    static QString chooseTranslation(AppConfig &config, const QLocale &locale);
    // Chooses from the settings and system locale, loads and installs; false
    // when the program stays untranslated.
    static bool loadTranslation(QTranslator &translator);
    // Qt's own texts (file and print dialogs, standard buttons) in the
    // language in use, from the system's Qt translations; false for English
    // or when the system has none.
    static bool loadQtTranslation(QTranslator &translator);
    // The application style sheet; the platform's style when it is missing.
    static void applyStyleSheet();

    // A configured data directory that is missing (an unplugged drive, a
    // deleted folder) or is a file is never silently replaced by a new, empty
    // one: the user is asked until it is there, another folder is chosen, an
    // empty one is wanted, or the program is to end (false). chooseFolder
    // picks another folder, starting at the given one; empty when cancelled.
    static bool settleDataDir(const std::function<QString(const QString &start)> &chooseFolder);
    // The answers of the box settleDataDir shows.
    static constexpr int retryButton = MessageBox::Yes;
    static constexpr int chooseOtherButton = MessageBox::No;
    static constexpr int createEmptyButton = MessageBox::Ok;   // offered only where nothing stands
    static constexpr int quitButton = MessageBox::Cancel;      // also Escape and the close button

private:
    static void installCrashHandler();
    static void ensureDataLocation();
    static int askAboutDataDir(const QString &dir, DataDirAccess::Presence presence);
    static QString chooseDataDir(const QString &start);
};
