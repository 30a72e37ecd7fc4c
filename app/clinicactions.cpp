/*
 * Adds Export and Study actions for the nights selected in the record tree. attach() makes this
 * object a child of the main window, appends both actions to the tree's context menu each time it
 * opens, and sends statusMessage to the status bar for ten seconds. Both slots start from
 * selectedNights(), which expands month and recorder items into their nights, drops repeats and
 * sorts them. exportSelected hands the list to a modal ExportDialog, and showStudy loads each
 * night and opens a StudyView over those that could be read.
 */
#include "clinicactions.h"

#include <QAction>
#include <QApplication>
#include <QItemSelectionModel>
#include <QMainWindow>
#include <QMenu>
#include <QSet>
#include <QStatusBar>

#include <algorithm>

#include "appconfig.h"
#include "branchcodes.h"
#include "exportdialog.h"
#include "messagebox.h"
#include "mytreeview.h"
#include "mytreeviewmodel.h"
#include "nightstudy.h"
#include "studyview.h"

ClinicActions::ClinicActions(MyTreeView *tree, QWidget *window)
    : QObject(window)
    , m_tree(tree)
    , m_window(window)
    , m_export(new QAction(tr("Export…"), this))
    , m_study(new QAction(tr("Study of these nights…"), this))
{
    // No shortcut: the window's keys (Ctrl+E is Export as CSV) are all taken.
    m_export->setObjectName(QStringLiteral("action_export"));
    m_study->setObjectName(QStringLiteral("action_study"));
    connect(m_export, &QAction::triggered, this, &ClinicActions::exportSelected);
    connect(m_study, &QAction::triggered, this, &ClinicActions::showStudy);
}

ClinicActions *ClinicActions::attach(MyTreeView *tree, QMainWindow *window)
{
    auto *actions = new ClinicActions(tree, window);
    // After the tree's own handler has filled and opened its menu.
    connect(tree, &QWidget::customContextMenuRequested, actions, [actions, tree](const QPoint &pos) {
        // A null menu means the tree opened none at that point, and nothing is added then.
        if (QMenu *menu = tree->contextMenuFor(tree->indexAt(pos)))
            actions->addTo(menu);
    });
    connect(actions, &ClinicActions::statusMessage, window,
            [window](const QString &text) { window->statusBar()->showMessage(text, 10000); });
    return actions;
}

void ClinicActions::addTo(QMenu *menu)
{
    menu->addSeparator();
    menu->addAction(m_export);
    menu->addAction(m_study);
}

QVector<NightRef> ClinicActions::selectedNights() const
{
    QVector<NightRef> nights;
    QSet<QString> seen;
    // Nights are keyed by serial and check time joined. A selected row gives one index per
    // selected column, and a month can be selected along with its own nights, so the same night
    // would otherwise appear several times.
    const auto add = [&nights, &seen](const NightRef &night) {
        if (!seen.contains(night.sn + night.checkTime)) {
            seen.insert(night.sn + night.checkTime);
            nights.append(night);
        }
    };
    // With no selection model yet, the list stays empty.
    if (!m_tree->selectionModel())
        return nights;
    for (const QModelIndex &index : m_tree->selectionModel()->selectedIndexes()) {
        const QString sn = index.data(MyTreeViewModel::SerialRole).toString();
        switch (index.data(MyTreeViewModel::NodeTypeRole).toInt()) {
        case MyTreeViewModel::RecordNode:
            if (const std::optional<NightRef> night =
                    NightSelection::night(sn, index.data(MyTreeViewModel::CheckTimeRole).toString()))
                add(*night);
            break;
        case MyTreeViewModel::MonthNode: {
            // A month item knows its recorder through its parent.
            const QString recorder = index.parent().data(MyTreeViewModel::SerialRole).toString();
            // The month value with "01" appended must read as yyyyMMdd. For example, "202402"
            // gives 2024-02-01, and addMonths(1).addDays(-1) then gives 2024-02-29 as the last
            // day.
            const QDate first = QDate::fromString(index.data(MyTreeViewModel::MonthRole).toString() + QStringLiteral("01"),
                                                  QStringLiteral("yyyyMMdd"));
            for (const NightRef &night : NightSelection::ofRecorder(recorder, first, first.addMonths(1).addDays(-1)))
                add(night);
            break;
        }
        case MyTreeViewModel::DeviceNode:
            for (const NightRef &night : NightSelection::ofRecorder(sn))
                add(night);
            break;
        }
    }
    // Ordered by the check-time string. Two recorders with the same check time are ordered by
    // serial, so the order is the same on every call.
    std::sort(nights.begin(), nights.end(), [](const NightRef &a, const NightRef &b) {
        return a.checkTime != b.checkTime ? a.checkTime < b.checkTime : a.sn < b.sn;
    });
    return nights;
}

void ClinicActions::exportSelected()
{
    const QVector<NightRef> nights = selectedNights();
    // A selection that resolves to no nights does nothing, without a message.
    if (nights.isEmpty())
        return;
    AppConfig &config = AppConfig::instance();
    ExportReportSettings settings;
    settings.spo2YRange = config.spo2YRange();
    settings.clinicalPage = config.showsClinicalPage();
    settings.prYRange = config.prYRange();
    settings.language = config.language();
    // Points at the settings singleton's own patient rather than a copy, so the dialog sees the
    // stored defaults.
    settings.defaultPatient = &config.defaultPatient();
    auto *dialog = new ExportDialog(nights, settings, config.savePath(), m_window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    // The folder is remembered only when an export finishes, and it is read from the dialog, which
    // may have changed it.
    connect(dialog, &ExportDialog::exportFinished, this, [this, dialog](const QString &summary) {
        AppConfig::instance().setSavePath(dialog->folder());
        emit statusMessage(summary);
    });
    dialog->show();
}

void ClinicActions::showStudy()
{
    const QVector<NightRef> refs = selectedNights();
    // This counts references, not readable nights; the second check below covers nights that fail
    // to load.
    if (refs.size() < 2) {
        MessageBox::information(m_window, tr("Study of these nights"),
                                tr("Select two or more nights, a month or a recorder for a study."));
        return;
    }
    // The wait cursor is restored before any message, so no box appears under a busy cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QVector<StudyNight> nights;
    QStringList unreadable;
    QStringList recorders;
    for (const NightRef &ref : refs) {
        if (const std::optional<StudyNight> night = StudyNight::load(ref))
            nights.append(*night);
        else
            unreadable << ref.checkTime;
        // trimmed() drops the leading space when the model name is empty, leaving just the serial.
        const QString recorder = (BranchCodes::modelName(ref.branchCode) + QLatin1Char(' ') + ref.sn).trimmed();
        if (!recorders.contains(recorder))
            recorders << recorder;
    }
    QApplication::restoreOverrideCursor();
    if (!unreadable.isEmpty())
        emit statusMessage(tr("Left out of the study, unreadable: %1").arg(unreadable.join(QStringLiteral(", "))));
    // When unreadable nights leave fewer than two, only the status message above is shown.
    if (nights.size() < 2)
        return;
    // Loaded nights keep the sorted order of the references, so the first and last give the date
    // range; %n picks the plural form for the count.
    const QString subtitle = tr("%1, %2 to %3, %n night(s)", nullptr, nights.size())
                                 .arg(recorders.join(QStringLiteral("; ")),
                                      nights.constFirst().start.toString(QStringLiteral("yyyy-MM-dd")),
                                      nights.constLast().start.toString(QStringLiteral("yyyy-MM-dd")));
    auto *view = new StudyView(NightStudy::compute(nights), subtitle, AppConfig::instance().savePath(), m_window);
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->show();
}
