#pragma once

#include "playtest/Driver.h"

// The commands, a file for each group.
namespace nextstop::playtest {

void AddDriveCommands(Commands& commands);
void AddHostCommands(Commands& commands);
void AddRecordCommands(Commands& commands);
void AddServiceCommands(Commands& commands);
void AddWorldCommands(Commands& commands);
void AddScreenCommands(Commands& commands);

}  // namespace nextstop::playtest
