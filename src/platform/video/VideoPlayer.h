#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/scene/Event.h"

namespace nextstop {

class Texture;
class VideoDecoder;

/// None is silent; AudioSource plays through `targetAudioSource`; Direct plays through a source of the player's own.
enum class VideoAudioOutputMode { None, AudioSource, Direct };
BOOST_DESCRIBE_ENUM(VideoAudioOutputMode, None, AudioSource, Direct)

/// Plays a local video file into a texture, on real time. A file that cannot be played never gets prepared.
class VideoPlayer : public Component {
public:
    static void Describe(Description<VideoPlayer>& d);

    bool playOnEnable = true;
    bool isLooping = false;
    float playbackSpeed = 1;
    VideoAudioOutputMode audioOutputMode = VideoAudioOutputMode::AudioSource;
    Ref<AudioSource> targetAudioSource;
    /// Raised at the end of the clip, also when it loops.
    Event<> onClipEnd;

    /// "file://" and a path. Changing it stops the player.
    const std::string& Url() const { return url_; }
    void SetUrl(std::string url);

    /// Opens the file in the background. Play() does so too, and begins once that is done.
    void Prepare();
    void Play();
    void Pause();
    /// Also lets go of the file and the texture.
    void Stop();

    bool IsPrepared() const { return prepared_; }
    bool IsPlaying() const { return prepared_ && state_ == Wish::Play; }
    bool IsPaused() const { return prepared_ && state_ == Wish::Pause; }

    // All 0 until prepared.
    int FrameCount() const;
    double FrameRate() const;
    int Frame() const;
    void SetFrame(int frame);

    /// Null until the first picture has been decoded.
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { Stop(); }

private:
    enum class Wish { Stop, Play, Pause };

    void FinishPreparing();
    void ShowPicture();
    void ReachEnd();
    AudioSource* Speaker();
    /// Makes the sound play from where the picture is, or stop with it.
    void CueSound();

    std::string url_;
    std::shared_ptr<VideoDecoder> decoder_;
    std::shared_ptr<Texture> texture_;
    Ref<AudioSource> ownSource_;
    Wish state_ = Wish::Stop;
    bool prepared_ = false;
    double time_ = 0;  ///< seconds into the clip
};

}  // namespace nextstop
