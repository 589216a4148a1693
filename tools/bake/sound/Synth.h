#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

// A small kit for making sounds. Times are in seconds and frequencies in hertz.
namespace bake::sound {

inline constexpr int kRate = 44100;
inline constexpr double kTau = 6.283185307179586;

/// One channel of samples in -1..1.
using Wave = std::vector<float>;
/// A quantity that changes with time.
using Shape = std::function<double(double time)>;

/// One ringing mode of a struck object; `decay` is the time it takes to fall to a third.
struct Mode {
    double frequency;
    double gain;
    double decay;
};

size_t SampleCount(double seconds);

Wave Silence(double seconds);
Wave Generate(double seconds, const Shape& value);
/// White noise; the same seed gives the same noise.
Wave Noise(double seconds, unsigned seed);
/// A tone with the given strength of each harmonic, the fundamental first.
Wave Tone(double seconds, const Shape& frequency, const std::vector<double>& harmonics = {1});
Wave Strike(std::initializer_list<Mode> modes);

Shape Constant(double value);
/// From one value to another in equal ratios, as the ear hears pitch, then holding.
Shape Glide(double from, double to, double seconds);
Shape Pluck(double attack, double decay);
/// Full strength for `seconds`, the rise and the fall included.
Shape Gate(double attack, double seconds, double release);

Wave Shaped(Wave wave, const Shape& gain);
Wave LowPass(Wave wave, double cutoff);
Wave HighPass(Wave wave, double cutoff);
Wave BandPass(Wave wave, const Shape& centre, double q);
/// Rounds the peaks off, which thickens the sound; a `drive` of 1 is gentle.
Wave Saturated(Wave wave, double drive);
/// Adds the tail of a small room.
Wave Reverberated(const Wave& wave, double wet);

float Peak(const Wave& wave);
Wave Normalized(Wave wave, double peak = 1);

/// A wave placed in a mix. It is normalised first, so `level` is its peak.
struct Layer {
    Wave wave;
    double level = 1;
    double start = 0;
};
Wave Mix(const std::vector<Layer>& layers);

/// Makes a loop by adding whatever sounds past `length` samples back onto the start.
Wave Folded(const Wave& wave, size_t length);
/// Runs a filter over a loop as if it had always been repeating, so the result is a loop too.
Wave Cyclic(const Wave& loop, const std::function<Wave(Wave)>& filter);
/// Cuts the inaudible tail and fades both ends, so a sound played once starts and stops without a click.
Wave Trimmed(Wave wave);

}  // namespace bake::sound
