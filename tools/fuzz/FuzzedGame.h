#pragma once

#include "playtest/Driver.h"
#include "playtest/TemporaryFolder.h"

namespace nextstop {

/// The one game, with an empty world, that all of a fuzzer's inputs meet.
inline playtest::Driver& FuzzedGame() {
    static const playtest::TemporaryFolder folder;
    static playtest::Driver driver({.dataDir = folder.Path()}, std::nullopt);
    return driver;
}

}  // namespace nextstop
