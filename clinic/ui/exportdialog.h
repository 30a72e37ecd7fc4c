#pragma once

#include <QDialog>
#include <QVector>

#include "batchexport.h"

class BatchExportRunner;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressDialog;

// Export… of the selected nights: the formats, the folder, then the batch
// on its own thread behind a progress dialog with Cancel. Files already in
// the folder are replaced only after the user said so.
class ExportDialog : public QDialog
{
    Q_OBJECT

public:
    ExportDialog(const QVector<NightRef> &nights, const ExportReportSettings &settings, const QString &folder,
                 QWidget *parent = nullptr);
    ~ExportDialog() override;

    QString folder() const;
    // The outcome of the last batch; Done before one ran.
    BatchExport::Outcome outcome() const { return m_outcome; }

signals:
    // The batch has ended; the summary is for the status bar.
    void exportFinished(const QString &summary);

public slots:
    void accept() override;

private slots:
    void chooseFolder();
    void onProgress(int done, int total, const QString &file);
    void onFinished(int outcome);

private:
    QVector<ExportFormat> chosenFormats() const;

    QVector<NightRef> m_nights;
    ExportReportSettings m_settings;
    QCheckBox *m_pdf;
    QCheckBox *m_csv;
    QCheckBox *m_events;
    QCheckBox *m_edf;
    QLineEdit *m_folder;
    BatchExportRunner *m_runner = nullptr;
    QProgressDialog *m_progress = nullptr;
    BatchExport::Outcome m_outcome = BatchExport::Outcome::Done;
};
