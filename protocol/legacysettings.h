#pragma once

#include <QString>
#include <QStringList>

#include "settingscontrols.h"

// How a legacy recorder's settings map onto the dialog's controls: read
// from its parameter strings, written back as one change text.
namespace LegacySettings {

// The controls' values for the parameter strings (record order, see
// DeviceParameters). Fields the model does not use have no value.
SettingsControls decode(const QString &branchCode, const QStringList &parameters);

// The change text a save sends; empty when the model takes none.
QString changeText(const QString &branchCode, const SettingsControls &controls);

// Motor value of an intensity position of the volume models; 0 for none.
int tableMotor(int intensityIndex);

} // namespace LegacySettings
