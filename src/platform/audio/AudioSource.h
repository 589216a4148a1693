#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace nextstop {

/// Plays a clip, and any number of one-shots over it. It runs on the application's real time, with or without a sound
/// device, and stops when it is disabled.
class AudioSource : public Component {
public:
    static void Describe(Description<AudioSource>& d);

    /// Taken up by the next Play().
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    /// The speed of play; at 0 nothing is heard.
    float pitch = 1;
    bool loop = false;
    /// A muted source plays on unheard.
    bool mute = false;
    bool playOnEnable = false;
    /// 0 is heard the same everywhere, 1 from where its object stands.
    float spatialBlend = 0;
    /// Full volume within the first, and silence beyond the second; in metres.
    float minDistance = 1;
    float maxDistance = 150;

    /// From the start of the clip.
    void Play();
    void PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale = 1);
    // These three take in the one-shots. Resume() does not start a source that has stopped.
    void Stop() { playbacks_.clear(); }
    void Pause() { paused_ = true; }
    void Resume() { paused_ = false; }

    /// False while paused.
    bool IsPlaying() const { return !paused_ && !playbacks_.empty(); }
    /// The place in the clip, in seconds.
    float Time() const;
    void Seek(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioOutput;

    struct Playback {
        std::shared_ptr<AudioClip> clip;
        bool oneShot = false;
        float volume = 1;
        float time = 0;
        /// 0 until it has been handed to the output.
        uint64_t voice = 0;
    };

    void Start(Playback playback);
    void Advance(float seconds);

    std::vector<Playback> playbacks_;
    bool paused_ = false;
};

/// Where 3D sounds are heard from: put one on the camera. With none, every source is heard as if it were near.
class AudioListener : public Component {
public:
    static void Describe(Description<AudioListener>&) {}

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace nextstop
