/*
 * Converts the current recorder's settings blocks into setting structs, from those into dialog
 * control values and back, and lists the parameter changes between two states. fromBlock reads
 * fixed byte offsets, toControls maps values to control indices, withControls folds edited
 * controls back in, and changes compares the old and new structs. Each change pairs a parameter
 * type with its new value, in a fixed order per block.
 */
#include "configblocks.h"

#include <QtGlobal>

#include "settingschoices.h"

namespace {

// Bytes past the end read as 0, so a short or empty block yields zeroed settings rather than an
// out-of-range read.
int byteAt(const QByteArray &block, int index)
{
    return index < block.size() ? quint8(block.at(index)) : 0;
}

// Appends only differing values, keeping the call order, which is what fixes the command order in
// changes.
void addIfChanged(QVector<ParamChange> &out, int type, int was, int now)
{
    if (was != now)
        out.append({type, now});
}

} // namespace

// Byte 0 holds two switches, SpO2 in the low nibble and pulse in the high one; 0x30 gives SpO2 off
// and pulse on. Bytes 5 and 9 to 11 are not read.
BlockASettings BlockASettings::fromBlock(const QByteArray &block)
{
    BlockASettings s;
    const int switches = byteAt(block, 0);
    s.spo2On = (switches & 0x0F) != 0;
    s.pulseOn = (switches & 0xF0) != 0;
    s.spo2Threshold = byteAt(block, 1);
    s.pulseLow = byteAt(block, 2);
    s.pulseHigh = byteAt(block, 3);
    s.intensity = byteAt(block, 4);
    s.screenMode = byteAt(block, 6);
    s.brightness = byteAt(block, 7);
    s.averagingTime = byteAt(block, 8);
    return s;
}

// Types go out in the order 6, 1, 2, 3, 5, 4, 8, 9, 10; type 7 is never produced.
QVector<ParamChange> BlockASettings::changes(const BlockASettings &was, const BlockASettings &now)
{
    // Switches are written as 3 (on) or 0 (off), whatever nibble the block held.
    QVector<ParamChange> out;
    addIfChanged(out, 6, was.intensity, now.intensity);
    addIfChanged(out, 1, was.spo2On ? 3 : 0, now.spo2On ? 3 : 0);
    addIfChanged(out, 2, was.spo2Threshold, now.spo2Threshold);
    addIfChanged(out, 3, was.pulseOn ? 3 : 0, now.pulseOn ? 3 : 0);
    addIfChanged(out, 5, was.pulseHigh, now.pulseHigh);
    addIfChanged(out, 4, was.pulseLow, now.pulseLow);
    addIfChanged(out, 8, was.screenMode, now.screenMode);
    addIfChanged(out, 9, was.brightness, now.brightness);
    addIfChanged(out, 10, was.averagingTime, now.averagingTime);
    return out;
}

// The intensity index is intensity/20-1 clamped to the levels, so 60 gives 2 and 0 gives 0. Screen
// mode 0 maps to index 0, 2 to index 1, and anything else to -1, meaning no selection. A
// brightness beyond the levels also gives -1, and an averaging time outside the choices falls back
// to the first choice.
SettingsControls BlockASettings::toControls() const
{
    SettingsControls c;
    // A strength byte of 0 (or below 20) still shows the weakest step.
    c.intensityIndex = qBound(0, intensity / 20 - 1, SettingsControls::intensityLevels - 1);
    c.spo2On = spo2On;
    c.spo2Threshold = spo2Threshold;
    c.pulseOn = pulseOn;
    c.pulseHigh = pulseHigh;
    c.pulseLow = pulseLow;
    c.screenModeIndex = screenMode == 0 ? 0 : screenMode == 2 ? 1 : -1;
    c.brightnessIndex = brightness < SettingsControls::brightnessLevels ? brightness : -1;
    const QVector<SettingsChoice> times = SettingsChoices::averagingTime();
    c.averagingTime = SettingsChoices::contains(times, averagingTime) ? averagingTime : times.first().value;
    return c;
}

// Intensity index 2 becomes 60. Screen index 1 becomes mode 2 and index 0 becomes mode 0, while a
// negative index keeps the current mode. Unlike the other fields, averagingTime is never kept from
// these settings.
BlockASettings BlockASettings::withControls(const SettingsControls &c) const
{
    BlockASettings a = *this;
    if (c.intensityIndex)
        a.intensity = (*c.intensityIndex + 1) * 20;
    if (c.spo2On)
        a.spo2On = *c.spo2On;
    a.spo2Threshold = c.spo2Threshold.value_or(a.spo2Threshold);
    if (c.pulseOn)
        a.pulseOn = *c.pulseOn;
    a.pulseHigh = c.pulseHigh.value_or(a.pulseHigh);
    a.pulseLow = c.pulseLow.value_or(a.pulseLow);
    if (c.screenModeIndex && *c.screenModeIndex >= 0)
        a.screenMode = *c.screenModeIndex == 1 ? 2 : 0;
    if (c.brightnessIndex && *c.brightnessIndex >= 0)
        a.brightness = *c.brightnessIndex;
    // No selection reads as 0.
    a.averagingTime = c.averagingTime.value_or(0);
    return a;
}

// The reminder counts as on only when byte 3 is exactly 1; any other value reads as off.
BlockBSettings BlockBSettings::fromBlock(const QByteArray &block)
{
    BlockBSettings s;
    s.spo2Threshold = byteAt(block, 0);
    s.pulseHigh = byteAt(block, 1);
    s.pulseLow = byteAt(block, 2);
    s.reminderOn = byteAt(block, 3) == 1;
    return s;
}

SettingsControls BlockBSettings::toControls() const
{
    SettingsControls c;
    c.reminderOn = reminderOn;
    c.spo2Threshold = spo2Threshold;
    c.pulseHigh = pulseHigh;
    c.pulseLow = pulseLow;
    return c;
}

BlockBSettings BlockBSettings::withControls(const SettingsControls &c) const
{
    BlockBSettings b = *this;
    if (c.reminderOn)
        b.reminderOn = *c.reminderOn;
    b.spo2Threshold = c.spo2Threshold.value_or(b.spo2Threshold);
    b.pulseHigh = c.pulseHigh.value_or(b.pulseHigh);
    b.pulseLow = c.pulseLow.value_or(b.pulseLow);
    return b;
}

// Types go out in the order 4, 1, 2, 3.
QVector<ParamChange> BlockBSettings::changes(const BlockBSettings &was, const BlockBSettings &now)
{
    QVector<ParamChange> out;
    addIfChanged(out, 4, was.reminderOn ? 1 : 0, now.reminderOn ? 1 : 0);
    addIfChanged(out, 1, was.spo2Threshold, now.spo2Threshold);
    addIfChanged(out, 2, was.pulseHigh, now.pulseHigh);
    addIfChanged(out, 3, was.pulseLow, now.pulseLow);
    return out;
}

// Payload bytes 0 to 8 plus byte 17 make the 10 bytes of sizeB; a payload shorter than minReplyB
// gives 10 zero bytes.
QByteArray ConfigBlock::blockB(const QByteArray &payload)
{
    if (payload.size() < minReplyB)
        return QByteArray(sizeB, '\0');
    return payload.left(9) + payload.mid(17, 1);
}
