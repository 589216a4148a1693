#include "platform/audio/Mixer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace nextstop {
namespace {

/// A steady level, so that what the mix does to a voice's gain shows sample by sample.
std::shared_ptr<const Samples> Steady(float seconds) {
    auto samples = std::make_shared<Samples>();
    samples->data.assign(static_cast<size_t>(seconds * samples->rate), 16000);
    return samples;
}

/// The left ear, over `frames` frames rendered a sixtieth of a second at a time with the mixer told `voices` before
/// each, as the game does.
std::vector<float> Heard(Mixer& mixer, const std::vector<Voice>& voices, int frames) {
    std::vector<float> heard;
    while (std::ssize(heard) < frames) {
        mixer.Play(voices);
        const std::vector<float> stretch = mixer.Render(Mixer::kLoopbackRate / 60);
        for (size_t i = 0; i < stretch.size(); i += 2) heard.push_back(stretch[i]);
    }
    return heard;
}

constexpr int kMillisecond = Mixer::kLoopbackRate / 1000;

// A cut that takes a millisecond or two is still heard as a click: the fall from the voice's level to 20 dB under it
// must take at least 5 ms, and all of it at most 20 ms and two updates more.
TEST(Mixer, AVoiceThatEndsFadesOverMilliseconds) {
    const auto mixer = Mixer::Open(Mixer::Output::Loopback);
    ASSERT_TRUE(mixer);
    const Voice voice{.id = 1, .samples = Steady(1), .loop = true};
    const float level = std::abs(Heard(*mixer, {voice}, 10 * kMillisecond).back());
    ASSERT_GT(level, 0.1f);
    const std::vector<float> after = Heard(*mixer, {}, 100 * kMillisecond);
    const auto below = [&](float share) {
        return std::ranges::find_if(after, [&](float x) { return std::abs(x) < share * level; }) - after.begin();
    };
    EXPECT_GE(below(0.1f) - below(0.9f), 5 * kMillisecond) << "from 90% to 10% of its level";
    EXPECT_LT(below(1e-5f), 54 * kMillisecond);
}

// However many end in the same frame, none is cut off: the mix only ever changes by a little from one sample to the
// next.
TEST(Mixer, ManyVoicesThatEndTogetherAllFade) {
    const auto mixer = Mixer::Open(Mixer::Output::Loopback);
    ASSERT_TRUE(mixer);
    const auto samples = Steady(1);
    std::vector<Voice> voices;
    for (uint64_t id = 1; id <= 80; ++id)
        voices.push_back({.id = id, .samples = samples, .gain = 1 / 80.0f, .loop = true});
    std::vector<float> heard = Heard(*mixer, voices, 10 * kMillisecond);
    const float level = std::abs(heard.back());
    ASSERT_GT(level, 0.1f);
    const std::vector<float> after = Heard(*mixer, {}, 60 * kMillisecond);
    heard.insert(heard.end(), after.begin(), after.end());
    float steepest = 0;
    for (size_t i = 10 * kMillisecond; i + 1 < heard.size(); ++i)
        steepest = std::max(steepest, std::abs(heard[i + 1] - heard[i]));
    EXPECT_LT(steepest, 0.02f * level);
    EXPECT_LT(std::abs(heard.back()), 1e-5f);
}

}  // namespace
}  // namespace nextstop
