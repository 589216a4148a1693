#pragma once

#include <future>

#include "platform/audio/Samples.h"
#include "platform/resources/Resources.h"

namespace nextstop {

/// A sound under sounds/. It is decoded only once somebody is there to hear it.
class AudioClip : public Resource {
public:
    static std::shared_ptr<AudioClip> Load(const std::string& path);

    explicit AudioClip(std::filesystem::path file);
    explicit AudioClip(std::shared_ptr<const Samples> samples);

    /// In seconds.
    float Length() const { return length_; }
    /// A tune takes several frames to decode: unless told to `wait`, this gives null until another thread has done it.
    std::shared_ptr<const Samples> GetSamples(bool wait);

private:
    std::filesystem::path file_;
    float length_;
    std::future<Samples> decoding_;
    std::shared_ptr<const Samples> samples_;
};

}  // namespace nextstop
