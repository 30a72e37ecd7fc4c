/*
 * Collects formats and a target folder for the selected nights, builds a BatchExport, asks before
 * replacing existing files, and hands the batch to a BatchExportRunner behind a window-modal
 * progress dialog. Progress signals update that dialog. On finished, the dialog builds a summary
 * from the outcome, the written files and the failures, warns when something failed, emits
 * exportFinished and closes through QDialog::accept. m_runner and m_progress are non-null only
 * while a batch runs, and the destructor deletes a runner that is still running.
 */
#include "exportdialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include "batchexportrunner.h"
#include "messagebox.h"

ExportDialog::ExportDialog(const QVector<NightRef> &nights, const ExportReportSettings &settings,
                           const QString &folder, QWidget *parent)
    : QDialog(parent)
    , m_nights(nights)
    , m_settings(settings)
    , m_pdf(new QCheckBox(tr("PDF report"), this))
    , m_csv(new QCheckBox(tr("Samples (CSV)"), this))
    , m_events(new QCheckBox(tr("Events (CSV)"), this))
    , m_edf(new QCheckBox(tr("EDF+ for sleep-study viewers"), this))
    , m_folder(new QLineEdit(folder, this))
{
    setObjectName(QStringLiteral("ExportDialog"));
    setWindowTitle(tr("Export nights"));
    // Every format starts checked.
    for (QCheckBox *box : {m_pdf, m_csv, m_events, m_edf})
        box->setChecked(true);
    m_pdf->setObjectName(QStringLiteral("check_pdf"));
    m_csv->setObjectName(QStringLiteral("check_csv"));
    m_events->setObjectName(QStringLiteral("check_events"));
    m_edf->setObjectName(QStringLiteral("check_edf"));
    m_folder->setObjectName(QStringLiteral("edit_folder"));

    auto *layout = new QVBoxLayout(this);
    // %n selects the plural form from the number of nights.
    layout->addWidget(new QLabel(tr("%n night(s) selected. Each is written in every format chosen; manifest.json "
                                    "lists every file with its SHA-256.", nullptr, nights.size()),
                                 this));
    for (QCheckBox *box : {m_pdf, m_csv, m_events, m_edf})
        layout->addWidget(box);
    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(new QLabel(tr("Folder:"), this));
    folderRow->addWidget(m_folder, 1);
    auto *browse = new QPushButton(tr("Browse…"), this);
    connect(browse, &QPushButton::clicked, this, &ExportDialog::chooseFolder);
    folderRow->addWidget(browse);
    layout->addLayout(folderRow);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Export"));
    connect(buttons, &QDialogButtonBox::accepted, this, &ExportDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ExportDialog::reject);
    layout->addWidget(buttons);
}

ExportDialog::~ExportDialog()
{
    // Deleting the runner cancels the batch and waits for its thread.
    delete m_runner;
}

QString ExportDialog::folder() const
{
    return m_folder->text().trimmed();
}

QVector<ExportFormat> ExportDialog::chosenFormats() const
{
    QVector<ExportFormat> formats;
    if (m_pdf->isChecked())
        formats << ExportFormat::Pdf;
    if (m_csv->isChecked())
        formats << ExportFormat::SampleCsv;
    if (m_events->isChecked())
        formats << ExportFormat::EventsCsv;
    if (m_edf->isChecked())
        formats << ExportFormat::Edf;
    return formats;
}

void ExportDialog::chooseFolder()
{
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("Export to"), folder());
    if (!chosen.isEmpty())
        m_folder->setText(chosen);
}

void ExportDialog::accept()
{
    // While a batch runs, pressing Export again does nothing. Because accept is overridden, the
    // dialog stays open until onFinished closes it.
    if (m_runner)
        return;
    // folder() trims, so a folder made only of spaces counts as empty.
    if (chosenFormats().isEmpty() || folder().isEmpty()) {
        MessageBox::warning(this, tr("Export nights"), tr("Choose at least one format and a folder."));
        return;
    }
    auto batch = std::make_unique<BatchExport>(m_nights, chosenFormats(), folder(), m_settings);
    // The question comes before any runner exists, so declining leaves the dialog open with
    // nothing started.
    const QStringList existing = batch->existingFiles();
    if (!existing.isEmpty()) {
        const int answer = MessageBox::question(
            this, tr("Export nights"),
            tr("%n file(s) of this export are already in the folder, for example %1. Replace them?", nullptr,
               existing.size())
                .arg(existing.constFirst()),
            MessageBox::Yes | MessageBox::No);
        // Any answer other than Yes returns without exporting.
        if (answer != MessageBox::Yes)
            return;
        // Overwrite is set only after the user agreed to replace the files listed.
        batch->setOverwrite(true);
    }
    // The planned file count sets the bar's range before the first progress signal. onProgress
    // then takes the maximum from each signal's total.
    const int total = batch->plannedFiles().size();
    // The runner has no parent; it is disposed of by onFinished's deleteLater or by this dialog's
    // destructor.
    m_runner = new BatchExportRunner(std::move(batch));
    m_progress = new QProgressDialog(tr("Exporting…"), tr("Cancel"), 0, total, this);
    m_progress->setObjectName(QStringLiteral("progress_export"));
    m_progress->setWindowModality(Qt::WindowModal);
    // The dialog is shown at once, and Qt neither closes nor resets it when the value reaches the
    // maximum; onFinished hides it instead.
    m_progress->setMinimumDuration(0);
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
    // Cancel only sets the runner's flag, so the dialog still waits for finished before closing.
    connect(m_progress, &QProgressDialog::canceled, m_runner, &BatchExportRunner::cancel);
    connect(m_runner, &BatchExportRunner::progress, this, &ExportDialog::onProgress);
    connect(m_runner, &BatchExportRunner::finished, this, &ExportDialog::onFinished);
    m_progress->show();
    // All connections are made before start, so no early signal is missed.
    m_runner->start();
}

void ExportDialog::onProgress(int done, int total, const QString &file)
{
    // m_progress is null once onFinished has run, so a progress signal queued after finished is
    // dropped.
    if (!m_progress)
        return;
    m_progress->setMaximum(total);
    m_progress->setLabelText(tr("Exporting %1…").arg(file));
    // Last: a modal progress dialog handles pending events inside setValue,
    // the batch's end among them, which takes the dialog away.
    m_progress->setValue(done);
}

void ExportDialog::onFinished(int outcome)
{
    m_outcome = BatchExport::Outcome(outcome);
    // The batch is read before the runner is scheduled for deletion below.
    const BatchExport &batch = m_runner->batch();
    if (m_progress) {
        m_progress->hide();
        // deleteLater, not delete, because this slot can run inside setValue of this same progress
        // dialog.
        m_progress->deleteLater();
        m_progress = nullptr;
    }
    const int written = batch.writtenFiles().size();
    QString summary;
    switch (m_outcome) {
    case BatchExport::Outcome::Done:
        summary = tr("%n file(s) exported.", nullptr, written);
        break;
    case BatchExport::Outcome::Cancelled:
        summary = tr("Export cancelled; %n finished file(s) kept.", nullptr, written);
        break;
    default:
        summary = tr("Export stopped: %1").arg(batch.errorString());
        break;
    }
    // Each failed night is named by its checkTime, and the names are joined with commas.
    if (!batch.failures().isEmpty()) {
        QStringList nights;
        for (const BatchExport::Failure &f : batch.failures())
            nights << f.night.checkTime;
        summary += QLatin1Char(' ') + tr("Not exported: %1").arg(nights.join(QStringLiteral(", ")));
    }
    // Done or Cancelled without failures shows no box; the summary still leaves through
    // exportFinished.
    if (m_outcome == BatchExport::Outcome::Failed || !batch.failures().isEmpty())
        MessageBox::warning(this, tr("Export nights"), summary);
    emit exportFinished(summary);
    m_runner->deleteLater();
    m_runner = nullptr;
    // The base accept closes the dialog. This class's own accept would start a new export, because
    // m_runner is null again.
    QDialog::accept();
}
