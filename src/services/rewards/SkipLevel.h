#pragma once

#include "services/rewards/WatchAdButtons.h"

namespace nextstop {

/// Skips the level for a video, by one hooked button. It hides its own object when there is nothing to skip to.
class WatchADsToSkipLevel : public Component {
public:
    static void Describe(Description<WatchADsToSkipLevel>& d);

    Ref<RewardWatchAdButton> watchADToSkipLevel;

    void FreshState();
    void OnClickWatchVideo(SDKComponent& target);
    void SuccessSkipLevel();

    void OnFirstFrame() override;

private:
    bool skipped_ = false;
};

/// The same, by the two-state buttons under its object that have "skip" in their names.
class WatchAdToSkipLevelControl : public Component {
public:
    static void Describe(Description<WatchAdToSkipLevelControl>& d);

    std::vector<Ref<WatchAdButtonWithTwoStates>> skipButtons;

    void GetSkipButtons();
    bool CanShowSkipButton() const;
    void OnAdNoAvailable() { ShowNoAdTip(object()); }
    void OnSkilLevel();

    void OnFirstFrame() override;

private:
    bool skipped_ = false;
};

}  // namespace nextstop
