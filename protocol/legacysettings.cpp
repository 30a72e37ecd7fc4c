/*
 * Translates between a legacy recorder's parameter strings and the dialog's control values, with
 * rules chosen per settings group. decode reads the shared fields first, then decodeGroup fills
 * the group's own switches and intensity, and the thresholds are read last for every group.
 * changeText works the other way: it collects named values into a LegacyChangeText and returns its
 * text. Which names go out depends on the group and on which switches are on, and intensity
 * becomes a motor value either in steps of 20 or through motorTable.
 */
#include "legacysettings.h"

#include <QtGlobal>

#include <array>

#include "branchcodes.h"
#include "deviceparameters.h"
#include "legacychangetext.h"
#include "settingsgroup.h"

namespace LegacySettings {

namespace {

// Volume models step through these motor values instead of 20..100.
constexpr std::array<int, SettingsControls::intensityLevels> motorTable{5, 10, 17, 22, 35};

// A read-only view of the parameter strings. A missing index reads as an empty string, so number
// gives 0, isOn gives true and isOne gives false.
class Parameters
{
public:
    explicit Parameters(const QStringList &values) : m_values(values) {}
    QString text(DeviceParameters::Field f) const { return m_values.value(f); }
    int number(DeviceParameters::Field f) const { return text(f).toInt(); }
    // The baby monitors write anything but "0" for on.
    bool isOn(DeviceParameters::Field f) const { return text(f) != QLatin1String("0"); }
    bool isOne(DeviceParameters::Field f) const { return text(f) == QLatin1String("1"); }

private:
    QStringList m_values;
};

// Maps a motor value onto the five steps of 20: 20 gives 19 / 20 = 0, 60 gives 2 and 100 gives 4.
// Values above 100 are clamped to 4 and negative ones to 0.
int intensityIndexOf(int curMotor)
{
    // Integer division toward zero: a motor value of 0 still shows the first step.
    return qBound(0, (curMotor - 1) / 20, SettingsControls::intensityLevels - 1);
}

// Finds the exact position of a motor value in motorTable, so 17 gives 2. A value not in the table
// gives -1, which leaves the intensity combo with no selection.
int motorIndexOf(int curMotor)
{
    for (int i = 0; i < int(motorTable.size()); ++i) {
        if (motorTable[i] == curMotor)
            return i;
    }
    return -1;
}

// Fills the fields that depend on the group. Fields a case does not set keep what decode already
// put there, such as pulseOn.
void decodeGroup(SettingsGroup group, const QString &code, const Parameters &p, SettingsControls &c)
{
    const int motor = p.number(DeviceParameters::CurMotor);
    switch (group) {
    case SettingsGroup::ScreenKey: {
        // Bit 0: the reminder vibrates; bit 1: it sounds.
        const int oxi = p.number(DeviceParameters::OxiSwitch);
        const int hr = p.number(DeviceParameters::HRSwitch);
        // An OxiSwitch of 3 turns on both spo2On and spo2SoundOn; a value of 2 turns on only the
        // sound.
        c.spo2On = (oxi & 1) != 0;
        c.spo2SoundOn = (oxi & 2) != 0;
        c.pulseOn = (hr & 1) != 0;
        c.pulseSoundOn = (hr & 2) != 0;
        c.intensityIndex = intensityIndexOf(motor);
        c.volume = p.number(DeviceParameters::CurBuzzer);
        break;
    }
    case SettingsGroup::Ring:
        c.spo2On = p.isOne(DeviceParameters::OxiSwitch);
        c.intensityIndex = intensityIndexOf(motor);
        break;
    case SettingsGroup::MotorTable:
        if (BranchCodes::isKidsMotorTable(code)) {
            c.spo2On = p.isOne(DeviceParameters::OxiSwitch);
            // Kids models store only table values, so an unlisted motor leaves the intensity
            // unselected (-1).
            c.intensityIndex = motorIndexOf(motor);
        } else {
            c.spo2On = motor != 0;
            // Recorders set by an earlier build may still hold a step of 20.
            const int position = motorIndexOf(motor);
            c.intensityIndex = position >= 0 ? position : intensityIndexOf(motor);
        }
        break;
    case SettingsGroup::Volume:
        c.spo2On = motor > 0;
        c.intensityIndex = motorIndexOf(motor);
        break;
    case SettingsGroup::BabyReminders:
    case SettingsGroup::PulseOnlyBaby:
        c.spo2On = p.isOn(DeviceParameters::OxiSwitch);
        c.pulseOn = p.isOn(DeviceParameters::HRSwitch);
        c.noValueOn = p.isOn(DeviceParameters::IvSW);
        c.movingOn = p.isOn(DeviceParameters::MtSW);
        c.noValueDelay = p.number(DeviceParameters::IvThr);
        break;
    case SettingsGroup::NotEditable:
        break;
    // BlockA, BlockB and OtherLegacy all land here.
    default:
        // These models have no switch: a motor value of 0 is "off".
        c.spo2On = motor != 0;
        c.intensityIndex = intensityIndexOf(motor);
        break;
    }
}

// A selected radio gives 1 or 0. The callers reach this only when the optional holds a value.
int oneOrZero(const std::optional<bool> &radio)
{
    return radio.value_or(false) ? 1 : 0;
}

} // namespace

// pulseOn and the screen mode are set for every group before decodeGroup may replace them. A
// LightingMode above 0 selects the second screen mode.
SettingsControls decode(const QString &branchCode, const QStringList &parameters)
{
    const Parameters p(parameters);
    SettingsControls c;
    c.pulseOn = p.isOne(DeviceParameters::HRSwitch);
    c.screenModeIndex = p.number(DeviceParameters::LightingMode) > 0 ? 1 : 0;
    // An empty brightness selects nothing (-1), and so does an out-of-range one, such as 3 with
    // three levels.
    if (p.text(DeviceParameters::LightStr).isEmpty()) {
        c.brightnessIndex = -1;
    } else {
        const int level = p.number(DeviceParameters::LightStr);
        c.brightnessIndex = level >= 0 && level < SettingsControls::brightnessLevels ? level : -1;
    }
    decodeGroup(SettingsGroups::groupOf(branchCode), branchCode, p, c);
    c.pulseHigh = p.number(DeviceParameters::HRHighThr);
    c.pulseLow = p.number(DeviceParameters::HRLowThr);
    c.spo2Threshold = p.number(DeviceParameters::CurOxiThr);
    return c;
}

// Outside 0..4, including the -1 of an empty selection, the result is 0.
int tableMotor(int intensityIndex)
{
    if (intensityIndex < 0 || intensityIndex >= int(motorTable.size()))
        return 0;
    return motorTable[intensityIndex];
}

QString changeText(const QString &code, const SettingsControls &c)
{
    // Controls without a value fall back to off, no selection or 0 before the group's rules use
    // them.
    const bool spo2On = c.spo2On.value_or(false);
    const bool pulseOn = c.pulseOn.value_or(false);
    const int intensity = c.intensityIndex.value_or(-1);
    // Steps of 20: intensity 0 gives 20, 4 gives 100, and no selection (-1) gives 0.
    const int motor = (intensity + 1) * 20;
    const int threshold = c.spo2Threshold.value_or(0);
    const int low = c.pulseLow.value_or(0);
    const int high = c.pulseHigh.value_or(0);
    // The second screen mode goes out as lighting mode 2, and anything else as 0.
    const int lightingMode = c.screenModeIndex == 1 ? 2 : 0;
    LegacyChangeText t;
    switch (SettingsGroups::groupOf(code)) {
    case SettingsGroup::ScreenKey: {
        const bool spo2Sound = c.spo2SoundOn.value_or(false);
        const bool pulseSound = c.pulseSoundOn.value_or(false);
        // Packs the two switches back into the bits decode reads, so vibration on with sound on
        // gives 3.
        t.set("SetOxiSwitch", (spo2On ? 1 : 0) + (spo2Sound ? 2 : 0));
        if (spo2On)
            t.set("SetOxiThr", threshold);
        t.set("SetHRSwitch", (pulseOn ? 1 : 0) + (pulseSound ? 2 : 0));
        if (pulseOn || pulseSound) {
            t.set("SetHRLowThr", low);
            t.set("SetHRHighThr", high);
        }
        t.set("SetMotor", motor);
        if (c.volume)
            t.set("SetBuzzer", *c.volume);
        t.set("SetLightingMode", lightingMode);
        break;
    }
    case SettingsGroup::Ring:
        t.set("SetOxiSwitch", spo2On ? 1 : 0);
        if (spo2On)
            t.set("SetOxiThr", threshold);
        t.set("SetMotor", motor);
        t.set("SetHRSwitch", pulseOn ? 1 : 0);
        if (pulseOn) {
            t.set("SetHRLowThr", low);
            t.set("SetHRHighThr", high);
        }
        t.set("SetLightingMode", lightingMode);
        if (c.brightnessIndex.value_or(-1) >= 0)
            t.set("SetLightStr", *c.brightnessIndex);
        break;
    case SettingsGroup::MotorTable:
        if (BranchCodes::isKidsMotorTable(code)) {
            t.set("SetOxiSwitch", spo2On ? 1 : 0);
            // A kids model sends no motor at all when the reminder is off or no intensity is
            // selected.
            if (spo2On && intensity >= 0)
                t.set("SetMotor", tableMotor(intensity));
            t.set("SetOxiThr", threshold);
        } else {
            // The recorder knows only the table's values.
            t.set("SetMotor", spo2On ? tableMotor(intensity) : 0);
            if (spo2On)
                t.set("SetOxiThr", threshold);
        }
        break;
    case SettingsGroup::BabyReminders:
        // A switch goes out only when one of its radios is selected.
        if (c.spo2On)
            t.set("SetOxiSwitch", oneOrZero(c.spo2On));
        if (c.pulseOn)
            t.set("SetHRSwitch", oneOrZero(c.pulseOn));
        if (c.noValueOn)
            t.set("SetIvSW", oneOrZero(c.noValueOn));
        if (c.movingOn)
            t.set("SetMtSW", oneOrZero(c.movingOn));
        t.set("SetOxiThr", threshold);
        t.set("SetHRLowThr", low);
        t.set("SetHRHighThr", high);
        if (c.noValueDelay)
            t.set("SetIvThr", *c.noValueDelay);
        break;
    case SettingsGroup::PulseOnlyBaby:
        // They measure no oxygen: the oxygen reminder is kept off.
        t.set("SetSpO2SW", 0);
        break;
    case SettingsGroup::Volume:
        // A reminder that is off sends motor 0, and so does an unselected intensity through
        // tableMotor.
        t.set("SetMotor", spo2On ? tableMotor(intensity) : 0);
        t.set("SetOxiThr", threshold);
        break;
    case SettingsGroup::NotEditable:
    case SettingsGroup::BlockA:
    case SettingsGroup::BlockB:
        break;
    case SettingsGroup::OtherLegacy:
        // Models without a reminder set nothing, so t stays as constructed.
        if (BranchCodes::hasNoReminder(code))
            break;
        if (spo2On)
            t.set("SetOxiThr", threshold);
        // Unlike the table groups, these models take steps of 20.
        t.set("SetMotor", spo2On ? motor : 0);
        break;
    }
    return t.text();
}

} // namespace LegacySettings
