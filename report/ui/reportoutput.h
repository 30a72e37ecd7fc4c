#pragma once

#include <QCoreApplication>
#include <QString>

#include "outputfile.h"
#include "reportinput.h"

class QStatusBar;
class QWidget;

// The main window's Print, Save as PDF and Export as CSV: dialogs, file
// handling and messages. The window checks its own guards (a recording
// item selected and loaded) and hands over the open recording.
class ReportOutput
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    static constexpr int messageTimeout = 10000;   // ms

    static void print(QWidget *parent, const ReportInput &input, QStatusBar *status);
    static void savePdf(QWidget *parent, const ReportInput &input, QStatusBar *status);
    static void exportCsv(QWidget *parent, const ReportInput &input, QStatusBar *status);

    // The steps after the file dialog; true when the file was written.
    static bool savePdfTo(QWidget *parent, const ReportInput &input, const QString &path, QStatusBar *status);
    static bool exportCsvTo(const ReportInput &input, const QString &path, QStatusBar *status);
    static bool savePdfTo(QWidget *parent, const ReportInput &input, OutputFile &file, QStatusBar *status);
    static bool exportCsvTo(const ReportInput &input, OutputFile &file, QStatusBar *status);

    // The status text of a save that met a full disk.
    static QString noSpaceText();

    // "<patient or serial number> <yyyy-MM-dd> <HHmm>", readable and safe
    // as a file name on any system; without an extension.
    static QString proposedFileName(const ReportInput &input);
    // The folder a save dialog opens in: where the user last saved, or the
    // Documents folder before the first save.
    static QString startFolder();

    // Asks for a file under the start folder, proposing `name`, and
    // remembers its folder; empty when cancelled. A name typed without an
    // extension gets `suffix`, and the dialog asks before that file is replaced.
    static QString askSaveFile(QWidget *parent, const QString &title, const QString &name, const QString &filter,
                               const QString &suffix);
    // The same for the report of `input`, under its proposed name.
    static QString askFile(QWidget *parent, const ReportInput &input, const QString &filter, const QString &suffix);
};
