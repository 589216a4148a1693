#include "platform/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace nextstop {
namespace {

// OpenAL steps a source's gain smoothly across the next update that it mixes, but stops or deletes a source dead,
// which clicks. So a voice that ends is turned down by 20 dB over one update and to silence over the next, and only
// then let go. A loopback device mixes each render as one update, of at most 2048 samples.
constexpr float kFirstStepDown = 0.1f;
/// Updates a second on speakers: a voice is then 20 dB down within a sixtieth of a second.
constexpr ALCint kSpeakerUpdates = 60;
/// How long one step down surely takes on speakers: the update under way when it was asked for, and the next.
constexpr int64_t kSpeakerStepNanoseconds = 2'000'000'000 / kSpeakerUpdates;
/// Samples in one update of the loopback device: as long as a speakers' one.
constexpr int kLoopbackUpdate = Mixer::kLoopbackRate / kSpeakerUpdates;
/// A device whose clock stands still must not gather sources: past this many fading, the oldest go at once. Well over
/// what ends in one frame of a busy level, and well under the sources that the device has.
constexpr size_t kMostFading = 160;

void Adjust(ALuint source, const Voice& voice) {
    alSourcef(source, AL_GAIN, voice.gain);
    alSourcef(source, AL_PITCH, voice.pitch);
    alSourcei(source, AL_LOOPING, voice.loop);
    alSource3f(source, AL_POSITION, voice.pan, 0, -std::sqrt(std::max(0.0f, 1 - voice.pan * voice.pan)));
}

/// With no sound card, the drivers write a page of complaints straight to the error stream; it is closed to them.
ALCdevice* OpenSpeakers() {
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    if (errors >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errors, STDERR_FILENO);
    close(errors);
    close(nowhere);
    return device;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::Open(Output output) {
    const bool loopback = output == Output::Loopback;
    ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenSpeakers();
    if (!device) return nullptr;

    // The limiter keeps a pile-up of loud sounds from clipping.
    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
    if (loopback) {
        attributes.insert(attributes.end(), {ALC_FREQUENCY, kLoopbackRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                             ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    } else {
        attributes.insert(attributes.end(), {ALC_REFRESH, kSpeakerUpdates});
    }
    attributes.push_back(0);
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    alDistanceModel(AL_NONE);
    return std::make_unique<Mixer>(device, context, loopback);
}

Mixer::~Mixer() {
    // At quit too, what plays fades instead of stopping dead: the device mixes on while this waits for it.
    if (!loopback_ && !(sources_.empty() && fading_.empty())) {
        Hush();
        std::this_thread::sleep_for(std::chrono::nanoseconds(kSpeakerStepNanoseconds));
    }
    alcMakeContextCurrent(context_);
    for (const auto& [id, playing] : sources_) alDeleteSources(1, &playing.source);
    for (const Playing& fading : fading_) alDeleteSources(1, &fading.source);
    for (const Buffer& buffer : buffers_) alDeleteBuffers(1, &buffer.name);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void Mixer::Play(const std::vector<Voice>& voices) {
    alcMakeContextCurrent(context_);
    StepDown();
    for (auto playing = sources_.begin(); playing != sources_.end();) {
        if (std::ranges::find(voices, playing->first, &Voice::id) != voices.end()) {
            ++playing;
            continue;
        }
        TurnDown(playing->second, playing->second.gain * kFirstStepDown);
        fading_.push_back(std::move(playing->second));
        playing = sources_.erase(playing);
    }
    while (fading_.size() > kMostFading) {
        alDeleteSources(1, &fading_.front().source);
        fading_.erase(fading_.begin());
    }
    std::erase_if(buffers_, [](const Buffer& buffer) {
        if (buffer.samples.use_count() > 1) return false;
        alDeleteBuffers(1, &buffer.name);
        return true;
    });
    for (const Voice& voice : voices) {
        const auto playing = sources_.find(voice.id);
        if (playing == sources_.end()) {
            Start(voice);
        } else {
            Adjust(playing->second.source, voice);
            playing->second.gain = voice.gain;
        }
    }
}

void Mixer::Hush() {
    alcMakeContextCurrent(context_);
    for (auto& [id, playing] : sources_) fading_.push_back(std::move(playing));
    sources_.clear();
    for (Playing& fading : fading_) TurnDown(fading, 0);
}

std::vector<float> Mixer::Render(int frames) {
    alcMakeContextCurrent(context_);
    std::vector<float> mixed(frames * 2);
    // In updates as a sound card's, so that a fade takes its steps however much is rendered at once.
    for (int done = 0; done < frames; done += kLoopbackUpdate) {
        alcRenderSamplesSOFT(device_, &mixed[done * 2], std::min(kLoopbackUpdate, frames - done));
        StepDown();
    }
    return mixed;
}

void Mixer::StepDown() {
    const int64_t now = Clock();
    std::erase_if(fading_, [&](Playing& fading) {
        if (fading.nextStep > now) return false;
        if (fading.gain > 0) {
            TurnDown(fading, 0);
            return false;
        }
        alDeleteSources(1, &fading.source);
        return true;
    });
}

void Mixer::Start(const Voice& voice) {
    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0) return;  // All in use; the next frame tries again.
    sources_[voice.id] = {.source = source, .samples = voice.samples, .gain = voice.gain};
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(voice.samples)));
    alSourcef(source, AL_SEC_OFFSET, voice.time);
    Adjust(source, voice);
    // Picked up part of the way in, as after a pause, a sound rises over the first update instead of on a step.
    const bool partWay = voice.time > 0;
    if (partWay) alSourcef(source, AL_GAIN, 0);
    alSourcePlay(source);
    if (partWay) alSourcef(source, AL_GAIN, voice.gain);
}

void Mixer::TurnDown(Playing& playing, float gain) {
    alSourcef(playing.source, AL_GAIN, gain);
    playing.gain = gain;
    // A loopback device mixes only when asked to render, and takes the step in its next update.
    playing.nextStep = Clock() + (loopback_ ? 1 : kSpeakerStepNanoseconds);
}

int64_t Mixer::Clock() const {
    ALCint64SOFT clock = 0;
    alcGetInteger64vSOFT(device_, ALC_DEVICE_CLOCK_SOFT, 1, &clock);
    return clock;
}

unsigned Mixer::BufferOf(const std::shared_ptr<const Samples>& samples) {
    const auto known = std::ranges::find(buffers_, samples, &Buffer::samples);
    if (known != buffers_.end()) return known->name;
    Buffer& buffer = buffers_.emplace_back(Buffer{samples});
    alGenBuffers(1, &buffer.name);
    alBufferData(buffer.name, samples->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples->data.data(),
                 static_cast<ALsizei>(samples->data.size() * sizeof(int16_t)), samples->rate);
    return buffer.name;
}

}  // namespace nextstop
