/*
 * Drives playback from one clock, `time_`, which `OnFrame` advances and from which both the
 * picture index and the sound position derive. `state_` holds what was asked for and `prepared_`
 * whether the decoder is ready, so a `Play` or `Pause` made while the file is still opening takes
 * effect later. `OnFrame` polls the decoder until it is ready, then takes pictures from it.
 * Changes of state or position go through `CueSound` to keep the speaker in step.
 */
#include "platform/video/VideoPlayer.h"

#include "platform/app/Application.h"
#include "platform/render/gl/Texture.h"
#include "platform/video/VideoDecoder.h"

namespace nextstop {

void VideoPlayer::Describe(Description<VideoPlayer>& d) {
    d.Field("url", &VideoPlayer::Url, &VideoPlayer::SetUrl)
        .Field("playOnEnable", &VideoPlayer::playOnEnable)
        .Field("isLooping", &VideoPlayer::isLooping)
        .Field("playbackSpeed", &VideoPlayer::playbackSpeed)
        .Field("audioOutputMode", &VideoPlayer::audioOutputMode)
        .Field("targetAudioSource", &VideoPlayer::targetAudioSource)
        .Field("onClipEnd", &VideoPlayer::onClipEnd)
        .State("frame", &VideoPlayer::Frame, &VideoPlayer::SetFrame)
        .ReadOnly("frameCount", &VideoPlayer::FrameCount)
        .ReadOnly("frameRate", &VideoPlayer::FrameRate)
        .ReadOnly("isPrepared", &VideoPlayer::IsPrepared)
        .ReadOnly("isPlaying", &VideoPlayer::IsPlaying)
        .ReadOnly("isPaused", &VideoPlayer::IsPaused)
        .Method("Prepare", &VideoPlayer::Prepare)
        .Method("Play", &VideoPlayer::Play)
        .Method("Pause", &VideoPlayer::Pause)
        .Method("Stop", &VideoPlayer::Stop);
}

void VideoPlayer::SetUrl(std::string url) {
    if (url == url_) return;
    // Stops even a playing clip; the new file is opened by the next `Prepare`, `Play` or `Pause`.
    Stop();
    url_ = std::move(url);
}

void VideoPlayer::Prepare() {
    constexpr std::string_view kScheme = "file://";
    if (decoder_ || !IsRunning() || !url_.starts_with(kScheme)) return;
    decoder_ =
        std::make_shared<VideoDecoder>(url_.substr(kScheme.size()), Application::Current().GetOptions().headless);
}

void VideoPlayer::Play() {
    Prepare();
    if (!decoder_ || state_ == Wish::Play) return;
    // A clip that ran out keeps its end time, and without this reset the next frame would end it
    // again.
    if (prepared_ && time_ * FrameRate() >= FrameCount()) time_ = 0;
    state_ = Wish::Play;
    CueSound();
}

void VideoPlayer::Pause() {
    Prepare();
    if (decoder_) state_ = Wish::Pause;
    CueSound();
}

void VideoPlayer::Stop() {
    state_ = Wish::Stop;
    // Must come before the decoder and `prepared_` are cleared, since `CueSound` leaves the
    // speaker alone once the player is unprepared.
    CueSound();
    decoder_ = nullptr;
    texture_ = nullptr;
    prepared_ = false;
    time_ = 0;
}

int VideoPlayer::FrameCount() const {
    return prepared_ ? decoder_->Info().frameCount : 0;
}

double VideoPlayer::FrameRate() const {
    return prepared_ ? decoder_->Info().frameRate : 0;
}

int VideoPlayer::Frame() const {
    // At the very end, 10 s of a 300-frame clip at 30 a second, this gives 299 rather than 300.
    return prepared_ ? static_cast<int>(std::min(time_ * FrameRate(), FrameCount() - 1.0)) : 0;
}

void VideoPlayer::SetFrame(int frame) {
    if (!prepared_) return;
    // Aims at the middle of the frame so that rounding cannot slip to the one before: frame 30 at
    // 30 a second becomes 30.5 / 30 s, which `Frame` reads back as 30.
    time_ = (Clamp(frame, 0, FrameCount() - 1) + 0.5) / FrameRate();
    CueSound();
}

void VideoPlayer::OnEnable() {
    if (playOnEnable) Play();
}

void VideoPlayer::OnFrame() {
    if (IsPlaying()) {
        // A negative speed holds the picture still.
        time_ += Clock::RealDelta() * std::max(0.0f, playbackSpeed);
        if (AudioSource* speaker = Speaker()) speaker->pitch = playbackSpeed;
        if (time_ * FrameRate() >= FrameCount()) ReachEnd();
    }
    if (decoder_ && !prepared_) FinishPreparing();
    if (prepared_) ShowPicture();
}

void VideoPlayer::FinishPreparing() {
    const VideoDecoder::Status status = decoder_->GetStatus();
    // `Stop` drops the decoder, so what follows relies on the copied status.
    if (status == VideoDecoder::Status::Failed) Stop();
    prepared_ = status == VideoDecoder::Status::Ready;
    CueSound();
}

void VideoPlayer::ShowPicture() {
    std::optional<Bitmap> picture = decoder_->Take(Frame());
    if (!picture) return;
    if (texture_) {
        // Edited in place, so holders of the shared texture see the new picture.
        texture_->Edit() = std::move(*picture);
    } else {
        texture_ = std::make_shared<Texture>(std::move(*picture), TextureSettings{.mipmaps = false});
    }
}

void VideoPlayer::ReachEnd() {
    if (isLooping) {
        // The smaller index makes the decoder start the file again.
        time_ = 0;
    } else {
        state_ = Wish::Stop;
    }
    CueSound();
    // Raised last, so that a handler calling `Play` or `Stop` has the final word.
    onClipEnd.Raise();
}

AudioSource* VideoPlayer::Speaker() {
    // The player's own source is added on first need and then reused.
    if (audioOutputMode == VideoAudioOutputMode::Direct && !ownSource_) ownSource_ = object().Add<AudioSource>();
    if (audioOutputMode == VideoAudioOutputMode::None) return nullptr;
    return audioOutputMode == VideoAudioOutputMode::Direct ? ownSource_ : targetAudioSource;
}

void VideoPlayer::CueSound() {
    AudioSource* speaker = prepared_ && decoder_->Info().sound ? Speaker() : nullptr;
    if (!speaker) return;
    speaker->Stop();
    if (!IsPlaying()) return;
    speaker->clip = std::make_shared<AudioClip>(decoder_->Info().sound);
    speaker->Play();
    speaker->Seek(static_cast<float>(time_));
}

}  // namespace nextstop
