#pragma once

#include "platform/canvas/graphics/Image.h"
#include "platform/video/VideoPlayer.h"
#include "ui/motion/StartAnimations.h"

namespace nextstop::Ostrana {

/// Two looks of a video's surroundings: with a video to play, and without.
class PromotVideoPlayerStates : public Component {
public:
    static void Describe(Description<PromotVideoPlayerStates>& d);

    std::vector<Ref<Component>> availableBehaviours, unAvailableBehaviours;
    std::vector<Ref<Object>> availableItems, unAvailableItems;

    void SetTargetState(bool availableState);
};

/// Plays a game's cached video on a raw image. A detail item's video slot hands it the path.
class PromotVideoPlayer : public Component {
public:
    static void Describe(Description<PromotVideoPlayer>& d);
    static void SetMute(VideoPlayer* videoCtrl, bool flag);
    static bool GetMute(VideoPlayer* videoCtrl);

    bool _mute = false;
    std::string videoFilePath;
    std::string preVideoFilePath;
    /// Started whenever another file begins to load.
    Ref<ColorAniamtion> loadFaceAnimation;
    Ref<RawImage> videoRawImage;
    Ref<VideoPlayer> videoCtrl;
    std::vector<Ref<PromotVideoPlayerStates>> playerState;
    /// Shown while there is no picture; black when not set.
    std::shared_ptr<Texture> empty_VideoTexture;

    void SetVideoFilePath(std::string path);
    void PlayVideo();
    void FreshState();
    void SetTexture(std::shared_ptr<Texture> m_VideoTexture);
    void SetTargetState(bool availableState);
    void SetMuted(bool mute);
    void FreshMuteState();
    bool isPlaying() const { return videoCtrl && videoCtrl->IsPlaying(); }

    void OnCreate() override;
    void OnFrame() override { FreshState(); }
};

}  // namespace nextstop::Ostrana
