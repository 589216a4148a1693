/*
 * Runs the pop-up that sells an item for coins or for a video. `AddInfo` replaces any open pop-up
 * and stores the target with two message names. Buying answers at once, while the video way
 * answers only when the facade reports completion. Either answer goes through `Answer`, which
 * sends the message and closes; the coins are left to the receiver.
 */
#include "services/rewards/WatchAdToUnlockItem.h"

#include "platform/scene/Instantiate.h"
#include "platform/scene/Singleton.h"
#include "services/SDKManager.h"
#include "services/rewards/WatchAdButtons.h"
#include "ui/dialogs/FinalPosition.h"
#include "ui/dialogs/InfoWindowsCtrl.h"

namespace nextstop {

void WatchAdToUnlockItem::Describe(Description<WatchAdToUnlockItem>& d) {
    using Self = WatchAdToUnlockItem;
    d.Base<SDKComponent>()
        .Field("info", &Self::info)
        .Field("itembuyText", &Self::itembuyText)
        .Field("body", &Self::body)
        .Field("buttonimage", &Self::buttonimage)
        .Field("noad", &Self::noad)
        .Field("havead", &Self::havead);
    d.State("messTarget", &Self::messTarget)
        .State("buyFunction", &Self::buyFunction)
        .State("watchadFunction", &Self::watchadFunction)
        .ReadOnly("sington", &sington)
        .ReadOnly("noAdsAvailable", [](Self&) { return std::string(InfoWindowsCtrl::notAdCheckinternet); });
    d.Method("AddInfo", &AddInfo)
        .Method("OnBuy", &Self::OnBuy)
        .Method("OnWatchAd", &Self::OnWatchAd)
        .Method("Close", &Self::Close);
}

Ref<WatchAdToUnlockItem>& WatchAdToUnlockItem::sington() {
    return InstanceSlot<WatchAdToUnlockItem>();
}

void WatchAdToUnlockItem::AddInfo(Object* target, const std::string& info, const std::string& itemtext,
                                  const std::string& buyFunction, const std::string& watchadFunction) {
    Object& window = FinalPosition::GetFWindow();
    // The earlier pop-up closes without sending its target anything.
    if (sington()) sington()->Close();
    auto& popUp = Instantiate("WatchAdToUnlockItem", &window).Require<WatchAdToUnlockItem>();
    sington() = popUp;
    // The prefab must have both texts set, as they are used without a check.
    popUp.info->text = info;
    popUp.itembuyText->text = itemtext;
    popUp.messTarget = target;
    popUp.buyFunction = buyFunction;
    popUp.watchadFunction = watchadFunction;
}

void WatchAdToUnlockItem::OnFrame() {
    if (buttonimage) buttonimage->sprite = Services().IsRewardAdReady() ? havead : noad;
}

void WatchAdToUnlockItem::OnWatchAd() {
    // An empty message name turns the video way off, without even a tip.
    if (watchadFunction.empty()) return;
    Services().IsRewardAdReady() ? Services().WatchRewardAd(this) : ShowNoAdTip(object());
}

void WatchAdToUnlockItem::Answer(const std::string& message) {
    // Taking the target out first means that a second answer, such as a double tap on buy, sends
    // nothing.
    if (const Ref<Object> target = std::exchange(messTarget, nullptr)) target->Send(message);
    Close();
}

}  // namespace nextstop
