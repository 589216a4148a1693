#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/canvas/graphics/Text.h"
#include "platform/scene/Event.h"
#include "ui/tween/UITween.h"

namespace nextstop {

/// One day of the daily panel. The template binds its two events to the payouts.
class OneDayItem : public Component {
public:
    using Action = std::function<void()>;

    static void Describe(Description<OneDayItem>& d);

    Event<> todayReward, watchADsReward;

    virtual void Int() {}
    /// These two play the claim, and then call back.
    virtual void GetNomalReward(Action callBack);
    virtual void GetADsReward(Action callBack);
    virtual void SetWatchAds() {}
    virtual void SetToHasGet() {}
    virtual void SetTodayChoosed() {}
    virtual void InvokeRewardEvent(bool nomalReward, bool watchAdsReward);
};

/// A day with a label, a sound and claim animations.
class CoinItem : public OneDayItem {
public:
    static void Describe(Description<CoinItem>& d);

    Ref<Object> nomalRewardShow;
    /// Shown while only the video reward is left, once the day is taken, and on today's cell.
    Ref<Object> ADRewardShow, hasGotRewardShow, todayShow;
    std::shared_ptr<AudioClip> sound;
    Ref<AudioSource> getRewardsAudio;
    Ref<Text> dayText;
    Ref<UITween> nomalRewardAnim, ADsRewardAnim;

    void Int() override;
    void GetNomalReward(Action callBack) override;
    void GetADsReward(Action callBack) override { Animate(*ADsRewardAnim, std::move(callBack)); }
    void SetWatchAds() override { SetActive(ADRewardShow, true); }
    void SetToHasGet() override;
    void SetTodayChoosed() override;
    void InvokeRewardEvent(bool nomalReward, bool watchAdsReward) override;

    void OnCreate() override { Int(); }

private:
    void Animate(UITween& animation, Action callBack);
};

/// A source for a cell's payout sound, which follows the sound switch.
AudioSource& AddPayoutSound(Object& cell, std::shared_ptr<AudioClip> clip);

}  // namespace nextstop
