#pragma once

#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/graphics/Text.h"
#include "platform/scene/Event.h"
#include "services/rewards/SDKComponent.h"

namespace nextstop {

/// Tells the player that there is no video to watch.
void ShowNoAdTip(Object& asker);

/// The base of the buttons that have one look while a rewarded video is available, and another while none is.
class TwoLookWatchButton : public SDKComponent {
public:
    static void Describe(Description<TwoLookWatchButton>& d);

    bool adStateFlag = false;
    bool preAdStateFalg = true;

    void SetAdState();
    void CheckAdState(bool ignorePreState);

    void OnCreate() override { SetAdState(); }
    void OnFrame() override { CheckAdState(false); }

private:
    virtual void ShowLook(bool available) = 0;
};

/// Starts the video itself, and raises events that a scene binds.
class WatchAdButtonWithTwoStates : public TwoLookWatchButton {
public:
    using WatchAdButton = Event<>;

    static void Describe(Description<WatchAdButtonWithTwoStates>& d);

    Ref<Object> availableObject, noAvailableObject;
    WatchAdButton onNoAvailable, OnReward;

    void CheckVidwoAdPreloadState() { CheckAdState(false); }
    static void ToggleActive(Object* target, bool flag) { SetActive(target, flag); }
    void OnClickWatchVideo();
    void OnRewardAdCompleted() override;

private:
    void ShowLook(bool available) override;
};

/// Only calls its owner's hooks: it is `availableActionButton` that must ask the facade for the video.
class HookedWatchButton : public TwoLookWatchButton {
public:
    static void Describe(Description<HookedWatchButton>& d);

    Ref<Text> adStateAvailableText, adStateNoAvailableText;
    Ref<Image> adStateImage;
    std::shared_ptr<Texture> availableSprite, noAvailableSprite;
    bool showNoVailableAdDialog = true;
    std::function<void()> availableAction, noAvailableAction, finishWatchAdAction;
    std::function<void(HookedWatchButton&)> availableActionButton, noAvailableActionButton, finishWatchAdActionButton;

    void OnClickWatchVideo();
    void OnClickNoAvailableVideo();
    void OnRewardAdCompleted() override;

protected:
    void ShowLook(bool available) override;
};

class RewardWatchAdButtonItem : public HookedWatchButton {
public:
    static void Describe(Description<RewardWatchAdButtonItem>& d) { d.Base<HookedWatchButton>(); }
};

/// Its image can also take the size of each sprite.
class RewardWatchAdButton : public HookedWatchButton {
public:
    static void Describe(Description<RewardWatchAdButton>& d);

    bool setNativeSize = true;

private:
    void ShowLook(bool available) override;
};

/// For the button that stands in for a watch button while there is no video.
class NoAdAvailable : public Component {
public:
    static void Describe(Description<NoAdAvailable>& d) { d.Method("OnClick", &NoAdAvailable::OnClick); }

    void OnClick() { ShowNoAdTip(object()); }
};

}  // namespace nextstop
