#pragma once

#include <AL/alc.h>

#include <map>
#include <memory>
#include <vector>

#include "platform/audio/Samples.h"

// Private to platform/audio/: it shows OpenAL's types.
namespace nextstop {

/// One sound as it should be heard at this moment.
struct Voice {
    /// Tells a voice that goes on from one that starts.
    uint64_t id = 0;
    std::shared_ptr<const Samples> samples;
    /// Where a voice that starts is picked up, in seconds.
    float time = 0;
    float gain = 1;
    float pitch = 1;
    /// -1 is left and 1 is right. Stereo samples ignore it.
    float pan = 0;
    bool loop = false;
};

/// The sound output, on OpenAL. It decides nothing: each frame it is told all that should be heard.
class Mixer {
public:
    enum class Output { Speakers, Loopback };
    static constexpr int kLoopbackRate = 44100;

    /// Null when there is no such device.
    static std::unique_ptr<Mixer> Open(Output output);
    Mixer(ALCdevice* device, ALCcontext* context, bool loopback)
        : device_(device), context_(context), loopback_(loopback) {}
    Mixer(const Mixer&) = delete;
    ~Mixer();

    /// Starts the voices that are new, adjusts those that go on and fades out all others.
    void Play(const std::vector<Voice>& voices);
    /// Fades every voice straight out over the device's next update, for a pause that runs no more frames.
    void Hush();
    /// Loopback only: mixes the next frames, left and right interleaved.
    std::vector<float> Render(int frames);

private:
    struct Buffer {
        std::shared_ptr<const Samples> samples;
        unsigned name = 0;
    };

    struct Playing {
        unsigned source = 0;
        /// Its buffer stays while it is heard.
        std::shared_ptr<const Samples> samples;
        /// What it heads for now.
        float gain = 0;
        /// On the device's clock, in nanoseconds: when a voice that fades out takes its next step.
        int64_t nextStep = 0;
    };

    void Start(const Voice& voice);
    /// Turns the voice down towards `gain`, which the device reaches over its next update.
    void TurnDown(Playing& playing, float gain);
    /// Takes the next step down of each fading voice whose last step the device has mixed.
    void StepDown();
    /// Nanoseconds of sound that the device has mixed.
    int64_t Clock() const;
    unsigned BufferOf(const std::shared_ptr<const Samples>& samples);

    ALCdevice* device_;
    ALCcontext* context_;
    bool loopback_;
    std::map<uint64_t, Playing> sources_;
    /// Voices no longer wanted, on their way to silence.
    std::vector<Playing> fading_;
    std::vector<Buffer> buffers_;
};

}  // namespace nextstop
