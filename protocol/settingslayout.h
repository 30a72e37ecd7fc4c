#pragma once

#include <QString>
#include <QVector>

#include <initializer_list>

#include "settingscontrols.h"
#include "settingsgroup.h"

// The parts of the settings dialog a model shows or hides.
enum class SettingsPart {
    Reminder,          // the single reminder switch of block B
    Vibration,
    SpO2,
    SpO2Switch,
    SpO2Sound,
    PulseRate,
    PulseSwitch,
    PulseSound,
    NoValue,
    Moving,
    ScreenMode,
    ScreenBrightness,
    Volume,
    AveragingTime,
};

// Captions some models rename.
enum class SettingsLabel {
    VibrationTitle,
    SpO2Title,
    SpO2Switch,
    SpO2Threshold,
    PulseTitle,
    PulseSwitch,
    PulseLow,
    PulseHigh,
};

// A renamed caption: translation context and source text.
struct SettingsCaption
{
    SettingsLabel label;
    const char *context;
    const char *text;
};

// What the settings dialog shows for a model: parts, picture, captions,
// threshold ranges, combo items and which controls follow their switches.
struct SettingsLayout
{
    static SettingsLayout forBranchCode(const QString &code);

    // Thresholds below this make the dialog warn about low blood oxygen.
    static constexpr int lowSpO2Warning = 85;

    SettingsGroup group = SettingsGroup::OtherLegacy;
    QString picture;                       // resource path; empty: none
    SpinRange spo2Threshold{80, 95, 1};
    SpinRange pulseHigh{70, 200, 5};
    SpinRange pulseLow{30, 70, 5};
    QVector<SettingsCaption> captions;
    // Items to fill the valued combos with; empty leaves a combo as it is.
    QVector<SettingsChoice> volumeChoices;
    QVector<SettingsChoice> delayChoices;
    QVector<SettingsChoice> averagingChoices;
    // Legacy recorders explain from the start how their screen wakes up.
    bool hintsWakeUpAtOpen = false;
    // The screen wakes by a brief key press rather than by touching the key.
    bool wakesByKeyPress = false;
    // The low-oxygen warning speaks of a reminder rather than of vibration.
    bool warnsOfReminder = false;

    bool shows(SettingsPart part) const { return !(m_hidden & bit(part)); }
    void setShown(SettingsPart part, bool shown);

    bool spo2ThresholdEnabled(const SettingsControls &c) const;
    bool intensityEnabled(const SettingsControls &c) const;
    bool pulseThresholdsEnabled(const SettingsControls &c) const;

private:
    static quint32 bit(SettingsPart part) { return 1u << int(part); }
    void hide(std::initializer_list<SettingsPart> parts);
    void layOutBlockA();
    void layOutBlockB();
    void layOutLegacy(const QString &code);
    void layOutBaby();

    quint32 m_hidden = 0;
};
