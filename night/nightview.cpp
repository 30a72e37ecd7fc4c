/*
 * Builds the page for one night: a summary line, an optional count note, and a splitter with the
 * chart panel above the events panel. The analysis runs once, at the start of the constructor,
 * because the summary, chart, model and export button all read m_analysis. The chart reports the
 * pointer's time to showPointer for the readout. A selected table row reaches zoomToEvent through
 * the sort proxy. The export button asks for a path and writes the analysis's CSV.
 */
#include "nightview.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include "branchcodes.h"
#include "clinicaltexts.h"
#include "messagebox.h"
#include "nightchart.h"
#include "nighteventsmodel.h"
#include "nightlegend.h"
#include "outputfile.h"
#include "oxidatacontroller.h"
#include "reportoutput.h"

NightView::NightView(const OxiDataController &night, QWidget *parent)
    : QWidget(parent)
    , m_points(night.points)
{
    // Pulse-only branches get no SpO2 line, no event bands and no SpO2 legend entries.
    const bool hasSpo2 = !BranchCodes::isPulseOnly(night.branchCode);
    const QString spo2Title = BranchCodes::saysOxygenLevel(night.branchCode) ? tr("Oxygen level") : tr("SpO2");
    m_analysis = NightAnalysis::analyse(night, hasSpo2);
    // For example, a night starting at 22:15 suggests a name that ends in "2215 events.csv".
    m_suggestedName = night.startDateTime.toString(QStringLiteral("yyyy-MM-dd HHmm")) + tr(" events") + ".csv";

    auto *layout = new QVBoxLayout(this);
    auto *summary = new QLabel(summaryText(), this);
    summary->setObjectName(QStringLiteral("label_nightSummary"));
    summary->setWordWrap(true);
    layout->addWidget(summary);
    const QString note = ClinicalTexts::countNote(night, m_analysis.metrics);
    // The note label appears only when ClinicalTexts gives a note for this night.
    if (!note.isEmpty()) {
        auto *noteLabel = new QLabel(note, this);
        noteLabel->setObjectName(QStringLiteral("label_countNote"));
        noteLabel->setWordWrap(true);
        layout->addWidget(noteLabel);
    }

    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(createChartPanel(night, hasSpo2, spo2Title));
    splitter->addWidget(createEventsPanel());
    // The chart gets three parts of the extra height and the table two, and neither can be
    // collapsed away.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setChildrenCollapsible(false);
    layout->addWidget(splitter, 1);
}

QWidget *NightView::createChartPanel(const OxiDataController &night, bool hasSpo2, const QString &spo2Title)
{
    auto *panel = new QWidget(this);
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);

    auto *tools = new QHBoxLayout;
    auto *whole = new QPushButton(tr("Whole night"), panel);
    whole->setObjectName(QStringLiteral("pushButton_wholeNight"));
    whole->setToolTip(tr("Show the whole night again"));
    tools->addWidget(whole);
    m_readout = new QLabel(panel);
    m_readout->setObjectName(QStringLiteral("label_readout"));
    // Sized for its longest expected text, so the toolbar does not shift as the readout's text
    // changes length.
    m_readout->setMinimumWidth(m_readout->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00   SpO2 100 %   Pulse 250 bpm")));
    tools->addWidget(m_readout, 1);
    auto *hint = new QLabel(tr("Wheel: zoom · drag: zoom to a span · right-drag: move"), panel);
    hint->setObjectName(QStringLiteral("label_chartHint"));
    tools->addWidget(hint);
    column->addLayout(tools);

    m_chart = new NightChart(panel);
    m_chart->setObjectName(QStringLiteral("nightChart"));
    m_chart->setMinimumHeight(220);
    // The chart and the table read the same analysis, so the bands and the rows describe the same
    // events.
    m_chart->setNight(night, m_analysis, hasSpo2, spo2Title);
    column->addWidget(m_chart, 1);
    // The legend gets the same title and flag as the chart, so its entries match the series that
    // are drawn.
    column->addWidget(new NightLegend(spo2Title, hasSpo2, panel));

    connect(whole, &QPushButton::clicked, m_chart, &NightChart::showWholeNight);
    connect(m_chart, &NightChart::pointerMoved, this, &NightView::showPointer);
    return panel;
}

QWidget *NightView::createEventsPanel()
{
    auto *panel = new QWidget(this);
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);

    auto *header = new QHBoxLayout;
    auto *rule = new QLabel(ClinicalTexts::ruleText(), panel);
    rule->setObjectName(QStringLiteral("label_eventRule"));
    rule->setWordWrap(true);
    header->addWidget(rule, 1);
    auto *exportButton = new QPushButton(tr("Export events as CSV"), panel);
    exportButton->setObjectName(QStringLiteral("pushButton_exportEvents"));
    // With no events there is nothing to export.
    exportButton->setEnabled(!m_analysis.events.isEmpty());
    header->addWidget(exportButton, 0, Qt::AlignTop);
    column->addLayout(header);

    m_model = new NightEventsModel(m_analysis, this);
    m_sorted = new QSortFilterProxyModel(this);
    m_sorted->setSourceModel(m_model);
    // Sorting uses the model's UserRole data rather than the displayed text.
    m_sorted->setSortRole(Qt::UserRole);
    m_table = new QTableView(panel);
    m_table->setObjectName(QStringLiteral("tableView_events"));
    m_table->setModel(m_sorted);
    m_table->setSortingEnabled(true);
    // Events start out in time order.
    m_table->sortByColumn(NightEventsModel::Start, Qt::AscendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    column->addWidget(m_table, 1);

    // Connected only after setModel, because setModel replaces the view's selection model. The
    // index arrives in proxy terms.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &NightView::zoomToEvent);
    connect(exportButton, &QPushButton::clicked, this, &NightView::exportEvents);
    return panel;
}

QString NightView::summaryText() const
{
    const NightMetrics &m = m_analysis.metrics;
    return tr("Valid time %1 of %2 recorded · %3 events of 3 % (ODI %4/h) · %5 events of 4 % (ODI %6/h)")
        .arg(ClinicalTexts::duration(m.validSeconds), ClinicalTexts::duration(m.recordedSeconds))
        .arg(m.events3)
        .arg(ClinicalTexts::number(m.odi3, 1))
        .arg(m.events4)
        .arg(ClinicalTexts::number(m.odi4, 1));
}

void NightView::showPointer(double seconds)
{
    const int interval = qMax(1, m_analysis.interval);
    // The time is rounded to the nearest sample. For example, interval 4 at 9 s gives index 2.
    const qint64 index = qRound64(seconds / interval);
    // The check on seconds is needed because -1 s with interval 4 rounds to index 0 and would
    // otherwise show the first sample.
    if (seconds < 0 || index < 0 || index >= m_points.size()) {
        m_readout->clear();
        return;
    }
    const OxiPoint &p = m_points.at(int(index));
    const QString spo2 = NightAnalysis::isValidSpo2(p.spo2) ? QString::number(p.spo2) : QStringLiteral("--");
    const QString pulse = p.hasPulse() && NightAnalysis::isValidPulse(p.pulse) ? QString::number(p.pulse)
                                                                                : QStringLiteral("--");
    // Only the part of clockTime after its first 11 characters is shown.
    m_readout->setText(tr("%1   SpO2 %2 %   Pulse %3 bpm").arg(m_analysis.clockTime(index).mid(11), spo2, pulse));
}

void NightView::zoomToEvent(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // The proxy row differs from the model row once the table is sorted, so it is mapped back
    // first.
    const DesaturationEvent &e = m_model->event(m_sorted->mapToSource(index).row());
    const double interval = qMax(1, m_analysis.interval);
    const double from = double(e.startIndex) * interval;
    // The end is taken as the end of the last sample's interval, so the whole event is covered.
    const double to = double(e.endIndex + 1) * interval;
    // Some of the night around the event, to see where it starts and ends.
    const double margin = qMax(NightChart::minimumSpan, to - from);
    m_chart->showSpan(from - margin, to + margin);
}

bool NightView::exportEventsTo(const QString &path, QString *error) const
{
    const QByteArray csv = m_analysis.eventsCsv();
    OutputFile file(path);
    // Any result other than Written counts as a failure and reports the file's error text.
    if (file.write(csv) == OutputFile::Written)
        return true;
    // The caller may pass null when it does not need the reason.
    if (error)
        *error = file.errorString();
    return false;
}

void NightView::exportEvents()
{
    // Where the report's own saves go: Documents until the user saved somewhere.
    const QString path = ReportOutput::askSaveFile(this, tr("Export events"), m_suggestedName,
                                                   tr("CSV files (*.csv)"), QStringLiteral("csv"));
    // An empty path means the user cancelled.
    if (path.isEmpty())
        return;
    QString error;
    if (!exportEventsTo(path, &error))
        MessageBox::warning(this, tr("Export events"), tr("The events could not be saved: %1").arg(error));
}
