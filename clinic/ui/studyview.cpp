/*
 * Shows a copy of a NightStudy in a read-only table, with the summary columns first and then one
 * column per night, under the subtitle and above StudyTable's note. Save as PDF and Save as CSV
 * ask for a path that starts in m_folder and write through StudyPdf or through the study's csv
 * with OutputFile. Either one warns on failure and, on success, remembers the chosen folder so
 * folder() can return it.
 */
#include "studyview.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "messagebox.h"
#include "outputfile.h"
#include "studypdf.h"
#include "studytable.h"

StudyView::StudyView(const NightStudy &study, const QString &subtitle, const QString &folder, QWidget *parent)
    : QDialog(parent)
    , m_study(study)
    , m_subtitle(subtitle)
    , m_folder(folder)
    , m_table(new QTableWidget(this))
{
    setObjectName(QStringLiteral("StudyView"));
    setWindowTitle(StudyTable::title());
    m_table->setObjectName(QStringLiteral("table_study"));
    // The table is for viewing only, so no cell can be edited.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(subtitle, this));
    layout->addWidget(m_table, 1);
    auto *note = new QLabel(StudyTable::note(), this);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton *pdf = buttons->addButton(tr("Save as PDF…"), QDialogButtonBox::ActionRole);
    pdf->setObjectName(QStringLiteral("button_study_pdf"));
    QPushButton *csv = buttons->addButton(tr("Save as CSV…"), QDialogButtonBox::ActionRole);
    csv->setObjectName(QStringLiteral("button_study_csv"));
    connect(pdf, &QPushButton::clicked, this, &StudyView::onSavePdf);
    connect(csv, &QPushButton::clicked, this, &StudyView::onSaveCsv);
    connect(buttons, &QDialogButtonBox::rejected, this, &StudyView::reject);
    layout->addWidget(buttons);
    // fill reads m_study and m_table, both of which are set in the initialiser list.
    fill();
    resize(1100, 520);
}

void StudyView::fill()
{
    const StudyTable table(m_study);
    // The pooled values and the spread first: they stay in sight however
    // many nights follow.
    const QStringList summary = StudyTable::summaryHeaders();
    // Night columns start after the summary ones; with three summary headers, night 0 is column 3.
    const int first = summary.size();
    m_table->setRowCount(table.rowCount());
    m_table->setColumnCount(first + table.nightCount());
    QStringList headers = summary;
    for (int n = 0; n < table.nightCount(); ++n)
        headers << table.nightHeader(n);
    m_table->setHorizontalHeaderLabels(headers);
    QStringList rows;
    for (int r = 0; r < table.rowCount(); ++r) {
        rows << StudyTable::figureName(m_study.rows().at(r).figure);
        for (int c = 0; c < summary.size(); ++c) {
            auto *item = new QTableWidgetItem(table.summaryCell(r, c));
            item->setTextAlignment(Qt::AlignCenter);
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
            // Same shade as the summary columns in the PDF.
            item->setBackground(QColor(235, 240, 248));
            m_table->setItem(r, c, item);
        }
        for (int n = 0; n < table.nightCount(); ++n) {
            auto *item = new QTableWidgetItem(table.nightCell(r, n));
            item->setTextAlignment(Qt::AlignCenter);
            m_table->setItem(r, first + n, item);
        }
    }
    // Row names go in the vertical header rather than into a cell, so every column index above
    // maps to data.
    m_table->setVerticalHeaderLabels(rows);
    m_table->resizeColumnsToContents();
}

bool StudyView::savePdf(const QString &path)
{
    QString error;
    // The temporary StudyPdf only refers to m_study, which outlives it.
    if (StudyPdf(m_study, m_subtitle).writeFile(path, &error))
        return true;
    MessageBox::warning(this, StudyTable::title(), tr("The study could not be saved: %1").arg(error));
    return false;
}

bool StudyView::saveCsv(const QString &path)
{
    const QByteArray csv = m_study.csv();
    OutputFile file(path);
    // Any result other than Written is reported with OutputFile's own error text.
    if (file.write(csv) == OutputFile::Written)
        return true;
    MessageBox::warning(this, StudyTable::title(), tr("The study could not be saved: %1").arg(file.errorString()));
    return false;
}

void StudyView::onSavePdf()
{
    // Suggests study.pdf in the folder last saved into.
    const QString path = QFileDialog::getSaveFileName(this, tr("Save as"), m_folder + QStringLiteral("/study.pdf"),
                                                      tr("pdf File(*.pdf)"));
    // An empty path means the file dialog was cancelled. The folder changes only after a
    // successful save.
    if (!path.isEmpty() && savePdf(path))
        m_folder = QFileInfo(path).absolutePath();
}

void StudyView::onSaveCsv()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Save as"), m_folder + QStringLiteral("/study.csv"),
                                                      tr("csv File(*.csv)"));
    if (!path.isEmpty() && saveCsv(path))
        m_folder = QFileInfo(path).absolutePath();
}
