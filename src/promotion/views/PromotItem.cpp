/*
 * Keeps a promoted-game view filled. OnFrame decides when to look for a game, and CheckInfoState
 * asks the subclass for one, passes it to the detail items and shows or hides the root. That call
 * also resets the waiting flag and the countdown that OnFrame reads.
 */
#include "promotion/views/PromotItem.h"

#include "promotion/manager/OstranaManagers.h"

namespace nextstop::Ostrana {
namespace {

constexpr int kFramesBetweenRetries = 30;

void DisplayOn(PromotDetailFillItem* item, const Game& info) {
    if (!item) return;
    // A null game leaves here, so clearing an item reports no impression.
    if (!info) return item->ClearInfo();
    item->FillInfo(info);
    item->SendDisplayedPromotEvent(true);
}

}  // namespace

void PromotItem::Describe(Description<PromotItem>& d) {
    using Self = PromotItem;
    d.Field("waitToShow", &Self::waitToShow)
        .Field("itemRoot", &Self::itemRoot)
        .Field("updateBanenrTimeInterval", &Self::updateBanenrTimeInterval)
        .Field("updateBanenrTimeLeft", &Self::updateBanenrTimeLeft)
        .Field("detailItem", &Self::detailItem)
        .Field("additionDetailItems", &Self::additionDetailItems)
        .Method("IsPromotInfoReady", &Self::IsPromotInfoReady)
        .Method("GetPromotInfo", &Self::GetPromotInfo)
        .Method("CheckInfoState", &Self::CheckInfoState)
        .Method("DisplayInfo", &Self::DisplayInfo);
}

void PromotItem::CheckInfoState() {
    const bool ready = OstranaManagers::Instance() && IsPromotInfoReady();
    // The main item's current game goes along as cullItem; without a main item that argument is
    // null.
    DisplayInfo(ready ? GetPromotInfo(detailItem ? detailItem->gameInfo : nullptr) : nullptr);
    waitToShow = !ready;
    updateBanenrTimeLeft = updateBanenrTimeInterval;
    SetActive(itemRoot, ready);
}

void PromotItem::DisplayInfo(const Game& info) {
    DisplayOn(detailItem, info);
    for (PromotDetailFillItem* item : additionDetailItems) DisplayOn(item, info);
}

void PromotItem::OnFrame() {
    const bool rotates = updateBanenrTimeInterval > 0;
    // With an interval of 60, the countdown starts at 0 and the first frame checks at once. With
    // 0, checks come on frame counts divisible by 30 and stop once a game is ready.
    if ((waitToShow && Clock::FrameCount() % kFramesBetweenRetries == 0) || (rotates && updateBanenrTimeLeft <= 0)) {
        CheckInfoState();
    } else if (rotates) {
        updateBanenrTimeLeft -= Clock::RealDelta();
    }
}

}  // namespace nextstop::Ostrana
