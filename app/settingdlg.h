#pragma once

#include "datadiraccess.h"
#include "movefilethread.h"
#include "storagelocation.h"

#include <QDialog>
#include <QDir>

#include <memory>

class PatientCompleter;
class StorageLocationBox;
class PatientInfo;
class QTimer;
class UnitEntry;

namespace Ui {
class SettingDlg;
}

// "Options": the default patient, language, chart ranges and the data
// location. A new location moves every recording and the database there
// before the dialog closes; meanwhile it cannot be closed.
class SettingDlg : public QDialog
{
    Q_OBJECT

public:
    explicit SettingDlg(QWidget *parent = nullptr);
    ~SettingDlg() override;

    bool isMoving() const { return m_moving; }
    // The file-system steps a move takes; tests make a disk fill up or a copy break.
    void setMoveSteps(const MoveFileThread::Steps &steps) { m_moveSteps = steps; }
    // "Where your nights are kept".
    StorageLocationBox *locationBox() const { return m_location; }

signals:
    // The settings are stored (and any data moved): show the recording again.
    void endSetting();
    // The default patient's details or unit may have changed.
    void unitTypeChange();

private slots:
    void on_buttonBox_accepted();
    void on_btnDataDir_clicked();
    void on_buttonBox_rejected();
    void onTimeOut();
    void moveFinish();
    void on_comboBoxUnit_currentIndexChanged(int index);
    void selectPatient(const QModelIndex &index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

public slots:
    void reject() override;

private:
    void fillPatient(const PatientInfo &patient);
    void showInchesBlank();
    bool checkInput();
    void storeSettings();
    bool storeLocation();
    void copyToServer();
    void changeDataDir();
    void startMove(const QString &from, const QString &to);
    void endMoving();
    void reportFailedMove(const MoveFileThread::Outcome &outcome);
    QString noSpaceText(const QString &dir, qint64 needed, qint64 available) const;
    void finish();

    std::unique_ptr<Ui::SettingDlg> m_ui;
    bool m_moving = false;
    int m_entryCount = 0;   // files in the old directory: the progress bar's end
    QDir m_newDir;
    QTimer *m_timer;

    DataDirAccess::PermissionScope m_permissions;
    UnitEntry *m_units;
    PatientCompleter *m_completer;
    StorageLocationBox *m_location;
    MoveFileThread *m_mover = nullptr;
    MoveFileThread::Steps m_moveSteps = MoveFileThread::Steps::real();
    QString m_oldDir;
    StorageLocation m_storeBeforeMove;
    int m_filesAlreadyThere = 0;
};
