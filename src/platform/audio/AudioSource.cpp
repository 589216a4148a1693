/*
 * Keeps a list of playbacks: at most one main playback, started by Play(), and any number of
 * one-shots beside it. AudioOutput calls Advance() once a frame, which moves their times and drops
 * those that have ended, and then turns the rest into voices. Being enabled puts a source or
 * listener on AudioOutput's lists, and being disabled takes it off.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioOutput.h"

namespace nextstop {

void AudioSource::Describe(Description<AudioSource>& d) {
    d.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .State("time", &AudioSource::Time, &AudioSource::Seek)
        .ReadOnly("isPlaying", &AudioSource::IsPlaying)
        .Method("Play", &AudioSource::Play)
        .Method("PlayOneShot", [](AudioSource& self, std::shared_ptr<AudioClip> shot) { self.PlayOneShot(shot); })
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("Resume", &AudioSource::Resume);
}

void AudioSource::Play() {
    // One-shots play on; only the main playback starts over.
    std::erase_if(playbacks_, [](const Playback& playback) { return !playback.oneShot; });
    Start({clip});
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale) {
    Start({std::move(shot), true, volumeScale});
}

void AudioSource::Start(Playback playback) {
    // The length must be above 0, as Advance() takes a loop's time modulo it.
    if (!IsRunning() || !playback.clip || playback.clip->Length() <= 0) return;
    playbacks_.push_back(std::move(playback));
    // The pause belongs to the whole source, so a new one-shot also sets a paused main playback
    // going again.
    paused_ = false;
}

float AudioSource::Time() const {
    const auto main = std::ranges::find(playbacks_, false, &Playback::oneShot);
    return main == playbacks_.end() ? 0 : main->time;
}

void AudioSource::Seek(float seconds) {
    const auto main = std::ranges::find(playbacks_, false, &Playback::oneShot);
    // Replaced as a whole, so its voice number is lost and AudioOutput gives it a new one. Seeking
    // to the very end finishes a sound but takes a loop back to 0.
    if (main != playbacks_.end()) *main = {.clip = main->clip, .time = Clamp(seconds, 0, main->clip->Length())};
}

void AudioSource::Advance(float seconds) {
    if (paused_) return;
    for (Playback& playback : playbacks_) {
        // A playback gets its voice only after this call, so a new one is first heard from its
        // beginning. At a pitch of 0 or less the time stands still.
        if (playback.voice != 0 && pitch > 0) playback.time += seconds * pitch;
        // In a loop of 3 s, a time of 3.2 becomes 0.2. It stays below the length, so the erasure
        // below never takes a loop.
        if (loop && !playback.oneShot) playback.time = std::fmod(playback.time, playback.clip->Length());
    }
    std::erase_if(playbacks_, [](const Playback& playback) { return playback.time >= playback.clip->Length(); });
}

void AudioSource::OnEnable() {
    State<AudioOutput>().sources.emplace_back(this);
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    std::erase(State<AudioOutput>().sources, this);
    Stop();
}

void AudioListener::OnEnable() {
    // The newest goes to the back, where AudioOutput looks; when it is disabled, the one before it
    // hears again.
    State<AudioOutput>().listeners.emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase(State<AudioOutput>().listeners, this);
}

}  // namespace nextstop
