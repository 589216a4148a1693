/*
 * In the Sound phase of each frame, moves the registered sources on and gives the mixer one list
 * of voices for what is to be heard. Sources and listeners enter and leave the lists as they are
 * enabled and disabled. Without a mixer the sources still advance, so sounds end on time in a
 * silent run.
 */
#include "platform/audio/AudioOutput.h"

#include "platform/app/Application.h"
#include "platform/audio/Mixer.h"
#include "platform/store/Settings.h"

namespace nextstop {
namespace {

static_assert(AudioOutput::kListenRate == Mixer::kLoopbackRate);

constexpr float kLowestPitch = 0.01f;
/// Even a sound straight to one side reaches the other ear.
constexpr float kWidestPan = 0.6f;

/// Gentler than nature's 1/distance: the chase camera is a bus-length from the engine, and should still hear it well.
float DistanceGain(const AudioSource& source, float distance) {
    if (distance <= source.minDistance) return 1;
    const float nearness = 1 - InverseLerp(source.minDistance, source.maxDistance, distance);
    // With distances of 10 and 110 and a source 60 away, the root is 0.41 and the nearness 0.5,
    // which gives about 0.2. At maxDistance nothing is left.
    return std::sqrt(std::max(0.0f, source.minDistance) / distance) * nearness;
}

}  // namespace

AudioOutput::AudioOutput() {
    const bool headless = Application::Current().GetOptions().headless;
    const std::string output = Settings::Text("audio.output", headless ? "none" : "speakers");
    loopback_ = output == "loopback";
    if (loopback_ || output == "speakers") {
        mixer_ = Mixer::Open(loopback_ ? Mixer::Output::Loopback : Mixer::Output::Speakers);
        if (!mixer_) Log::Warning("There is no sound device; the game runs silent");
    }
}

AudioOutput::~AudioOutput() = default;

std::vector<float> AudioOutput::Listen(float seconds) {
    if (!loopback_ || !mixer_) throw std::logic_error("listening needs audio.output=loopback");
    return mixer_->Render(static_cast<int>(std::lround(seconds * Mixer::kLoopbackRate)));
}

void AudioOutput::Run(Phase phase) {
    if (phase != Phase::Sound) return;
    std::vector<Voice> voices;
    for (AudioSource* source : sources) {
        source->Advance(Clock::RealDelta());
        for (AudioSource::Playback& playback : source->playbacks_) {
            // 0 marks a playback that has not been through here yet. Numbers are not used twice,
            // so each playback is a voice of its own to the mixer.
            if (playback.voice == 0) playback.voice = ++lastVoice_;
        }
        if (mixer_ && source->IsPlaying() && source->pitch > kLowestPitch) AddVoices(*source, voices);
    }
    if (mixer_) mixer_->Play(voices);
}

void AudioOutput::OnPause(bool paused) {
    // The Sound phase does not run while the application is paused, so Run() could not silence the
    // voices.
    if (paused && mixer_) mixer_->Hush();
}

void AudioOutput::AddVoices(const AudioSource& source, std::vector<Voice>& voices) const {
    float gain = source.mute ? 0 : Clamp01(source.volume);
    float pan = 0;
    if (!listeners.empty() && source.spatialBlend > 0) {
        const Transform& ears = listeners.back()->transform();
        // Turned into the listener's own axes, so that x tells how far to the side the sound lies.
        const Vec3 offset = ears.DirectionToLocal(source.transform().Position() - ears.Position());
        // A blend of 0 leaves the gain alone and 1 applies the distance in full; a distance gain
        // of 0.2 at a blend of 0.5 gives 0.6.
        gain *= Lerp(1.0f, DistanceGain(source, glm::length(offset)), source.spatialBlend);
        pan = Normalized(offset).x * kWidestPan * Clamp01(source.spatialBlend);
    }
    for (const AudioSource::Playback& playback : source.playbacks_) {
        // Loopback waits for the decoding, so what Listen() gives does not hang on another
        // thread's speed. Otherwise a playback is left out until its samples are there, while its
        // time runs on.
        const auto samples = playback.clip->GetSamples(loopback_);
        if (!samples) continue;
        voices.push_back({.id = playback.voice,
                          .samples = samples,
                          .time = playback.time,
                          .gain = gain * playback.volume,
                          .pitch = source.pitch,
                          .pan = pan,
                          .loop = source.loop && !playback.oneShot});
    }
}

}  // namespace nextstop
