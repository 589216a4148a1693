/*
 * Gives the daily cells their claim behaviour. A claim takes two calls: the first plays the show
 * and calls back when it is over, and InvokeRewardEvent then pays by raising the bound events. The
 * base cell has no show and calls back at once, while the coin cell puts an animation before the
 * callback and a sound after the payout.
 */
#include "shell/daily/DayCells.h"

#include "core/sound/SoundSetting.h"
#include "platform/tween/Tweens.h"

namespace nextstop {

AudioSource& AddPayoutSound(Object& cell, std::shared_ptr<AudioClip> clip) {
    // Adds another source at each call, so a caller should keep the one it gets.
    auto& source = cell.Add<AudioSource>();
    source.clip = std::move(clip);
    SoundSetting::AdditionSoundAudio(source, false);
    return source;
}

void OneDayItem::Describe(Description<OneDayItem>& d) {
    d.Field("todayReward", &OneDayItem::todayReward).Field("watchADsReward", &OneDayItem::watchADsReward);
    // Claims started by name carry no callback: they play the show, and no payout follows from
    // them.
    d.Method("Int", &OneDayItem::Int)
        .Method("GetNomalReward", [](OneDayItem& self) { self.GetNomalReward(nullptr); })
        .Method("GetADsReward", [](OneDayItem& self) { self.GetADsReward(nullptr); })
        .Method("SetWatchAds", &OneDayItem::SetWatchAds)
        .Method("SetToHasGet", &OneDayItem::SetToHasGet)
        .Method("SetTodayChoosed", &OneDayItem::SetTodayChoosed)
        .Method("InvokeRewardEvent", &OneDayItem::InvokeRewardEvent);
}

void OneDayItem::GetNomalReward(Action callBack) {
    // Runs before this method returns, so the caller must have its own state ready first.
    if (callBack) callBack();
}

void OneDayItem::GetADsReward(Action callBack) {
    if (callBack) callBack();
}

void OneDayItem::InvokeRewardEvent(bool nomalReward, bool watchAdsReward) {
    if (nomalReward) todayReward.Raise();
    if (watchAdsReward) watchADsReward.Raise();
}

void CoinItem::Describe(Description<CoinItem>& d) {
    d.Base<OneDayItem>()
        .Field("nomalRewardShow", &CoinItem::nomalRewardShow)
        .Field("ADRewardShow", &CoinItem::ADRewardShow)
        .Field("hasGotRewardShow", &CoinItem::hasGotRewardShow)
        .Field("todayShow", &CoinItem::todayShow)
        .Field("sound", &CoinItem::sound)
        .Field("dayText", &CoinItem::dayText)
        .Field("nomalRewardAnim", &CoinItem::nomalRewardAnim)
        .Field("ADsRewardAnim", &CoinItem::ADsRewardAnim)
        .State("getRewardsAudio", &CoinItem::getRewardsAudio);
}

void CoinItem::Int() {
    SetActive(hasGotRewardShow, false);
    // Int can be called by name as well as from OnCreate; the check keeps the cell to one source.
    if (!getRewardsAudio) getRewardsAudio = AddPayoutSound(object(), sound);
}

void CoinItem::GetNomalReward(Action callBack) {
    // Must come first: it changes the label to "Today", and Animate takes the tween's name from
    // the label.
    SetTodayChoosed();
    Animate(*nomalRewardAnim, std::move(callBack));
}

void CoinItem::Animate(UITween& animation, Action callBack) {
    animation.tweenName = dayText->text;
    animation.Show();
    // The callback, and with it the payout, waits for the length of the show: a showTime of 0.5
    // delays it by half a second.
    if (callBack) Tweens::DelayedCall(*this, animation.showTime, std::move(callBack));
}

void CoinItem::SetToHasGet() {
    SetActive(ADRewardShow, false);
    SetActive(hasGotRewardShow, true);
}

void CoinItem::SetTodayChoosed() {
    if (dayText) dayText->text = "Today";
    SetActive(todayShow, true);
}

void CoinItem::InvokeRewardEvent(bool nomalReward, bool watchAdsReward) {
    OneDayItem::InvokeRewardEvent(nomalReward, watchAdsReward);
    // Needs the source that Int makes.
    getRewardsAudio->Play();
}

}  // namespace nextstop
