/*
 * Builds the dialog layout for a branch code. forBranchCode sets the group and picture, hides the
 * averaging time, then runs exactly one block-A, block-B or legacy routine, which hides parts and
 * sets threshold ranges, captions and combo items. Parts are hidden through the bits of m_hidden,
 * so a later call can show a part an earlier one hid. The three Enabled methods then decide from
 * the current control values whether a threshold or intensity control is usable.
 */
#include "settingslayout.h"

#include "branchcodes.h"
#include "settingschoices.h"

SettingsLayout SettingsLayout::forBranchCode(const QString &code)
{
    SettingsLayout l;
    l.group = SettingsGroups::groupOf(code);
    l.picture = BranchCodes::settingsPicture(code);
    // Hidden by default; only layOutBlockA shows it again.
    l.hide({SettingsPart::AveragingTime});
    if (l.group == SettingsGroup::BlockA)
        l.layOutBlockA();
    else if (l.group == SettingsGroup::BlockB)
        l.layOutBlockB();
    else
        l.layOutLegacy(code);
    return l;
}

void SettingsLayout::setShown(SettingsPart part, bool shown)
{
    // Each part owns the bit 1 << its enum position: clearing the bit shows the part and setting
    // it hides the part.
    if (shown)
        m_hidden &= ~bit(part);
    else
        m_hidden |= bit(part);
}

void SettingsLayout::hide(std::initializer_list<SettingsPart> parts)
{
    for (SettingsPart p : parts)
        setShown(p, false);
}

void SettingsLayout::layOutBlockA()
{
    // Undoes the default hiding done in forBranchCode.
    setShown(SettingsPart::AveragingTime, true);
    hide({SettingsPart::Reminder, SettingsPart::SpO2Sound, SettingsPart::PulseSound, SettingsPart::NoValue,
          SettingsPart::Moving, SettingsPart::Volume});
    averagingChoices = SettingsChoices::averagingTime();
}

void SettingsLayout::layOutBlockB()
{
    // One switch for both reminders; the rest of the block is not editable.
    hide({SettingsPart::Vibration, SettingsPart::SpO2Switch, SettingsPart::SpO2Sound, SettingsPart::PulseSwitch,
          SettingsPart::PulseSound, SettingsPart::NoValue, SettingsPart::Moving, SettingsPart::Volume,
          SettingsPart::ScreenMode, SettingsPart::ScreenBrightness});
    // Ranges are minimum, maximum and step, here 85..99 by 1.
    spo2Threshold = {85, 99, 1};
    pulseHigh = {100, 240, 5};
    pulseLow = {30, 60, 5};
}

void SettingsLayout::layOutLegacy(const QString &code)
{
    hide({SettingsPart::Reminder, SettingsPart::NoValue, SettingsPart::Moving});
    hintsWakeUpAtOpen = true;
    // Only the screen-key family wakes by key press, while every legacy group gets the wake-up
    // hint.
    wakesByKeyPress = group == SettingsGroup::ScreenKey;

    if (group == SettingsGroup::ScreenKey) {
        hide({SettingsPart::ScreenBrightness});
    } else {
        hide({SettingsPart::SpO2Sound, SettingsPart::PulseSound, SettingsPart::Volume});
        // Ring keeps the pulse and screen parts; the other groups that are not screen-key lose
        // them.
        if (group != SettingsGroup::Ring)
            hide({SettingsPart::PulseRate, SettingsPart::ScreenMode, SettingsPart::ScreenBrightness});
    }
    // Applied after the group rules, so it hides vibration and SpO2 whatever the group.
    if (BranchCodes::hasNoReminder(code))
        hide({SettingsPart::Vibration, SettingsPart::SpO2});
    if (group == SettingsGroup::PulseOnlyBaby)
        hide({SettingsPart::SpO2});

    // The volume models use the vibration controls for their sound.
    const SettingsCaption volumeTitle{SettingsLabel::VibrationTitle, "DeviceSettingDlg",
                                      QT_TRANSLATE_NOOP("DeviceSettingDlg", "Volume")};
    const SettingsCaption volumeSwitch{SettingsLabel::SpO2Switch, "DeviceSettingDlg",
                                       QT_TRANSLATE_NOOP("DeviceSettingDlg", "Volume Switch")};
    // Only the named groups get captions or choices. The default case covers OtherLegacy and keeps
    // 80..95 by 1 unless the threshold must be even.
    switch (group) {
    case SettingsGroup::ScreenKey:
        volumeChoices = SettingsChoices::volume();
        break;
    case SettingsGroup::Ring:
        if (BranchCodes::saysOxygenLevel(code))
            captions = {{SettingsLabel::SpO2Title, "venrik", QT_TRANSLATE_NOOP("venrik", "Oxgen Reminder")}};
        break;
    case SettingsGroup::MotorTable:
        captions = {volumeTitle, volumeSwitch};
        break;
    case SettingsGroup::Volume:
        captions = {volumeTitle, volumeSwitch};
        spo2Threshold = {80, 96, 2};
        break;
    case SettingsGroup::BabyReminders:
    case SettingsGroup::PulseOnlyBaby:
        layOutBaby();
        break;
    case SettingsGroup::NotEditable:
        hide({SettingsPart::Vibration, SettingsPart::SpO2});
        break;
    default:
        if (BranchCodes::hasEvenSpO2Threshold(code))
            spo2Threshold = {80, 96, 2};
        break;
    }
}

void SettingsLayout::layOutBaby()
{
    // NoValue and Moving were hidden by layOutLegacy. The loop shows them again only for
    // BabyReminders, and for PulseOnlyBaby it also hides SpO2 and PulseRate.
    hide({SettingsPart::Vibration, SettingsPart::Volume, SettingsPart::ScreenMode, SettingsPart::ScreenBrightness});
    // The pulse-only monitors keep nothing but the device group.
    const bool reminders = group == SettingsGroup::BabyReminders;
    for (SettingsPart p : {SettingsPart::SpO2, SettingsPart::PulseRate, SettingsPart::NoValue, SettingsPart::Moving})
        setShown(p, reminders);
    const char *const c = "bebrins2";
    captions = {{SettingsLabel::SpO2Title, c, QT_TRANSLATE_NOOP("bebrins2", "Oxgen Reminder")},
                {SettingsLabel::SpO2Switch, c, QT_TRANSLATE_NOOP("bebrins2", "Oxgen Reminder Switch")},
                {SettingsLabel::SpO2Threshold, c, QT_TRANSLATE_NOOP("bebrins2", "Oxgen Threshold")},
                {SettingsLabel::PulseTitle, c, QT_TRANSLATE_NOOP("bebrins2", "PR Reminder")},
                {SettingsLabel::PulseSwitch, c, QT_TRANSLATE_NOOP("bebrins2", "PR Reminder Switch")},
                {SettingsLabel::PulseLow, c, QT_TRANSLATE_NOOP("bebrins2", "Low PR Threshold")},
                {SettingsLabel::PulseHigh, c, QT_TRANSLATE_NOOP("bebrins2", "High PR Threshold")}};
    delayChoices = SettingsChoices::noValueDelay();
    // These ranges replace the struct's defaults, so the high pulse range of 70..200 becomes
    // 110..220.
    pulseHigh = {110, 220, 5};
    pulseLow = {30, 110, 5};
    spo2Threshold = {70, 96, 2};
    warnsOfReminder = true;
}

bool SettingsLayout::spo2ThresholdEnabled(const SettingsControls &c) const
{
    // Block B's thresholds have no switch of their own: they always apply.
    if (group == SettingsGroup::BlockB)
        return true;
    // The screen-key family still sounds when vibration is off: its
    // threshold stays in use.
    const bool soundKeepsIt = group == SettingsGroup::ScreenKey && c.spo2SoundOn.value_or(false);
    // With spo2On unset, the threshold counts as disabled unless screen-key sound keeps it in use.
    return c.spo2On.value_or(false) || soundKeepsIt;
}

bool SettingsLayout::intensityEnabled(const SettingsControls &c) const
{
    // Where the intensity is the reminder's own strength, it follows the switch.
    const bool followsSwitch = group == SettingsGroup::Ring || group == SettingsGroup::MotorTable
        || group == SettingsGroup::Volume || group == SettingsGroup::OtherLegacy;
    // Groups outside the list always enable the intensity. In Ring, for example, it is usable only
    // while the oxygen threshold is.
    return !followsSwitch || spo2ThresholdEnabled(c);
}

bool SettingsLayout::pulseThresholdsEnabled(const SettingsControls &c) const
{
    if (group == SettingsGroup::BlockB)
        return true;
    const bool soundKeepsIt = group == SettingsGroup::ScreenKey && c.pulseSoundOn.value_or(false);
    // Mirrors spo2ThresholdEnabled for the pulse switch and pulse sound.
    return c.pulseOn.value_or(false) || soundKeepsIt;
}
