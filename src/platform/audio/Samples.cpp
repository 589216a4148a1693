/*
 * Reads sound files through libsndfile, either whole or for their length alone; both readers go
 * through Open, which throws for what they cannot use.
 */
#include "platform/audio/Samples.h"

#include <fmt/format.h>
#include <sndfile.h>

namespace nextstop {
namespace {

auto Open(const std::filesystem::path& path, SF_INFO& info) {
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open(path.c_str(), SFM_READ, &info), sf_close);
    // libsndfile reports SF_COUNT_MAX frames when it cannot tell the length, which could neither
    // size a buffer nor give a duration.
    if (!file || info.channels > 2 || info.frames == SF_COUNT_MAX) {
        throw std::runtime_error(fmt::format("{} is not a whole mono or stereo sound", path.string()));
    }
    return file;
}

}  // namespace

Samples ReadSamples(const std::filesystem::path& file) {
    SF_INFO info{};
    const auto sound = Open(file, info);
    Samples samples{info.samplerate, info.channels, std::vector<int16_t>(info.frames * info.channels)};
    // The call returns frames, not values: 1000 stereo frames give 2000. Shrinking to that leaves
    // no silent tail when fewer could be read than the header promised.
    samples.data.resize(sf_readf_short(sound.get(), samples.data.data(), info.frames) * info.channels);
    return samples;
}

float ReadSoundLength(const std::filesystem::path& file) {
    SF_INFO info{};
    Open(file, info);
    return static_cast<float>(info.frames) / info.samplerate;
}

}  // namespace nextstop
