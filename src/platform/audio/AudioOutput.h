#pragma once

#include "platform/audio/AudioSource.h"

namespace nextstop {

class Mixer;
struct Voice;

/// Moves the running sources on once a frame, and tells the mixer what can be heard of them. The setting
/// `audio.output` is "speakers", "none" (the default when headless) or "loopback".
class AudioOutput : public System {
public:
    AudioOutput();
    ~AudioOutput() override;

    /// Samples a second, in what Listen() gives.
    static constexpr int kListenRate = 44100;

    /// With "loopback": the next stretch of what the player would hear, left and right interleaved.
    std::vector<float> Listen(float seconds);

    void Run(Phase phase) override;
    void OnPause(bool paused) override;

    /// Those that are running. The last listener is the one that hears.
    std::vector<Ref<AudioSource>> sources;
    std::vector<Ref<AudioListener>> listeners;

private:
    void AddVoices(const AudioSource& source, std::vector<Voice>& voices) const;

    std::unique_ptr<Mixer> mixer_;
    bool loopback_ = false;
    uint64_t lastVoice_ = 0;
};

}  // namespace nextstop
