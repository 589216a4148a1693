#pragma once

#include "playtest/Driver.h"

// The commands, a file for each group.
namespace nextstop::playtest {

void AddWorldCommands(Commands& commands);

}  // namespace nextstop::playtest
