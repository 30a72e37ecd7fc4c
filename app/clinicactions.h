#pragma once

#include <QObject>
#include <QVector>

#include "nightselection.h"

class MyTreeView;
class QAction;
class QMainWindow;
class QMenu;
class QWidget;

// Export… and Study… for what is selected in the record tree: nights,
// months (their nights) or recorders (all their nights).
class ClinicActions : public QObject
{
    Q_OBJECT

public:
    ClinicActions(MyTreeView *tree, QWidget *window);
    // Puts both into the tree's context menu and their messages into the
    // window's status bar.
    static ClinicActions *attach(MyTreeView *tree, QMainWindow *window);

    QAction *exportAction() const { return m_export; }
    QAction *studyAction() const { return m_study; }
    // Appends both actions, enabled for the current selection.
    void addTo(QMenu *menu);

    QVector<NightRef> selectedNights() const;

signals:
    void statusMessage(const QString &text);

public slots:
    void exportSelected();
    void showStudy();

private:
    MyTreeView *m_tree;
    QWidget *m_window;
    QAction *m_export;
    QAction *m_study;
};
