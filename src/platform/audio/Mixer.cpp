#include "platform/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace nextstop {
namespace {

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
    }
    attributes.push_back(0);
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    alDistanceModel(AL_NONE);
    return std::make_unique<Mixer>(device, context);
}

Mixer::~Mixer() {
    Play({});
    for (const Buffer& buffer : buffers_) alDeleteBuffers(1, &buffer.name);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void Mixer::Play(const std::vector<Voice>& voices) {
    alcMakeContextCurrent(context_);
    std::erase_if(sources_, [&](const auto& playing) {
        if (std::ranges::find(voices, playing.first, &Voice::id) != voices.end()) return false;
        alDeleteSources(1, &playing.second);
        return true;
    });
    std::erase_if(buffers_, [](const Buffer& buffer) {
        if (buffer.samples.use_count() > 1) return false;
        alDeleteBuffers(1, &buffer.name);
        return true;
    });
    for (const Voice& voice : voices) {
        const auto playing = sources_.find(voice.id);
        playing == sources_.end() ? Start(voice) : Adjust(playing->second, voice);
    }
}

std::vector<float> Mixer::Render(int frames) {
    std::vector<float> mixed(frames * 2);
    alcRenderSamplesSOFT(device_, mixed.data(), frames);
    return mixed;
}

void Mixer::Start(const Voice& voice) {
    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0) return;  // All in use; the next frame tries again.
    sources_[voice.id] = source;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(voice.samples)));
    alSourcef(source, AL_SEC_OFFSET, voice.time);
    Adjust(source, voice);
    alSourcePlay(source);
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
