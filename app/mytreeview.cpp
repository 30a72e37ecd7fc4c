/*
 * Presents the record tree and turns user gestures on it into model changes. Right click builds a
 * menu through contextMenuFor, whose Remove shares one action with the Delete key. Both lead to
 * removeSelected, which asks first, lets the model delete and then emits recordDeleted with the
 * indexes it was given. Mark edits the remark of the one selected recording through a dialog and
 * makes it current again. Every expand, collapse and mark resizes the single column from the texts
 * that can be seen.
 */
#include "mytreeview.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>

#include "messagebox.h"
#include "mytreeviewmodel.h"
#include "remarksinputdialog.h"

MyTreeView::MyTreeView(QWidget *parent)
    : QTreeView(parent)
    , m_menu(new QMenu(this))
{
    setHeaderHidden(true);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    setStyleSheet(QStringLiteral("font-size:16px; font-family: \"Microsoft YaHei\";"));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The menu is built for each click in showContextMenu, not taken from the widget's list of
    // actions.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &MyTreeView::showContextMenu);
    connect(this, &QTreeView::expanded, this, &MyTreeView::updateColumnWidth);
    connect(this, &QTreeView::collapsed, this, &MyTreeView::updateColumnWidth);

    // Delete asks the same question as the menu's Remove; only while the
    // tree has the focus, so the key keeps its meaning in text fields.
    m_removeAction = new QAction(tr("Remove"), this);
    m_removeAction->setObjectName(QStringLiteral("action_remove"));
    m_removeAction->setShortcut(QKeySequence::Delete);
    m_removeAction->setShortcutContext(Qt::WidgetShortcut);
    connect(m_removeAction, &QAction::triggered, this, [this] {
        // Delete with nothing selected does nothing, rather than asking about an empty removal.
        if (selectionModel() && !selectionModel()->selectedIndexes().isEmpty())
            removeSelected();
    });
    addAction(m_removeAction);
}

void MyTreeView::keyPressEvent(QKeyEvent *event)
{
    // The view takes Delete for itself before any shortcut sees it.
    if (event->matches(QKeySequence::Delete)) {
        // Triggering the action keeps a single path for the key, the shortcut and the menu.
        m_removeAction->trigger();
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

MyTreeViewModel *MyTreeView::recordModel() const
{
    return qobject_cast<MyTreeViewModel *>(model());
}

void MyTreeView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTreeView::currentChanged(current, previous);
    emit selectItemChanged(current, previous);
}

void MyTreeView::updateColumnWidth()
{
    // Items report a fixed 24 x 24 size hint, so the column is sized here from
    // the texts a user can see: recorders, their months when expanded, and the
    // recordings of expanded months.
    int widest = 0;
    const QFontMetrics metrics = fontMetrics();
    const auto measure = [&](const QModelIndex &index, int depth) {
        // Each level sits one indentation further right, so a recording at depth 2 whose text is
        // 150 pixels wide needs 150 plus twice the indentation.
        widest = qMax(widest, metrics.horizontalAdvance(index.data().toString()) + depth * indentation());
    };
    if (QAbstractItemModel *m = model()) {
        for (int d = 0; d < m->rowCount(); ++d) {
            const QModelIndex device = m->index(d, 0);
            measure(device, 0);
            if (!isExpanded(device))
                continue;
            for (int mo = 0; mo < m->rowCount(device); ++mo) {
                const QModelIndex month = m->index(mo, 0, device);
                measure(month, 1);
                if (!isExpanded(month))
                    continue;
                for (int r = 0; r < m->rowCount(month); ++r)
                    measure(m->index(r, 0, month), 2);
            }
        }
    }
    header()->setMinimumSectionSize(widest + 100);
    resizeColumnToContents(0);
}

QMenu *MyTreeView::contextMenuFor(const QModelIndex &index)
{
    if (!index.isValid() || !index.data().isValid())
        return nullptr;
    // One menu object is reused: clearing it drops the Mark entry of an earlier click, while the
    // shared Remove action survives because the view owns it, not the menu.
    m_menu->clear();
    m_menu->addAction(m_removeAction);
    const bool isRecording = index.data(MyTreeViewModel::NodeTypeRole).toInt() == MyTreeViewModel::RecordNode;
    // Mark is offered only when the clicked item is a recording and the selection holds exactly
    // one index.
    if (isRecording && selectionModel()->selectedIndexes().size() == 1)
        m_menu->addAction(tr("Mark"), this, &MyTreeView::markCurrent);
    return m_menu;
}

void MyTreeView::showContextMenu(const QPoint &pos)
{
    if (QMenu *menu = contextMenuFor(indexAt(pos)))
        menu->popup(viewport()->mapToGlobal(pos));
}

void MyTreeView::removeSelected()
{
    const int answer = MessageBox::question(
        this, tr("Remove items"),
        tr("Are you sure to remove selected items ?\n\nA removed night is never downloaded again from the recorder."),
        MessageBox::Yes | MessageBox::No);
    // A No, or a view without its record model, leaves everything in place.
    if (answer != MessageBox::Yes || !recordModel())
        return;
    const QModelIndexList indexes = selectionModel()->selectedIndexes();
    // When the model reports failure, no signal goes out.
    if (!recordModel()->removeItems(indexes))
        return;
    emit recordDeleted(indexes);
}

void MyTreeView::markCurrent()
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.size() != 1 || !recordModel())
        return;
    const QModelIndex index = selected.first();
    const QString sn = index.data(MyTreeViewModel::SerialRole).toString();
    const QString checkTime = index.data(MyTreeViewModel::CheckTimeRole).toString();
    bool accepted = false;
    const QString remark = remarksInputDialog::getText(this, tr("Mark"), tr("Mark:"),
                                                       index.data(MyTreeViewModel::RemarkRole).toString(), &accepted);
    // A cancelled dialog keeps the old remark.
    if (!accepted)
        return;
    recordModel()->setRemark(index, remark);
    // The label grew with the remark, so the column is measured again, and the same recording is
    // looked up by serial and check time and made current.
    updateColumnWidth();
    setCurrentIndex(recordModel()->find(sn, checkTime));
}
