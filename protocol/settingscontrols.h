#pragma once

#include <optional>

// What the controls of the settings dialog hold, free of any widget.
// Decoded from a recorder, a field without a value leaves its control as it
// is; collected from the dialog, a switch neither of whose radios is
// selected, or a valued combo without a selection, has no value.
struct SettingsControls
{
    std::optional<bool> reminderOn;      // the one switch of block B
    std::optional<bool> spo2On;
    std::optional<bool> spo2SoundOn;
    std::optional<bool> pulseOn;
    std::optional<bool> pulseSoundOn;
    std::optional<bool> noValueOn;
    std::optional<bool> movingOn;

    std::optional<int> spo2Threshold;    // percent
    std::optional<int> pulseHigh;        // beats per minute
    std::optional<int> pulseLow;

    // Combo positions; -1 selects nothing.
    std::optional<int> intensityIndex;   // "Very weak" .. "Very strong"
    std::optional<int> screenModeIndex;  // "Standard", "Always On"
    std::optional<int> brightnessIndex;  // "Low", "Medium", "High"

    // Combos whose items carry values: the value of the selected item.
    std::optional<int> volume;           // buzzer volume
    std::optional<int> noValueDelay;     // seconds
    std::optional<int> averagingTime;    // seconds

    static constexpr int intensityLevels = 5;
    static constexpr int brightnessLevels = 3;

    bool operator==(const SettingsControls &o) const
    {
        return reminderOn == o.reminderOn && spo2On == o.spo2On && spo2SoundOn == o.spo2SoundOn
            && pulseOn == o.pulseOn && pulseSoundOn == o.pulseSoundOn && noValueOn == o.noValueOn
            && movingOn == o.movingOn && spo2Threshold == o.spo2Threshold && pulseHigh == o.pulseHigh
            && pulseLow == o.pulseLow && intensityIndex == o.intensityIndex && screenModeIndex == o.screenModeIndex
            && brightnessIndex == o.brightnessIndex && volume == o.volume && noValueDelay == o.noValueDelay
            && averagingTime == o.averagingTime;
    }
    bool operator!=(const SettingsControls &o) const { return !(*this == o); }
};

// The range of a threshold spin box.
struct SpinRange
{
    int minimum = 0;
    int maximum = 0;
    int step = 1;

    // A typed value lands on the range's grid: at or below the minimum the
    // minimum, at or above the maximum the maximum, otherwise the nearest
    // minimum + k * step below it. The recorders accept only those values.
    int snap(int value) const
    {
        if (value <= minimum)
            return minimum;
        if (value >= maximum)
            return maximum;
        const int s = step > 0 ? step : 1;
        return minimum + (value - minimum) / s * s;
    }

    bool operator==(const SpinRange &o) const { return minimum == o.minimum && maximum == o.maximum && step == o.step; }
};

// One item of a valued combo box. The text is a translation source in the
// given context, or shown as written when the context is null.
struct SettingsChoice
{
    const char *context;
    const char *text;
    int value;
};
