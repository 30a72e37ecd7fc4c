/*
 * Declares the device settings dialog: its slots for the generated form, the busy and
 * download-first flags it exposes, the helpers that move values between widgets and
 * SettingsControls, and the snapshots taken at open that Save compares against.
 */
#pragma once

#include <QDialog>
#include <QVector>

#include <optional>

#include "configblocks.h"
#include "deviceinfo.h"
#include "settingslayout.h"

class DeviceController;
class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QSpinBox;
class QTimer;

namespace Ui {
class DeviceSettingDlg;
}

// The connected recorder's own settings, its clock and its factory reset.
// Opened only after a ping and a settings read succeeded; every device call
// is synchronous on the GUI thread, so a busy flag keeps the dialog open
// while one runs.
class DeviceSettingDlg : public QDialog
{
    Q_OBJECT

public:
    // How long a status hint stays, in milliseconds, before timeout_handle clears it.
    static constexpr int hintMs = 5000;

    DeviceSettingDlg(DeviceController *controller, QWidget *parent = nullptr);
    ~DeviceSettingDlg() override;

    // Valid as soon as construction ends, since the constructor runs fill.
    SettingsGroup group() const { return m_layout.group; }
    bool isBusy() const { return m_busy; }
    // The user closed the dialog to download the recorder's nights before a reset.
    bool wantsDownloadFirst() const { return m_downloadFirst; }

public slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void timeout_handle();
    void on_btnSyncTime_clicked();
    void on_btnFactory_clicked();
    void on_spinBoxThreshold_valueChanged(int value);
    void on_radioBtnSpO2On_clicked();
    void on_radioBtnSpO2Off_clicked();
    void on_radioBtnHROn_clicked();
    void on_radioBtnHROff_clicked();
    void on_cbBoxMode_currentIndexChanged(int index);
    void onBtnGrpSpO2SoundToggle(QAbstractButton *button, bool checked);
    void onBtnGrpHRSoundToggle(QAbstractButton *button, bool checked);
    void onBtnGrpHRNoValueToggle(QAbstractButton *button, bool checked);
    void onSpinBoxWithStepValueChanged(int value);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void fill();
    void fillHeader();
    void applyLayout();
    void applyCaption(const SettingsCaption &caption);
    QWidget *partWidget(SettingsPart part) const;
    void showControls(const SettingsControls &c);
    SettingsControls controls() const;
    void setPicture(const QString &resource);
    bool saveChanges(const QVector<ParamChange> &changes);
    void showHint(const QString &text);
    void setBusy(bool busy);
    void updateSpO2Controls();
    void updatePulseControls();
    QString wakeUpHint() const;

    static void setRadios(QAbstractButton *on, QAbstractButton *off, const std::optional<bool> &isOn);
    static std::optional<bool> radios(const QAbstractButton *on, const QAbstractButton *off);
    static void setSpin(QSpinBox *box, const SpinRange &range);
    static void fillChoices(QComboBox *box, const QVector<SettingsChoice> &choices);
    static void selectByData(QComboBox *box, const std::optional<int> &value);
    static std::optional<int> selectedData(const QComboBox *box);

    // Owned here and deleted by the destructor; the timer and button groups are children of the
    // dialog.
    Ui::DeviceSettingDlg *ui;
    DeviceController *m_controller;
    ConstDeviceInfoPtr m_info;
    // Serial number at open; Save refuses to write if the device then reports another one.
    QString m_snAtOpen;
    // Branch code read at open; it selects the layout and, for legacy models, how parameters are
    // decoded and encoded.
    QString m_code;
    bool m_busy = false;
    bool m_downloadFirst = false;
    QTimer *m_hintTimer;
    SettingsLayout m_layout;
    // Block state as shown at open; only the one that matches m_layout.group is filled.
    BlockASettings m_blockAAtOpen;
    BlockBSettings m_blockBAtOpen;
    QButtonGroup *m_spo2Sound;
    QButtonGroup *m_hrSound;
    QButtonGroup *m_noValue;
};
