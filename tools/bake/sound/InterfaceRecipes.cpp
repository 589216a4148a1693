/*
 * Builds the short interface sounds from the synthesis kit and lists them as recipes. Small
 * builders make one kind of strike, and larger ones layer them with start times in seconds. Mix
 * normalises a layer first, so a layer's second number is its peak whatever its builder returned.
 */
#include <cmath>

#include "bake/sound/Recipes.h"

namespace bake::sound {
namespace {

/// The pitch that many semitones above the C in the middle of the treble staff.
double Pitch(int semitones) {
    return 523.25 * std::exp2(semitones / 12.0);
}

Wave Bell(double pitch, double decay) {
    // The upper modes die sooner than the fundamental, and 4.07 instead of 4 keeps the top one
    // slightly out of tune, as in struck metal.
    return Strike({{pitch, 1, decay}, {pitch * 2, 0.3, decay * 0.6}, {pitch * 4.07, 0.1, decay * 0.2}});
}

/// Bells struck one after another; the last is left to ring.
Wave Arpeggio(const std::vector<int>& notes, double gap, double ring) {
    std::vector<Layer> layers;
    for (size_t i = 0; i < notes.size(); ++i) {
        const bool last = i + 1 == notes.size();
        // A bell sounds for eight times its decay, so neighbours overlap. The earlier ones decay
        // twice as fast and peak at 0.75, which leaves the last to stand out.
        layers.push_back({Bell(Pitch(notes[i]), last ? ring : ring / 2), last ? 1 : 0.75, gap * i});
    }
    return Reverberated(Mix(layers), 0.18);
}

Wave Click() {
    return Mix({{Shaped(Tone(0.12, Glide(520, 880, 0.025), {1, 0.15}), Pluck(0.002, 0.016))},
                {Strike({{2300, 1, 0.003}}), 0.25}});
}

Wave Whoosh(double from, double to) {
    // Rise and fall, 0.12 and 0.18, add up to the 0.3 seconds, so the sound swells to a single
    // moment of full strength.
    return Shaped(LowPass(BandPass(Noise(0.3, 60), Glide(from, to, 0.28), 2.2), 4000), Gate(0.12, 0.3, 0.18));
}

Wave Clink(double pitch) {
    return Strike({{pitch, 1, 0.06}, {pitch * 1.51, 0.5, 0.045}, {pitch * 2.32, 0.25, 0.02}});
}

Wave Coins() {
    std::vector<Layer> layers{{Arpeggio({12, 19}, 0.08, 0.22), 0.9}};
    for (int i = 0; i < 8; ++i) {
        // Lies between -1 and 1 and is the same on each run. It moves a clink by at most 15 ms
        // against a spacing of 55 ms, so the clinks stay in order and none starts before 0.
        const double scatter = std::sin(i * 12.9898);
        layers.push_back({Clink(2900 + 600 * scatter), 0.5 - 0.04 * i, 0.03 + 0.055 * i + 0.015 * scatter});
    }
    return Mix(layers);
}

Wave Star(int note) {
    return Mix({{Shaped(Tone(0.2, Glide(180, 420, 0.05)), Pluck(0.003, 0.03)), 0.6},
                {Arpeggio({note, note + 7, note + 12}, 0.035, 0.25)}});
}

Wave Ratchet(int clicks) {
    std::vector<Layer> layers;
    for (int i = 0; i < clicks; ++i) {
        layers.push_back({Strike({{620.0 + 25 * i, 0.7, 0.008}, {1900.0 + 60 * i, 1, 0.005}}), 1, 0.04 * i});
    }
    return Mix(layers);
}

Wave Upgrade() {
    return Mix({{Ratchet(5), 0.6}, {Arpeggio({2, 7, 14}, 0.07, 0.22), 1, 0.2}});
}

Wave WheelChange() {
    const Wave wrench = Tone(0.3, Glide(240, 560, 0.2), {1, 0.6, 0.5, 0.3, 0.2});
    // The last click starts at 0.24 and the wrench stops at 0.3, so the clink at 0.32 stands by
    // itself.
    return Mix({{Shaped(wrench, Gate(0.03, 0.3, 0.08)), 0.35}, {Ratchet(7), 0.8}, {Clink(1150), 0.8, 0.32}});
}

Wave Spray() {
    const Wave mist = Shaped(BandPass(Noise(0.45, 61), Glide(4200, 5600, 0.4), 1.5), Gate(0.03, 0.45, 0.2));
    return Mix({{Clink(1700), 0.5}, {Clink(1850), 0.5, 0.09}, {LowPass(mist, 8000), 1, 0.18}});
}

}  // namespace

std::vector<Recipe> InterfaceRecipes() {
    return {
        {"ui/click", 0.5, Click},
        {"ui/tick", 0.35,
         [] {
             return Strike({{1250, 1, 0.012}, {2100, 0.4, 0.006}});
         }},
        {"ui/whoosh_in", 0.35, [] { return Whoosh(450, 2200); }},
        {"ui/whoosh_out", 0.3, [] { return Whoosh(1800, 400); }},
        {"ui/coin", 0.45,
         [] {
             return Arpeggio({14, 19}, 0.07, 0.12);
         }},
        {"ui/coins", 0.6, Coins},
        {"ui/star1", 0.55, [] { return Star(0); }},
        {"ui/star2", 0.55, [] { return Star(4); }},
        {"ui/star3", 0.6, [] { return Star(7); }},
        {"ui/reward", 0.6,
         [] {
             return Arpeggio({5, 9, 12, 9, 12, 17}, 0.075, 0.3);
         }},
        {"ui/upgrade", 0.6, Upgrade},
        {"ui/wheel", 0.55, WheelChange},
        {"ui/paint", 0.45, Spray},
        {"ui/bay_chime", 0.6,
         [] {
             return Arpeggio({7, 4, 12}, 0.17, 0.4);
         }},
    };
}

}  // namespace bake::sound
