/*
 * Records the game's mix as one mono list of samples and measures from such a list how steeply the
 * sound ended.
 */
#include "support/Hearing.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "platform/app/State.h"
#include "platform/audio/AudioOutput.h"

namespace nextstop {

std::vector<float> HearFrames(playtest::Driver& game, int frames, int actAt, const std::function<void()>& act) {
    std::vector<float> heard;
    for (int frame = 0; frame < frames; ++frame) {
        // It runs before the step, so its effect can be heard in this very frame. An `actAt`
        // outside 0 to frames - 1 means that it is not run.
        if (frame == actAt) act();
        game.Step(playtest::Driver::kFrame);
        const std::vector<float> stretch = State<AudioOutput>().Listen(playtest::Driver::kFrame);
        for (size_t i = 0; i + 1 < stretch.size(); i += 2) heard.push_back((stretch[i] + stretch[i + 1]) / 2);
    }
    return heard;
}

float FallBeforeSilence(const std::vector<float>& heard) {
    const auto loud = std::ranges::find_if(heard | std::views::reverse, [](float x) { return std::abs(x) > 1e-6f; });
    // The search runs from the back, so this is the number of samples up to and including the last
    // loud one: 100 when that is heard[99], 0 when all is silent.
    const auto end = static_cast<int>(std::distance(loud, heard.rend()));
    constexpr int kMillisecond = AudioOutput::kListenRate / 1000;
    // With less than 30 ms of sound, the earlier stretch would begin before the first sample.
    if (end == std::ssize(heard) || end < 30 * kMillisecond) return 0;
    const auto loudness = [&](int from, int to) {
        float power = 0;
        for (int i = from; i < to; ++i) power += heard[i] * heard[i];
        return std::sqrt(power / static_cast<float>(to - from));
    };
    // Where it was is taken over 10 ms, which a rough sound such as an engine's needs to show its level.
    const float before = loudness(end - 30 * kMillisecond, end - 20 * kMillisecond);
    // A fall comes out negative: 0.1 before and 0.01 at the end give -20. The floor of 1e-9 keeps
    // the logarithm off zero.
    return 20 * std::log10(std::max(loudness(end - 2 * kMillisecond, end), 1e-9f) / before);
}

}  // namespace nextstop
