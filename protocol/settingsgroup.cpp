/*
 * Sorts a branch code into one settings group through BranchCodes tests, and tells the two
 * configuration-block groups apart from the legacy ones.
 */
#include "settingsgroup.h"

#include "branchcodes.h"

namespace SettingsGroups {

// A code that matches several tests, such as both a screen-key and a ring test, gets ScreenKey. A
// code that matches none is OtherLegacy.
SettingsGroup groupOf(const QString &code)
{
    // Checked in this order: the first matching group wins.
    if (BranchCodes::editsConfigBlockA(code))
        return SettingsGroup::BlockA;
    if (BranchCodes::usesConfigBlockB(code))
        return SettingsGroup::BlockB;
    if (BranchCodes::hasScreenKeySettings(code))
        return SettingsGroup::ScreenKey;
    if (BranchCodes::hasNoEditableSettings(code))
        return SettingsGroup::NotEditable;
    if (BranchCodes::hasRingSettings(code))
        return SettingsGroup::Ring;
    if (BranchCodes::hasMotorTableVolume(code))
        return SettingsGroup::MotorTable;
    if (BranchCodes::hasVolumeSettings(code))
        return SettingsGroup::Volume;
    if (BranchCodes::isBabyWithReminders(code))
        return SettingsGroup::BabyReminders;
    if (BranchCodes::isPulseOnlyBaby(code))
        return SettingsGroup::PulseOnlyBaby;
    return SettingsGroup::OtherLegacy;
}

bool isLegacy(SettingsGroup group)
{
    // Every group except BlockA and BlockB counts as legacy, NotEditable included.
    return group != SettingsGroup::BlockA && group != SettingsGroup::BlockB;
}

} // namespace SettingsGroups
