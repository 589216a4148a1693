/*
 * Builds the vehicle sounds: loops that repeat without a seam, and clips that play once. Noise is
 * closed into a loop by filtering it through Cyclic, while struck sounds are laid out in time and
 * Folded, so their tails come in at the start. Tones and wobbles close by themselves when they run
 * through whole cycles. The clips layer short bursts, thumps and hisses at set times, and
 * irregularities come from sines of an index, so they are the same on each run.
 */
#include <cmath>

#include "bake/sound/Recipes.h"

namespace bake::sound {
namespace {

/// Every loop lasts this long, so any multiple of 0.5 Hz repeats exactly.
constexpr double kLoop = 2;

Wave NoiseLoop(unsigned seed, const Shape& centre, double q) {
    // Cyclic runs the filter over two passes, so `centre` is asked for times up to twice kLoop and
    // has to repeat with it.
    return Cyclic(Noise(kLoop, seed), [&](Wave wave) { return BandPass(std::move(wave), centre, q); });
}

Shape Wobble(double middle, double depth, double rate) {
    return [=](double time) { return middle + depth * std::sin(kTau * rate * time); };
}

Wave Burst(unsigned seed, double centre, double q, double decay) {
    // Eight decays leave about 0.0003 of the strength, so the end makes no click.
    return Shaped(BandPass(Noise(decay * 8, seed), Constant(centre), q), Pluck(0.001, decay));
}

Wave Thump(double from, double to, double decay) {
    // The pitch falls during the first two decays, while the sound is still loud, which makes it a
    // blow rather than a note.
    return Shaped(Tone(decay * 8, Glide(from, to, decay * 2), {1, 0.3}), Pluck(0.002, decay));
}

Wave Hiss(unsigned seed, double from, double to, double decay) {
    return Shaped(LowPass(BandPass(Noise(decay * 7, seed), Glide(from, to, decay * 3), 1.2), 7000), Pluck(0.02, decay));
}

struct Diesel {
    // Times kLoop, this should be a multiple of 6 so that the pattern of the cylinders joins up:
    // 36 gives 72 firings and 51 gives 102.
    double firingsPerSecond;
    /// The injectors' knock, against an exhaust pulse of 1.
    double clatter;
    // The level of a narrow band of noise around 1900 Hz, heard as a whistle.
    double turbo;
    double drive;
};

/// One cylinder firing. No two of the six are quite alike, which gives the engine its lope.
Layer Firing(unsigned number, double time, double clatter) {
    constexpr double kStrength[] = {1, 0.74, 0.9, 0.68, 0.95, 0.8};
    const double drift = std::sin(number * 12.9898);
    const Wave exhaust = Strike({{82, 1, 0.02}, {168 + 6 * drift, 0.9, 0.013}, {345, 0.55, 0.008}, {610, 0.25, 0.005}});
    const Wave firing = Mix({{exhaust},
                             {Burst(number, 420, 0.8, 0.009), 0.45},
                             {Burst(number + 1000, 1700 + 200 * drift, 2, 0.003), clatter, 0.002}});
    // The added delay lies between 0 and 0.8 ms and is never negative, so the first firing cannot
    // start before the loop does.
    return {firing, kStrength[number % 6] * (1 + 0.07 * drift), time + 0.0004 * (1 + drift)};
}

Wave Engine(const Diesel& diesel) {
    std::vector<Layer> firings;
    for (unsigned i = 0; i < diesel.firingsPerSecond * kLoop; ++i) {
        firings.push_back(Firing(i, i / diesel.firingsPerSecond, diesel.clatter));
    }
    // The firings are folded before they are saturated, so overlapping tails at the seam are
    // squeezed like those elsewhere.
    const Wave block = Mix({{Saturated(Folded(Mix(firings), SampleCount(kLoop)), diesel.drive)},
                            {Tone(kLoop, Constant(diesel.firingsPerSecond * 2), {1, 0.5, 0.3, 0.15}), 0.25},
                            {NoiseLoop(1, Constant(1900), 25), diesel.turbo},
                            {NoiseLoop(2, Constant(500), 0.7), 0.12}});
    // Dull enough to stay pleasant when it is played an octave higher.
    return Cyclic(block, [](Wave wave) { return HighPass(LowPass(std::move(wave), 2600), 45); });
}

Wave EngineStart() {
    std::vector<Layer> layers{{Shaped(Tone(0.8, Wobble(210, 30, 9), {1, 0.6, 0.5, 0.3}), Gate(0.05, 0.8, 0.15)), 0.2}};
    unsigned number = 0;
    for (double time = 0.05; time < 2.2; ++number) {
        const bool caught = time > 0.7;
        Layer firing = Firing(number, time, 0.4);
        firing.level *= (caught ? 1 : 0.55) * Gate(0.01, 2.3, 0.8)(time);
        layers.push_back(std::move(firing));
        // Six weak firings come at 9 a second. After 0.7 seconds the rate climbs to about 70 near
        // 0.95 and sinks back towards 36, the rate of the idle loop.
        time += 1 / (caught ? 36 + 34 * Pluck(0.25, 0.35)(time - 0.7) : 9);
    }
    return Saturated(Mix(layers), 1.5);
}

Wave Wind() {
    return Mix({{NoiseLoop(3, Wobble(320, 60, 0.5), 0.8)}, {NoiseLoop(4, Wobble(850, 180, 0.5), 2), 0.35}});
}

Wave Skid() {
    // Both wobbles average to 0 over the loop, which leaves 760 * 2 = 1520 whole cycles, so the
    // tone meets itself.
    const Shape squeal = [](double time) { return Wobble(760, 18, 6.5)(time) + Wobble(0, 12, 17)(time); };
    return Mix({{Shaped(Tone(kLoop, squeal, {1, 0.45, 0.15}), Wobble(0.8, 0.2, 11)), 0.35},
                {NoiseLoop(5, Wobble(980, 50, 3), 14)},
                {NoiseLoop(6, Constant(1650), 10), 0.4},
                {NoiseLoop(7, Constant(260), 0.8), 0.5}});
}

Wave Rotor() {
    std::vector<Layer> blades;
    // This makes 26 blades, an even number, so strong and weak still alternate across the seam.
    for (unsigned i = 0; i < 13 * kLoop; ++i) {
        blades.push_back({Mix({{Thump(130, 70, 0.02)}, {Burst(i, 520, 0.8, 0.016), 0.8}}), i % 2 ? 0.8 : 1, i / 13.0});
    }
    return Mix({{Folded(Mix(blades), SampleCount(kLoop))},
                {NoiseLoop(8, Constant(700), 0.6), 0.15},
                {NoiseLoop(9, Constant(3100), 40), 0.06}});
}

Wave Siren() {
    // One sweep between 610 and 1030 Hz fills the loop, and the mean of 820 Hz gives 1640 whole
    // cycles.
    return Tone(kLoop, Wobble(820, 210, 0.5), {1, 0.2, 0.3, 0.05, 0.1});
}

Wave GearChange(unsigned seed, double pitch) {
    // The knock follows the click by 60 ms and the air by 80 ms. The pitch moves the first two and
    // leaves the air as it is.
    return Mix({{Burst(seed, 1500 * pitch, 3, 0.008), 0.4},
                {Strike({{140 * pitch, 1, 0.035}, {390 * pitch, 0.6, 0.02}, {910 * pitch, 0.3, 0.012}}), 1, 0.06},
                {Hiss(seed, 3800, 2600, 0.06), 0.35, 0.08}});
}

Wave AirBrake() {
    return Mix({{Burst(10, 900, 1, 0.012), 0.6}, {Hiss(11, 4800, 2800, 0.16), 1, 0.01}});
}

Wave Door() {
    const Wave slide = Shaped(BandPass(Noise(0.55, 13), Glide(280, 520, 0.5), 4), Gate(0.15, 0.55, 0.1));
    // The slide runs from 0.12 to 0.67 and begins to fade at 0.57, so the thump at 0.62 lands as
    // it stops.
    return Mix({{Hiss(12, 4200, 2200, 0.13), 0.7},
                {slide, 0.45, 0.12},
                {Thump(150, 80, 0.04), 1, 0.62},
                {Burst(14, 1100, 2, 0.012), 0.45, 0.62}});
}

/// A thud, a buckling panel, and bits falling off afterwards.
Wave Crash(unsigned seed, double pitch, unsigned bits) {
    const Wave panel = Strike({{173 * pitch, 1, 0.11},
                               {287 * pitch, 0.8, 0.09},
                               {463 * pitch, 0.7, 0.08},
                               {781 * pitch, 0.5, 0.06},
                               {1319 * pitch, 0.3, 0.04}});
    std::vector<Layer> layers{{Thump(120 * pitch, 48, 0.09)}, {panel, 0.7}, {Burst(seed, 900, 0.5, 0.07), 1}};
    for (unsigned i = 1; i <= bits; ++i) {
        // The bits come 55 ms apart, shifted by up to 20, and get quieter: the fourth has half the
        // level of the first. Since seed + i picks the noise, the seeds of two crashes should
        // differ by more than their bits, or they share some.
        const double scatter = std::sin((seed + i) * 78.233);
        layers.push_back(
            {Burst(seed + i, 2600 + 1500 * scatter, 9, 0.018), 0.5 / std::sqrt(i), 0.05 + 0.055 * i + 0.02 * scatter});
    }
    // The room is added after the saturation, so that the crash is thickened and its echoes are
    // not.
    return Reverberated(Saturated(Mix(layers), 2), 0.15);
}

}  // namespace

std::vector<Recipe> VehicleRecipes() {
    return {
        {"loops/engine_idle", 0.7,
         [] {
             return Engine({36, 0.5, 0.02, 1.2});
         }},
        {"loops/engine_load", 0.7,
         [] {
             return Engine({51, 0.35, 0.06, 2.2});
         }},
        {"loops/wind", 0.5, Wind},
        {"loops/skid", 0.55, Skid},
        {"loops/rotor", 0.7, Rotor},
        {"loops/siren", 0.25, Siren},
        {"vehicle/engine_start", 0.7, EngineStart},
        {"vehicle/gear1", 0.7, [] { return GearChange(20, 1); }},
        {"vehicle/gear2", 0.7, [] { return GearChange(21, 1.18); }},
        {"vehicle/air_brake", 0.5, AirBrake},
        {"vehicle/door", 0.7, Door},
        {"vehicle/crash1", 0.8, [] { return Crash(30, 1, 3); }},
        {"vehicle/crash2", 0.8, [] { return Crash(40, 0.8, 7); }},
        {"vehicle/crash3", 0.8, [] { return Crash(50, 1.25, 10); }},
    };
}

}  // namespace bake::sound
