/*
 * Drives a video player from a file path: a new path blanks the picture, sets the player's address
 * and starts it, and an empty path stops it. FreshState, run on each frame, chooses between the
 * video's texture and a placeholder, switches the surroundings and copies the game's sound volume.
 * Muting is a separate flag on the player's audio source, so it does not disturb the volume.
 */
#include "promotion/video/PromotVideoPlayer.h"

#include "platform/audio/Audio.h"
#include "promotion/PromotDebug.h"
#include "promotion/views/PromotDetailFillItem.h"

namespace nextstop::Ostrana {
namespace {

// Muting goes through an audio source, which Direct output does not use, so that mode is logged
// and gives null. The source may also be null without a log entry when none is assigned; callers
// have to test the result.
AudioSource* SpeakerOf(VideoPlayer* videoCtrl) {
    if (!videoCtrl) {
        PromotDebug::LogError(" -> Null videoCtrl gameobject ");
        return nullptr;
    }
    if (videoCtrl->audioOutputMode == VideoAudioOutputMode::Direct) {
        PromotDebug::LogError("{} -> Error videoCtrl.audioOutputMode of {}", videoCtrl->object().name,
                              EnumName(videoCtrl->audioOutputMode));
        return nullptr;
    }
    return videoCtrl->targetAudioSource;
}

}  // namespace

void PromotVideoPlayerStates::Describe(Description<PromotVideoPlayerStates>& d) {
    using Self = PromotVideoPlayerStates;
    d.Field("availableBehaviours", &Self::availableBehaviours)
        .Field("unAvailableBehaviours", &Self::unAvailableBehaviours)
        .Field("availableItems", &Self::availableItems)
        .Field("unAvailableItems", &Self::unAvailableItems)
        .Method("SetTargetState", &Self::SetTargetState);
}

// The two groups get opposite values in the same call, so one look replaces the other. Components
// are enabled or disabled, while whole objects are activated or deactivated.
void PromotVideoPlayerStates::SetTargetState(bool availableState) {
    PromotDetailFillItem::SetEnable(availableBehaviours, availableState);
    PromotDetailFillItem::SetEnable(unAvailableBehaviours, !availableState);
    SetActive(availableItems, availableState);
    SetActive(unAvailableItems, !availableState);
}

void PromotVideoPlayer::Describe(Description<PromotVideoPlayer>& d) {
    using Self = PromotVideoPlayer;
    d.Field("_mute", &Self::_mute)
        .Field("videoFilePath", &Self::videoFilePath)
        .Field("loadFaceAnimation", &Self::loadFaceAnimation)
        .Field("videoRawImage", &Self::videoRawImage)
        .Field("videoCtrl", &Self::videoCtrl)
        .Field("playerState", &Self::playerState)
        .Field("empty_VideoTexture", &Self::empty_VideoTexture)
        .State("preVideoFilePath", &Self::preVideoFilePath)
        .State("mute", &Self::_mute, &Self::SetMuted)
        .ReadOnly("isPlaying", &Self::isPlaying);
    d.Method("SetVideoFilePath", &Self::SetVideoFilePath)
        .Method("PlayVideo", &Self::PlayVideo)
        .Method("FreshState", &Self::FreshState)
        .Method("SetTexture", &Self::SetTexture)
        .Method("SetTargetState", &Self::SetTargetState)
        .Method("FreshMuteState", &Self::FreshMuteState)
        .Method("SetMute", &Self::SetMute)
        .Method("GetMute", &Self::GetMute);
}

void PromotVideoPlayer::SetMute(VideoPlayer* videoCtrl, bool flag) {
    if (AudioSource* speaker = SpeakerOf(videoCtrl)) speaker->mute = flag;
}

// Without a usable audio source the answer is false, the same as for one that is not muted.
bool PromotVideoPlayer::GetMute(VideoPlayer* videoCtrl) {
    const AudioSource* speaker = SpeakerOf(videoCtrl);
    return speaker && speaker->mute;
}

void PromotVideoPlayer::SetVideoFilePath(std::string path) {
    videoFilePath = std::move(path);
    PlayVideo();
}

void PromotVideoPlayer::PlayVideo() {
    // Comes before the early return, so that setting the same path again still refreshes the
    // picture, the look and the volume.
    FreshState();
    // The exchange stores the new path and yields the old one for the comparison. The same
    // non-empty path twice in a row returns here the second time and does not restart the video;
    // an empty path goes on each time, so the player is stopped again.
    if (std::exchange(preVideoFilePath, videoFilePath) == videoFilePath && !videoFilePath.empty()) return;
    // Takes the previous video's last frame off the screen until the new one has a picture.
    SetTexture(empty_VideoTexture);
    if (!videoCtrl) {
        // Clearing the path without a player is no error, as there is nothing to stop.
        if (!videoFilePath.empty()) PromotDebug::LogError(" -> Null videoCtrl gameobject ");
        return;
    }
    // An empty address too, or the player would take up the old file when it is next enabled.
    videoCtrl->SetUrl(videoFilePath.empty() ? "" : "file://" + videoFilePath);
    if (videoFilePath.empty()) return videoCtrl->Stop();
    if (loadFaceAnimation) loadFaceAnimation->StartTween();
    videoCtrl->Play();
}

void PromotVideoPlayer::FreshState() {
    // Made on the first need and kept, so the call on each frame does not create another texture.
    if (!empty_VideoTexture) empty_VideoTexture = std::make_shared<Texture>(Bitmap::Filled(Pixels(1), {0, 0, 0, 1}));
    // The order matters: isPlaying() is false for a null videoCtrl, so GetTexture() is reached
    // only with a player, here and on the next line.
    const bool hasPicture = !videoFilePath.empty() && isPlaying() && videoCtrl->GetTexture();
    SetTexture(hasPicture ? videoCtrl->GetTexture() : empty_VideoTexture);
    // Follows the path and not the picture, so the look for an available video is already on while
    // the placeholder still covers the loading.
    SetTargetState(!videoFilePath.empty());
    // A player who has switched the game's sound off does not want an advertisement's either.
    if (videoCtrl && videoCtrl->targetAudioSource) videoCtrl->targetAudioSource->volume = Audio::SoundVolume();
}

void PromotVideoPlayer::SetTexture(std::shared_ptr<Texture> m_VideoTexture) {
    if (videoRawImage) videoRawImage->texture = std::move(m_VideoTexture);
}

void PromotVideoPlayer::SetTargetState(bool availableState) {
    for (PromotVideoPlayerStates* look : playerState) {
        if (look) look->SetTargetState(availableState);
    }
}

void PromotVideoPlayer::SetMuted(bool mute) {
    // Stored as well as applied, so that OnCreate can apply a value set before it.
    _mute = mute;
    FreshMuteState();
}

void PromotVideoPlayer::FreshMuteState() {
    SetMute(videoCtrl, _mute);
}

void PromotVideoPlayer::OnCreate() {
    // The mute flag is applied even when the component is disabled; the steps after the test below
    // are only for an enabled one.
    FreshMuteState();
    if (!IsEnabled()) return;
    if (videoCtrl) videoCtrl->playOnEnable = true;
    FreshState();
}

}  // namespace nextstop::Ostrana
