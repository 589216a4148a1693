/*
 * Implements the sound kit on plain vectors of samples. Generators ask a function for the value at
 * each moment, shapes are such functions of time, and the processing steps take a wave and return
 * another. Sums are not clipped, so a mix may pass 1 on the way, and Normalized brings it to a
 * chosen peak. Generate calls its function once per sample in rising order; Noise and Tone depend
 * on that because they carry state between calls.
 */
#include "bake/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace bake::sound {
namespace {

double TimeOf(size_t sample) {
    return static_cast<double>(sample) / kRate;
}

enum class Pass { Low, Band, High };

/// A state-variable filter, which stays stable while its frequency moves.
Wave Filter(Wave wave, Pass pass, const Shape& frequency, double q) {
    double bandState = 0;
    double lowState = 0;
    for (size_t i = 0; i < wave.size(); ++i) {
        // The frequency has to stay below half the sample rate, 22050 Hz, where the tangent runs
        // to infinity.
        const double g = std::tan(kTau / 2 * frequency(TimeOf(i)) / kRate);
        // Solves for this sample's output and both states together instead of feeding back the
        // last output, which is what keeps the filter stable.
        const double high = (wave[i] - (1 / q + g) * bandState - lowState) / (1 + g / q + g * g);
        const double band = g * high + bandState;
        const double low = g * band + lowState;
        bandState = band + g * high;
        lowState = low + g * band;
        // The band is divided by q so that its centre passes at unchanged strength however narrow
        // it is.
        wave[i] = static_cast<float>(pass == Pass::Low ? low : pass == Pass::Band ? band / q : high);
    }
    return wave;
}

constexpr double kFlatQ = 0.707;

}  // namespace

size_t SampleCount(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kRate));
}

Wave Silence(double seconds) {
    return Wave(SampleCount(seconds));
}

Wave Generate(double seconds, const Shape& value) {
    Wave wave = Silence(seconds);
    for (size_t i = 0; i < wave.size(); ++i) wave[i] = static_cast<float>(value(TimeOf(i)));
    return wave;
}

Wave Noise(double seconds, unsigned seed) {
    std::mt19937 random(seed);
    return Generate(seconds, [&](double) { return random() / (std::mt19937::max() / 2.0) - 1; });
}

Wave Tone(double seconds, const Shape& frequency, const std::vector<double>& harmonics) {
    double phase = 0;
    return Generate(seconds, [&](double time) {
        double sum = 0;
        for (size_t i = 0; i < harmonics.size(); ++i) sum += harmonics[i] * std::sin(phase * (i + 1.0));
        // Adding up the phase, rather than multiplying time by frequency, keeps the wave unbroken
        // while the frequency changes.
        phase += kTau * frequency(time) / kRate;
        return sum;
    });
}

Wave Strike(std::initializer_list<Mode> modes) {
    const double longest = std::ranges::max(modes, {}, &Mode::decay).decay;
    // After eight decays a mode is down to e^-8, about 0.0003, so the cut is not heard. The list
    // must not be empty.
    return Generate(longest * 8, [&](double time) {
        double sum = 0;
        for (const Mode& mode : modes) {
            sum += mode.gain * std::exp(-time / mode.decay) * std::sin(kTau * mode.frequency * time);
        }
        return sum;
    });
}

Shape Constant(double value) {
    return [=](double) { return value; };
}

Shape Glide(double from, double to, double seconds) {
    // Glide(100, 400, 1) passes 200 at half a second. Both ends must be above 0 for the ratio to
    // work.
    return [=](double time) { return from * std::pow(to / from, std::min(time / seconds, 1.0)); };
}

Shape Pluck(double attack, double decay) {
    return [=](double time) { return time < attack ? time / attack : std::exp((attack - time) / decay); };
}

Shape Gate(double attack, double seconds, double release) {
    return [=](double time) {
        const double open = std::clamp(std::min(time / attack, (seconds - time) / release), 0.0, 1.0);
        // Bends the straight ramps into curves that are level at 0 and 1, so the fades have no
        // corners.
        return open * open * (3 - 2 * open);
    };
}

Wave Shaped(Wave wave, const Shape& gain) {
    for (size_t i = 0; i < wave.size(); ++i) wave[i] *= static_cast<float>(gain(TimeOf(i)));
    return wave;
}

Wave LowPass(Wave wave, double cutoff) {
    return Filter(std::move(wave), Pass::Low, Constant(cutoff), kFlatQ);
}

Wave HighPass(Wave wave, double cutoff) {
    return Filter(std::move(wave), Pass::High, Constant(cutoff), kFlatQ);
}

Wave BandPass(Wave wave, const Shape& centre, double q) {
    return Filter(std::move(wave), Pass::Band, centre, q);
}

Wave Saturated(Wave wave, double drive) {
    // Setting the peak first makes the effect independent of the input's level. The result peaks
    // at tanh(drive), 0.96 for a drive of 2.
    wave = Normalized(std::move(wave), drive);
    for (float& sample : wave) sample = std::tanh(sample);
    return wave;
}

Wave Reverberated(const Wave& wave, double wet) {
    Wave dry = wave;
    // A second lets the echoes die: the longest delay, 49 ms, repeats 20 times in it, and 0.7^20
    // is below 0.001.
    dry.resize(wave.size() + SampleCount(1));
    Wave room(dry.size());
    // Delays with no common factor, so that the echoes never line up into a pitch.
    for (const size_t delay : {1033, 1277, 1481, 1693, 1907, 2153}) {
        Wave echo(dry.size());
        for (size_t i = delay; i < echo.size(); ++i) {
            echo[i] = dry[i - delay] + 0.7f * echo[i - delay];
            room[i] += echo[i];
        }
    }
    // Mix brings the dry sound to a peak of 1, so `wet` is the room's peak relative to it.
    return Mix({{dry}, {LowPass(room, 4500), wet}});
}

float Peak(const Wave& wave) {
    float peak = 0;
    for (const float sample : wave) peak = std::max(peak, std::abs(sample));
    return peak;
}

Wave Normalized(Wave wave, double peak) {
    const float current = Peak(wave);
    // Silence has no peak to divide by and is returned as it is.
    return current > 0 ? Shaped(std::move(wave), Constant(peak / current)) : wave;
}

Wave Mix(const std::vector<Layer>& layers) {
    Wave mix;
    for (const Layer& layer : layers) {
        // The start must not be negative, since it becomes an unsigned index.
        const size_t start = SampleCount(layer.start);
        const Wave wave = Normalized(layer.wave, layer.level);
        mix.resize(std::max(mix.size(), start + wave.size()));
        for (size_t i = 0; i < wave.size(); ++i) mix[start + i] += wave[i];
    }
    return mix;
}

Wave Folded(const Wave& wave, size_t length) {
    Wave loop(length);
    // Wraps as often as needed, so a tail longer than the loop is kept as well.
    for (size_t i = 0; i < wave.size(); ++i) loop[i % length] += wave[i];
    return loop;
}

Wave Cyclic(const Wave& loop, const std::function<Wave(Wave)>& filter) {
    // The first copy only brings the filter to the state it would have had; the second starts from
    // there and is the one kept. The filter must not change the length.
    Wave twice = loop;
    twice.insert(twice.end(), loop.begin(), loop.end());
    twice = filter(std::move(twice));
    return {twice.begin() + std::ssize(loop), twice.end()};
}

Wave Trimmed(Wave wave) {
    // About 50 dB below the peak. In pure silence the limit is 0 and nothing is cut.
    const float audible = Peak(wave) * 0.003f;
    while (!wave.empty() && std::abs(wave.back()) < audible) wave.pop_back();
    const double seconds = TimeOf(wave.size());
    // Below 0.15 seconds the fade-out shrinks to a third of the sound: 0.06 seconds gives 0.02.
    return Shaped(std::move(wave), Gate(0.002, seconds, std::min(0.05, seconds / 3)));
}

}  // namespace bake::sound
