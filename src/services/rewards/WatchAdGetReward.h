#pragma once

#include "platform/canvas/controls/Button.h"
#include "platform/canvas/graphics/Text.h"
#include "services/rewards/SDKComponent.h"

namespace nextstop {

/// What the two free-reward buttons share: a watch button, its stand-in, and the payout that the scene binds.
class FreeRewardButton : public SDKComponent {
public:
    using WatchAdEvent = Event<>;

    static void Describe(Description<FreeRewardButton>& d);

    std::string keyWord;
    Ref<Button> watchAdButton, noAdButton;
    bool nowAdState = false;
    /// Seconds for which a further completion of the same video is taken for an echo of the last.
    float keepTime = 0;
    WatchAdEvent OnReward;

    virtual void FreshButtonState();
    void OnWatchVideo();

protected:
    /// False for an echo.
    bool AcceptCompletion();
    void FollowAvailability();
};

/// Pays for every video.
class WatchADsGetRewardNoWait : public FreeRewardButton {
public:
    static void Describe(Description<WatchADsGetRewardNoWait>& d);

    bool isAnimate = true;

    void OnRewardAdCompleted() override;
    void OnFirstFrame() override;
    void OnFrame() override;
};

/// Pays for `watchTimes` videos and then makes the player wait. The count and the wait are saved under `keyWord`.
class WatchAdGetReward : public FreeRewardButton {
public:
    static void Describe(Description<WatchAdGetReward>& d);

    Ref<Button> waitAdButton;
    /// Shows the wait that is left.
    Ref<Text> text;
    int watchTimes = 3;
    float waitTime = 600;  ///< seconds
    bool wait = false;
    /// When the wait ends: the day of the year times 86400, plus the seconds since midnight.
    double lastTime = 0;
    bool autoAddWatchAdButtonEffect = true;

    void FreshButtonState() override;
    static void ToggleButton(Button* button, bool flag) { SetActive(button, flag); }
    void OnRewardAdCompleted() override;

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void CountDown();
};

/// Makes a button breathe, and swell under the finger.
class WatchAdGetRewardButtonEffect : public Component, public PointerHandler {
public:
    static void Describe(Description<WatchAdGetRewardButtonEffect>& d);

    bool clickEffect = true;
    bool IsAnimate = true;
    /// How much it grows with a breath, and with a press.
    float animteValue = 0.1f, clickvalue = 0.1f;
    float nowValue = 1, nowDir = 1, clickDir = 0;

    void OnFrame() override;
    void OnPointerDown(const Pointer&) override { clickDir = clickEffect ? 1 : clickDir; }
    void OnPointerUp(const Pointer&) override { clickDir = clickEffect ? 0 : clickDir; }
};

}  // namespace nextstop
