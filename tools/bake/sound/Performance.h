#pragma once

#include "bake/sound/Score.h"
#include "bake/sound/Synth.h"

namespace bake::sound {

/// Plays a score on General MIDI instruments and gives the left and right channel. The notes' tails follow the last
/// bar or, for a loop, sound over the first.
std::vector<Wave> Perform(const Score& score, bool loop);

}  // namespace bake::sound
