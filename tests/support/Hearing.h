#pragma once

#include <functional>
#include <vector>

#include "playtest/Driver.h"

namespace nextstop {

/// With "audio.output=loopback": what the player hears, left and right together, frame by frame as the game runs for
/// `frames` frames, with `act` done as frame `actAt` begins.
std::vector<float> HearFrames(playtest::Driver& game, int frames, int actAt, const std::function<void()>& act);

/// How much quieter, in decibels, the mix was in its last 2 ms before it fell silent than in the 10 ms that ended 20 ms
/// before; 0 when it did not fall silent. A sound cut off dead falls by a few decibels there at most; one that fades,
/// by tens.
float FallBeforeSilence(const std::vector<float>& heard);

}  // namespace nextstop
