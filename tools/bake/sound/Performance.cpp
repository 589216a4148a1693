/*
 * Renders a score to two channels of samples through FluidSynth. Arrange sets up one synthesiser
 * channel per track and flattens the notes into a sorted list of key events. Perform then
 * alternates between rendering up to the next event and applying it, so events land on their exact
 * sample. The sound font has to be loaded before Arrange chooses programs from it.
 */
#include "bake/sound/Performance.h"

#include <fluidsynth.h>
#include <fmt/core.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace bake::sound {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr double kTailSeconds = 3;
enum Controller { kVolume = 7, kPan = 10, kReverb = 91 };

/// A velocity of 0 releases the key.
struct KeyEvent {
    // The field order is the sorting order. At the same sample a velocity of 0 comes first, so a
    // key is released before it is struck again; the other way round the release would silence the
    // new note.
    size_t sample;
    int velocity;
    int channel;
    int key;
    auto operator<=>(const KeyEvent&) const = default;
};

/// Gives each track a channel and lists what is played on them, in order.
std::vector<KeyEvent> Arrange(const Score& score, fluid_synth_t* synth) {
    std::vector<KeyEvent> events;
    int channel = 0;
    for (const Track& track : score.tracks) {
        const bool drums = track.program == Track::kDrums;
        fluid_synth_set_channel_type(synth, channel, drums ? CHANNEL_TYPE_DRUM : CHANNEL_TYPE_MELODIC);
        fluid_synth_bank_select(synth, channel, drums ? 128 : 0);
        fluid_synth_program_change(synth, channel, drums ? 0 : track.program);
        fluid_synth_cc(synth, channel, kVolume, track.volume);
        // Maps -1, 0 and 1 to 1, 64 and 127, within the 0..127 of a MIDI controller.
        fluid_synth_cc(synth, channel, kPan, static_cast<int>(64 + 63 * track.pan));
        fluid_synth_cc(synth, channel, kReverb, drums ? 25 : 55);
        for (const Note& note : track.notes) {
            events.push_back({SampleCount(score.Seconds(note.start)), note.velocity, channel, note.key});
            // Released 0.06 beats early, 30 ms at 120 beats a minute, so that a repeated key has a
            // gap before its next strike.
            events.push_back({SampleCount(score.Seconds(note.start + note.length - 0.06)), 0, channel, note.key});
        }
        ++channel;
    }
    std::ranges::sort(events);
    return events;
}

}  // namespace

std::vector<Wave> Perform(const Score& score, bool loop) {
    // The synthesiser's shared tables and sample cache are not safe to set up from two jobs at once.
    static std::mutex oneAtATime;
    const std::scoped_lock lock(oneAtATime);

    // Declared before the synthesiser so that it is destroyed after it, as FluidSynth requires.
    const std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings(new_fluid_settings(),
                                                                                  delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kRate);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.55);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
    const std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth(new_fluid_synth(settings.get()),
                                                                         delete_fluid_synth);
    if (fluid_synth_sfload(synth.get(), kSoundFont, 1) == FLUID_FAILED) {
        throw std::runtime_error(fmt::format("cannot load the sound font {}", kSoundFont));
    }

    const size_t length = SampleCount(score.Seconds(score.bars * Score::kBeatsPerBar));
    // Leaves room for the notes still ringing after the last bar. Four bars at 120 beats a minute
    // are 8 seconds, so 11 are rendered.
    std::vector<Wave> channels(2, Wave(length + SampleCount(kTailSeconds)));
    size_t played = 0;
    const auto playUntil = [&](size_t sample) {
        const int offset = static_cast<int>(played);
        fluid_synth_write_float(synth.get(), static_cast<int>(sample - played), channels[0].data(), offset, 1,
                                channels[1].data(), offset, 1);
        played = sample;
    };
    for (const KeyEvent& event : Arrange(score, synth.get())) {
        playUntil(event.sample);
        fluid_synth_noteon(synth.get(), event.channel, event.key, event.velocity);
    }
    playUntil(channels[0].size());

    // A loop gets exactly the length of its bars. Otherwise each channel is trimmed by itself, so
    // the two can differ in length.
    for (Wave& channel : channels) channel = loop ? Folded(channel, length) : Trimmed(channel);
    return channels;
}

}  // namespace bake::sound
