#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace nextstop {

/// Decoded sound, with its one or two channels interleaved.
struct Samples {
    int rate = 44100;
    int channels = 1;
    std::vector<int16_t> data;

    float Seconds() const { return static_cast<float>(data.size()) / channels / rate; }
};

/// Both throw when the file is not a mono or stereo sound.
Samples ReadSamples(const std::filesystem::path& file);
float ReadSoundLength(const std::filesystem::path& file);

}  // namespace nextstop
