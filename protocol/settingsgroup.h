#pragma once

#include <QString>

// The family of settings rules a recorder follows, decided by branch code:
// which controls the settings dialog shows and how it encodes them.
enum class SettingsGroup {
    BlockA,
    BlockB,
    ScreenKey,       // legacy, screen-key family
    Ring,
    MotorTable,      // volume models stepping through the motor table
    Volume,
    BabyReminders,
    PulseOnlyBaby,
    NotEditable,
    OtherLegacy,
};

namespace SettingsGroups {
SettingsGroup groupOf(const QString &branchCode);
bool isLegacy(SettingsGroup group);
} // namespace SettingsGroups
