#pragma once

#include <QVector>

#include "settingscontrols.h"

// Items of the valued combo boxes of the settings dialog.
namespace SettingsChoices {
// Buzzer volume of the screen-key family.
QVector<SettingsChoice> volume();
// How long a missing value lasts before the baby monitor's base station alarms.
QVector<SettingsChoice> noValueDelay();
// Averaging time of block A recorders.
QVector<SettingsChoice> averagingTime();
// Whether a value is one of the items.
bool contains(const QVector<SettingsChoice> &choices, int value);
} // namespace SettingsChoices
