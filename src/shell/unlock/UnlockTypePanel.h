#pragma once

#include "core/data/Records.h"
#include "platform/canvas/graphics/Text.h"
#include "platform/scene/Event.h"
#include "services/rewards/SDKComponent.h"

namespace nextstop {

/// A described operation of the panel's owner: `{this, "UnlockVehicleSuccess"}`.
struct UnlockCallback {
    static void Describe(Description<UnlockCallback>& d);

    Ref<Component> target;
    std::string method;
};

/// Offers the ways to unlock one thing at a time, and takes the payment. Its owner's callback does the unlocking.
class UnlockTypePanel : public SDKComponent {
public:
    using Action = std::function<void()>;

    static void Describe(Description<UnlockTypePanel>& d);

    bool showDubugLog = false;
    /// Empty sends no events.
    std::string analyticsKeyWord;
    int coin = 0;
    Event<> successAdditionAction;
    Ref<Text> coinPriceText;
    // Each root shows while the thing is locked, and its mask once it is owned. Any may be missing.
    Ref<Object> unlockTypesRoot, unlockTypeMaskRoot;
    Ref<Object> coinUnlockRoot, coinUnlockMaskRoot;
    Ref<Object> watchUnlockRoot, watchUnlockMaskRoot;
    Ref<Object> giftUnlockRoot, giftUnlockMaskRoot;

    /// For a bus or a map.
    template <class T>
    void SetUnlockData(const T& data, UnlockCallback unlockSuccessCallback) {
        const std::shared_ptr<UnlockType>& type = data.unlockType;
        SetUnlockData(type ? type->Key : "", !data.isunlcok, data.money, std::move(unlockSuccessCallback));
    }
    /// `availableFlag` is true while the thing is locked.
    void SetUnlockData(const std::string& unlcokType, bool availableFlag, int price,
                       UnlockCallback unlockSuccessCallback);
    void SetUnlockType(const std::string& unlockType, bool availableFlag);
    void SetUnlockSuccessCallback(UnlockCallback callback) { successCallback = std::move(callback); }
    void SetUnlockAnalyticsAction(const std::string& keyword);
    void UpdatePriceTexts() { UpdateCoinPriceText(); }
    void UpdateCoinPriceText();

    /// An empty key offers every way.
    static bool UnlockTypeAvailable(const std::string& unlockType, UnlockTypeKeys targetType);
    static bool CoinUnlockAvailable(const std::string& key) { return UnlockTypeAvailable(key, UnlockTypeKeys::Coin); }
    static bool WatchUnlockAvailable(const std::string& key) {
        return UnlockTypeAvailable(key, UnlockTypeKeys::WatchAd);
    }
    static bool GiftUnlockAvailable(const std::string& key) { return UnlockTypeAvailable(key, UnlockTypeKeys::Gift); }

    void UnLockByCashBuy();
    void UnLockByWatchAd();
    /// Grants nothing by itself: bind the gift to the same button.
    void UnLockByOnGift() const { Trace("UnLockByOnGift"); }
    void ShowNoAdDialog() const;
    void OnRewardAdCompleted() override;
    void UnlockSuccess();

    static std::string GetActionInfo(const UnlockCallback& action);

    void OnCreate() override {
        if (!analyticsKeyWord.empty()) SetUnlockAnalyticsAction(analyticsKeyWord);
    }

private:
    static void DescribeOperations(Description<UnlockTypePanel>& d);
    void Trace(std::string_view operation) const;

    UnlockCallback successCallback;
    Action coinClickAnalyticsAction, coinSuccessAnalyticsAction;
    Action watchAdClickAnalyticsAction, watchAdSuccessAnalyticsAction;
    /// Nothing is left to sell, so a second tap costs nothing.
    bool owned_ = false;
};

}  // namespace nextstop
