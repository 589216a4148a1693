/*
 * A clip made from a file reads its length at once, but decodes on another thread from the first
 * GetSamples() on. Once there, the samples are kept for later calls.
 */
#include "platform/audio/AudioClip.h"

#include "platform/app/Log.h"
#include "platform/resources/Content.h"

namespace nextstop {

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    const auto file = Content::Find("sounds", path, ".ogg");
    return file ? std::make_shared<AudioClip>(*file) : nullptr;
}

// The length is read from file_, as `file` has been moved from by then; file_ must stay declared
// before length_.
AudioClip::AudioClip(std::filesystem::path file) : file_(std::move(file)), length_(ReadSoundLength(file_)) {}

AudioClip::AudioClip(std::shared_ptr<const Samples> samples)
    : length_(samples->Seconds()), samples_(std::move(samples)) {}

std::shared_ptr<const Samples> AudioClip::GetSamples(bool wait) {
    constexpr float kQuickToDecode = 2.5f;  // seconds of sound
    if (samples_) return samples_;
    if (!decoding_.valid()) decoding_ = std::async(std::launch::async, ReadSamples, file_);
    if (wait || length_ < kQuickToDecode || decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        Samples decoded;
        // If decoding throws, the error is logged and empty samples are kept, so it is not tried
        // again.
        Guarded("AudioClip", [&] { decoded = decoding_.get(); });
        samples_ = std::make_shared<Samples>(std::move(decoded));
    }
    return samples_;
}

}  // namespace nextstop
