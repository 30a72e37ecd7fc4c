/*
 * Turns the print, PDF and CSV commands into output. Each first checks that a recording is loaded,
 * asks for a target through a dialog, then hands the work to ReportPrint, ReportPdf or CsvExport.
 * The outcome goes to the status bar, and PDF failures also get a message box. Proposed names come
 * from the shown patient or the serial number plus the recording's start, and the save dialog
 * opens in the last folder used. The *To overloads skip the dialog and take a path or an
 * OutputFile directly.
 */
#include "reportoutput.h"

#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QStatusBar>

#include "appconfig.h"
#include "csvexport.h"
#include "messagebox.h"
#include "oxidatacontroller.h"
#include "patientinfo.h"
#include "reporthelper.h"
#include "reportpdf.h"
#include "reportprint.h"

namespace {

void showStatus(QStatusBar *status, const QString &text, int timeout = 0)
{
    if (status)
        status->showMessage(text, timeout);
}

} // namespace

namespace {

// Characters no system takes in a file name, or that would make the name a
// path, an option or a hidden file.
QString safeFileNamePart(const QString &text)
{
    QString safe;
    for (const QChar c : text) {
        // Control and format characters and those listed become '_', so "A/B:C" gives "A_B_C".
        const bool unsafe = c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
                            || QStringLiteral("/\\:*?\"<>|").contains(c);
        safe += unsafe ? QLatin1Char('_') : c;
    }
    safe = safe.simplified();
    // Only the first character is replaced, and '_' starts neither a hidden name nor an option, so
    // the loop runs at most once.
    while (safe.startsWith(QLatin1Char('.')) || safe.startsWith(QLatin1Char('-')))
        safe[0] = QLatin1Char('_');
    // Room for the date and the extension within every system's limit.
    return safe.left(80).trimmed();
}

} // namespace

QString ReportOutput::proposedFileName(const ReportInput &input)
{
    const PatientInfo *patient = input.shownPatient();
    // The patient's name comes first. A name that cleans to nothing, such as one of only spaces,
    // falls back to the serial number.
    QString who = safeFileNamePart(patient ? patient->name() : QString());
    if (who.isEmpty())
        who = safeFileNamePart(input.sn);
    // If checkTime does not parse, the recording's own start date and time are used. A name and a
    // start give "<name> yyyy-MM-dd HHmm", and with neither the name is "report".
    QDateTime start = QDateTime::fromString(input.checkTime, QStringLiteral("yyyyMMddhhmmss"));
    if (!start.isValid() && input.recording)
        start = QDateTime(input.recording->startDate, input.recording->startTime);
    QStringList parts;
    if (!who.isEmpty())
        parts << who;
    if (start.isValid())
        parts << start.toString(QStringLiteral("yyyy-MM-dd")) << start.toString(QStringLiteral("HHmm"));
    if (parts.isEmpty())
        parts << QStringLiteral("report");
    return parts.join(QLatin1Char(' '));
}

QString ReportOutput::startFolder()
{
    // Until the user saves once, the stored folder is the program's own
    // data folder, hidden from most users.
    const QString saved = AppConfig::instance().savePath();
    // The saved folder is used only if it is set, is not the data folder and still exists.
    // Otherwise Documents is used, or home when Documents has no location.
    if (!saved.isEmpty() && QDir(saved) != QDir(AppConfig::appDataDir()) && QDir(saved).exists())
        return saved;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

QString ReportOutput::askSaveFile(QWidget *parent, const QString &title, const QString &name, const QString &filter,
                                 const QString &suffix)
{
    // Not the static dialog: only an instance adds the extension a name
    // typed without one needs, before the overwrite question is asked.
    QFileDialog dialog(parent, title, startFolder() + QLatin1Char('/') + name, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString path = dialog.selectedFiles().first();
    // The chosen file's folder becomes the start folder for the next save.
    AppConfig::instance().setSavePath(path.left(path.lastIndexOf(QLatin1Char('/'))));
    return path;
}

QString ReportOutput::askFile(QWidget *parent, const ReportInput &input, const QString &filter,
                              const QString &suffix)
{
    return askSaveFile(parent, tr("Save as"), proposedFileName(input) + QLatin1Char('.') + suffix, filter, suffix);
}

void ReportOutput::print(QWidget *parent, const ReportInput &input, QStatusBar *status)
{
    if (!input.isValid())
        return;
    const int pages = ReportHelper::pageCountFor(input);
    QPrinter printer(QPrinter::ScreenResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    // The dialog's range is limited to the report's pages, and the printer starts with all of them
    // selected.
    dialog.setMinMax(1, pages);
    printer.setFromTo(1, pages);
    if (dialog.exec() != QDialog::Accepted)
        return;
    ReportPrint::printPages(input, printer);
    showStatus(status, tr("print completed"), messageTimeout);
}

void ReportOutput::savePdf(QWidget *parent, const ReportInput &input, QStatusBar *status)
{
    if (!input.isValid())
        return;
    const QString path = askFile(parent, input, tr("pdf File(*.pdf)"), QStringLiteral("pdf"));
    if (!path.isEmpty())
        savePdfTo(parent, input, path, status);
}

bool ReportOutput::savePdfTo(QWidget *parent, const ReportInput &input, const QString &path, QStatusBar *status)
{
    OutputFile file(path);
    return savePdfTo(parent, input, file, status);
}

bool ReportOutput::savePdfTo(QWidget *parent, const ReportInput &input, OutputFile &file, QStatusBar *status)
{
    if (ReportPdf::writeFile(input, file) != OutputFile::Written) {
        qWarning("report: cannot write PDF %s: %s", qPrintable(file.path()), qPrintable(file.errorString()));
        // A full disk gets its own status text and message. Every other failure gets the generic
        // ones.
        if (file.result() == OutputFile::NoSpace) {
            showStatus(status, noSpaceText());
            MessageBox::warning(parent, tr("warning"), tr("Save as PDF failed: there is not enough space on the disk."));
            return false;
        }
        showStatus(status, tr("create file failed"));
        MessageBox::warning(parent, tr("warning"), tr("Save as PDF failed"));
        return false;
    }
    showStatus(status, tr("save pdf completed"), messageTimeout);
    return true;
}

void ReportOutput::exportCsv(QWidget *parent, const ReportInput &input, QStatusBar *status)
{
    if (!input.isValid())
        return;
    const QString path = askFile(parent, input, tr("csv File(*.csv)"), QStringLiteral("csv"));
    if (!path.isEmpty())
        exportCsvTo(input, path, status);
}

bool ReportOutput::exportCsvTo(const ReportInput &input, const QString &path, QStatusBar *status)
{
    OutputFile file(path);
    return exportCsvTo(input, file, status);
}

bool ReportOutput::exportCsvTo(const ReportInput &input, OutputFile &file, QStatusBar *status)
{
    // An invalid input takes the same failure path. CSV failures, unlike PDF ones, show only in
    // the log and the status bar.
    if (!input.isValid() || CsvExport(*input.recording, input.branchCode).writeTo(file) != OutputFile::Written) {
        qWarning("report: cannot write CSV %s: %s", qPrintable(file.path()), qPrintable(file.errorString()));
        showStatus(status, file.result() == OutputFile::NoSpace ? noSpaceText() : tr("create file failed"));
        return false;
    }
    showStatus(status, tr("save csv completed"), messageTimeout);
    return true;
}

QString ReportOutput::noSpaceText()
{
    return tr("not enough space on the disk, nothing was saved");
}
