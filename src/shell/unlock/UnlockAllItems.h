/*
 * Keeps an offer in step with the list of records it covers. SetDatas takes the list, and
 * FreshState shows the object while its condition holds and lowers the panel's price to fit. From
 * the first frame the panel knows this component as its success target, so a payment comes back as
 * UnlockAllSuccess, which unlocks the records, posts the notifications and refreshes. The records
 * are shared pointers, so an unlock here is seen by whoever else holds them.
 */
#pragma once

#include "core/data/Records.h"
#include "platform/scene/Notifications.h"
#include "services/analytics/AnalyticsEvent.h"
#include "shell/unlock/UnlockTypePanel.h"

namespace nextstop {

class Garage;
class _SceneSelect;

/// An offer to unlock every record of a list at once. Its object is active for as long as one of them is locked.
template <class T>
class UnlockAllItems_Base : public AnalyticsEvent {
public:
    using Records = std::vector<std::shared_ptr<T>>;

    static void Describe(Description<UnlockAllItems_Base>& d) {
        using Self = UnlockAllItems_Base;
        d.template Base<AnalyticsEvent>()
            .Field("unlockTypePanel", &Self::unlockTypePanel)
            .Field("unlockSuccessMessages", &Self::unlockSuccessMessages)
            .State("allDatas", &Self::allDatas);
        d.Method("SetDatas", &Self::SetDatas)
            .Method("FreshState", &Self::FreshState)
            .Method("IsInShowCondition", &Self::IsInShowCondition)
            .Method("HasLockItems", &HasLockItems)
            .Method("SetItemUnlock",
                    [](Self& self, const std::shared_ptr<T>& data) {
                        if (data) self.SetItemUnlock(*data);
                    })
            .Method("UnlockAllSuccess", &Self::UnlockAllSuccess)
            .Method("PurchaseRewardEvent", &Self::PurchaseRewardEvent);
    }

    Ref<UnlockTypePanel> unlockTypePanel;
    /// Notifications to post on success.
    std::vector<std::string> unlockSuccessMessages{""};
    /// Shared with the screen that lists them.
    Records allDatas;

    void SetDatas(Records list) {
        allDatas = std::move(list);
        FreshState();
    }

    void FreshState() {
        object().SetActive(IsInShowCondition());
        // Capping is skipped when the offer is hidden: with nothing locked the sum is 0, and the
        // price would drop to 0 for good, since the cap never raises it.
        if (unlockTypePanel && IsInShowCondition()) CapPrice();
    }

    virtual void UnlockAllSuccess() {
        for (const auto& data : allDatas) SetItemUnlock(*data);
        for (const std::string& name : unlockSuccessMessages) Notifications::Post(this, name);
        FreshState();
        // Components of this class observe this name from their first frame on, so other offers
        // refresh as well.
        Notifications::Post(this, "PurchaseRewardEvent");
    }

    virtual void SetItemUnlock(T& data) { data.isunlcok = true; }
    virtual bool IsInShowCondition() const { return HasLockItems(allDatas); }
    void PurchaseRewardEvent() { FreshState(); }

    // Entries must not be null. An empty list counts as nothing locked, which hides the offer.
    static bool HasLockItems(const Records& list) {
        return std::ranges::any_of(list, [](const auto& data) { return !data->isunlcok; });
    }

    void OnFirstFrame() override {
        unlockTypePanel->UpdatePriceTexts();
        unlockTypePanel->SetUnlockAnalyticsAction(analyticsKeyWord);
        // The panel calls back by name, so this text must match the described method.
        unlockTypePanel->SetUnlockSuccessCallback({this, "UnlockAllSuccess"});
        Notifications::Observe(*this, "PurchaseRewardEvent");
    }

private:
    /// The offer never costs more than buying what is left one by one.
    void CapPrice() {
        // With coin at 5000 and two locked records at 1200 and 800, the price becomes 2000; once
        // the first is bought, the next refresh makes it 800.
        int separately = 0;
        for (const auto& data : allDatas) separately += data->isunlcok ? 0 : data->money.Get();
        unlockTypePanel->coin = std::min(unlockTypePanel->coin, separately);
        unlockTypePanel->UpdatePriceTexts();
    }
};

template <class T>
class UnlockAllItems_LimitGood : public UnlockAllItems_Base<T> {};

class UnlockAllItems_Cars : public UnlockAllItems_LimitGood<Car> {
public:
    static void Describe(Description<UnlockAllItems_Cars>& d);

    Ref<Garage> targetGarage;

    void SetGarage(Garage& garage);
    void UnlockAllSuccess() override;
};

class UnlockAllItems_Scenes : public UnlockAllItems_LimitGood<SceneData> {
public:
    static void Describe(Description<UnlockAllItems_Scenes>& d);

    Ref<_SceneSelect> targetSceneSelect;

    void SetSceneSelect(_SceneSelect& target);
    void UnlockAllSuccess() override;
};

}  // namespace nextstop
