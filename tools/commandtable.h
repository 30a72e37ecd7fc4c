#pragma once

#include <QVector>

#include "toolcommand.h"

// Every subcommand of nocturnix-tool, in the order --help lists them.
const QVector<ToolCommand> &toolCommands();
// Null for a name no command has.
const ToolCommand *findToolCommand(const QString &name);
// The tool's own --help: its commands and what each exit status means.
QString toolHelp();
