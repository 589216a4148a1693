/*
 * Sells one thing at a time. The owner supplies an unlock type, a price and a callback, and
 * SetUnlockType shows the roots of the ways on offer or, once the thing is owned, their masks.
 * Coins are spent at the tap, while an ad pays out only when OnRewardAdCompleted arrives; both
 * then go through UnlockSuccess, which calls the owner's method by name and raises the additional
 * event. The owned_ flag joins display and payment: it is set from the data and again on success,
 * and it stops a second coin payment.
 */
#include "shell/unlock/UnlockTypePanel.h"

#include "core/data/GameDataExtensions.h"
#include "core/util/CorvialMethod.h"
#include "platform/reflect/Text.h"
#include "services/SDKManager.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/rewards/WatchAdButtons.h"
#include "shell/Menus.h"

namespace nextstop {
namespace {

/// A failure to count a click must not stop the unlock.
void ReportClick(const UnlockTypePanel::Action& action) {
    try {
        if (action) action();
    } catch (const std::exception& error) {
        Log::Error("Invoke Click Action Error:{}", error.what());
    }
}

/// Of an object, or of each in a list.
void ToggleOjectActive(const Value& objects, bool flag) {
    if (objects.IsList()) return SetActive(FromValue<std::vector<Ref<Object>>>(objects), flag);
    SetActive(FromValue<Ref<Object>>(objects), flag);
}

/// A bus or a map, for tools that name it by its key.
template <class Record, class... Others>
void SetUnlockDataOf(UnlockTypePanel& panel, const std::string& key, const UnlockCallback& callback) {
    // The key list is checked first, so the lookup is made only for a key that exists. Record
    // types are tried in the order given, so a key shared by a car and a scene is taken as the
    // car.
    if (std::ranges::count(GameDataExtensions::GetKeysList<Record>(), key) > 0) {
        return panel.SetUnlockData(*GameDataExtensions::TryGetCustom<Record>(key), callback);
    }
    // Ends the recursion: for Car and SceneData the first pass has one type left to try, and the
    // second has none and throws.
    if constexpr (sizeof...(Others) > 0) {
        SetUnlockDataOf<Others...>(panel, key, callback);
    } else {
        throw DataError(fmt::format("\"{}\" is neither a bus nor a map", key));
    }
}

}  // namespace

void UnlockCallback::Describe(Description<UnlockCallback>& d) {
    d.Field("target", &UnlockCallback::target).Field("method", &UnlockCallback::method);
}

void UnlockTypePanel::Describe(Description<UnlockTypePanel>& d) {
    using Self = UnlockTypePanel;
    d.Base<SDKComponent>()
        .Field("showDubugLog", &Self::showDubugLog)
        .Field("analyticsKeyWord", &Self::analyticsKeyWord)
        .Field("coin", &Self::coin)
        .Field("successAdditionAction", &Self::successAdditionAction)
        .Field("unlockTypesRoot", &Self::unlockTypesRoot)
        .Field("unlockTypeMaskRoot", &Self::unlockTypeMaskRoot)
        .Field("coinPriceText", &Self::coinPriceText)
        .Field("coinUnlockRoot", &Self::coinUnlockRoot)
        .Field("coinUnlockMaskRoot", &Self::coinUnlockMaskRoot)
        .Field("watchUnlockRoot", &Self::watchUnlockRoot)
        .Field("watchUnlockMaskRoot", &Self::watchUnlockMaskRoot)
        .Field("giftUnlockRoot", &Self::giftUnlockRoot)
        .Field("giftUnlockMaskRoot", &Self::giftUnlockMaskRoot)
        .State("successCallback", &Self::successCallback);

    // Outside readers learn only whether an action is set, not the action itself.
    const auto isSet = [](Action Self::*action) { return [action](Self& self) { return bool(self.*action); }; };
    d.ReadOnly("coinClickAnalyticsAction", isSet(&Self::coinClickAnalyticsAction))
        .ReadOnly("coinSuccessAnalyticsAction", isSet(&Self::coinSuccessAnalyticsAction))
        .ReadOnly("watchAdClickAnalyticsAction", isSet(&Self::watchAdClickAnalyticsAction))
        .ReadOnly("watchAdSuccessAnalyticsAction", isSet(&Self::watchAdSuccessAnalyticsAction));
    DescribeOperations(d);
}

void UnlockTypePanel::DescribeOperations(Description<UnlockTypePanel>& d) {
    using Self = UnlockTypePanel;
    d.Method("SetUnlockData", [](Self& self, const std::string& type, bool locked, int price,
                                 const UnlockCallback& callback) { self.SetUnlockData(type, locked, price, callback); })
        .Method("SetUnlockData",
                [](Self& self, const std::string& key, const UnlockCallback& callback) {
                    SetUnlockDataOf<Car, SceneData>(self, key, callback);
                })
        .Method("SetUnlockType", &Self::SetUnlockType)
        .Method("SetUnlockSuccessCallback", &Self::SetUnlockSuccessCallback)
        .Method("SetUnlockAnalyticsAction", &Self::SetUnlockAnalyticsAction)
        .Method("UpdatePriceTexts", &Self::UpdatePriceTexts)
        .Method("UpdateCoinPriceText", &Self::UpdateCoinPriceText)
        .Method("UnlockTypeAvailable", &UnlockTypeAvailable)
        .Method("CoinUnlockAvailable", &CoinUnlockAvailable)
        .Method("WatchUnlockAvailable", &WatchUnlockAvailable)
        .Method("GiftUnlockAvailable", &GiftUnlockAvailable)
        .Method("UnLockByCashBuy", &Self::UnLockByCashBuy)
        .Method("UnLockByWatchAd", &Self::UnLockByWatchAd)
        .Method("UnLockByOnGift", &Self::UnLockByOnGift)
        .Method("ShowNoAdDialog", &Self::ShowNoAdDialog)
        .Method("UnlockSuccess", &Self::UnlockSuccess)
        .Method("ToggleOjectActive", &ToggleOjectActive)
        .Method("GetActionInfo", &GetActionInfo);
}

void UnlockTypePanel::SetUnlockData(const std::string& unlcokType, bool availableFlag, int price,
                                    UnlockCallback unlockSuccessCallback) {
    // Price and callback are stored before the type, since SetUnlockType writes coin into the
    // price text.
    coin = price;
    successCallback = std::move(unlockSuccessCallback);
    SetUnlockType(unlcokType, availableFlag);
}

void UnlockTypePanel::SetUnlockType(const std::string& unlockType, bool availableFlag) {
    owned_ = !availableFlag;
    // A way that is not offered hides both its objects. For a locked thing with the key "Coin",
    // the coin root shows, its mask hides, and the watch and gift pairs hide altogether.
    const auto offer = [this](Object* root, Object* mask, bool offered) {
        SetActive(root, offered && !owned_);
        SetActive(mask, offered && owned_);
    };
    if (CoinUnlockAvailable(unlockType)) UpdateCoinPriceText();
    offer(unlockTypesRoot, unlockTypeMaskRoot, true);
    offer(coinUnlockRoot, coinUnlockMaskRoot, CoinUnlockAvailable(unlockType));
    offer(watchUnlockRoot, watchUnlockMaskRoot, WatchUnlockAvailable(unlockType));
    offer(giftUnlockRoot, giftUnlockMaskRoot, GiftUnlockAvailable(unlockType));
}

void UnlockTypePanel::SetUnlockAnalyticsAction(const std::string& keyword) {
    analyticsKeyWord = keyword;
    const auto action = [&](auto send, const char* way) {
        // The keyword is copied into the action, which outlives this call. An empty keyword clears
        // all four actions, so nothing is sent.
        return keyword.empty() ? Action() : [=] { send(keyword, "", way); };
    };
    coinClickAnalyticsAction = action(AnalyticsEvent::LogUnlockItemClickEvent, AnalyticsEvent::_byCoins);
    coinSuccessAnalyticsAction = action(AnalyticsEvent::LogUnlockItemSuccessEvent, AnalyticsEvent::_byCoins);
    watchAdClickAnalyticsAction = action(AnalyticsEvent::LogUnlockItemClickEvent, AnalyticsEvent::_byWatchAd);
    watchAdSuccessAnalyticsAction = action(AnalyticsEvent::LogUnlockItemSuccessEvent, AnalyticsEvent::_byWatchAd);
}

void UnlockTypePanel::UpdateCoinPriceText() {
    // The label is optional; coin is charged with or without it.
    if (coinPriceText) coinPriceText->text = CorvialMethod::ToSeparatedNumber(std::to_string(coin), 3, ",");
}

bool UnlockTypePanel::UnlockTypeAvailable(const std::string& unlockType, UnlockTypeKeys targetType) {
    // A key can name several ways at once, as the test is for containment: "CoinWatchAd" offers
    // coins and the ad but not the gift.
    return unlockType.empty() || Contains(unlockType, EnumName(targetType));
}

void UnlockTypePanel::UnLockByCashBuy() {
    Trace("UnLockByCashBuy");
    ReportClick(coinClickAnalyticsAction);
    // The click has been counted by now, even when nothing is bought. Ownership is tested before
    // spending, so a tap on an owned thing never reaches TrySpend.
    if (owned_ || !TrySpend(coin)) return;
    if (coinSuccessAnalyticsAction) coinSuccessAnalyticsAction();
    UnlockSuccess();
}

void UnlockTypePanel::UnLockByWatchAd() {
    Trace("UnLockByWatchAd");
    ReportClick(watchAdClickAnalyticsAction);
    // Nothing is granted here: the panel passes itself on and unlocks when the ad reports
    // completion.
    Services().IsRewardAdReady() ? Services().WatchRewardAd(this) : ShowNoAdDialog();
}

void UnlockTypePanel::ShowNoAdDialog() const {
    ShowNoAdTip(object());
}

void UnlockTypePanel::OnRewardAdCompleted() {
    if (watchAdSuccessAnalyticsAction) watchAdSuccessAnalyticsAction();
    UnlockSuccess();
}

void UnlockTypePanel::UnlockSuccess() {
    if (showDubugLog) {
        Log::Error("{} Unlock Type Panel Unlock Success :{} --> Time :{}", object().name,
                   GetActionInfo(successCallback), GameTimeText());
    }
    // A copy, since the owner answers by giving the panel new data.
    if (const UnlockCallback callback = successCallback; callback.target) {
        // Set before the callback, which may load the next thing and so reset the flag through
        // SetUnlockType. Set afterwards, it would mark that new thing as owned.
        owned_ = true;
        callback.target->Receive(callback.method);
    } else {
        Log::Error("Success Callback is null");
    }
    // Raised with or without a target, after the owner's call.
    successAdditionAction.Raise();
}

std::string UnlockTypePanel::GetActionInfo(const UnlockCallback& action) {
    // An action without a method is reported as null even if it has a target.
    if (action.method.empty()) return " null Action";
    const std::string target = action.target
                                   ? fmt::format("{} ({})", action.target->object().name, action.target->Type().name)
                                   : " -> null target";
    return fmt::format("{} --> {} -- ", target, action.method);
}

void UnlockTypePanel::Trace(std::string_view operation) const {
    if (showDubugLog) Log::Info("{} : {}", operation, GameTimeText());
}

}  // namespace nextstop
