#include "platform/reflect/Text.h"
#include "promotion/PromotDebug.h"
#include "promotion/lists/PromotMoregames.h"
#include "promotion/manager/OstranaManagers.h"
#include "promotion/store/PromotPlatForm.h"
#include "promotion/views/AdViews.h"
#include "promotion/views/PromotBanner.h"

namespace nextstop::Ostrana {
namespace {

struct BannerWish {
    bool wanted = false;
    PromotBannerShowOptions options;
};

bool IsShowing(const Component* view) {
    return view && view->object().IsActiveSelf();
}

}  // namespace

bool& OstranaManagers::isBannerWantShowNow() {
    return State<BannerWish>().wanted;
}

PromotBannerShowOptions& OstranaManagers::preBannerShowOptions() {
    return State<BannerWish>().options;
}

bool OstranaManagers::bannerLoaded() {
    return Instance() && Instance()->IsPromotBannerReady();
}

bool OstranaManagers::IsInShowingBanner() {
    return isBannerWantShowNow() && bannerLoaded() && !Instance()->CheckIsLockBanner() &&
           Instance()->currentPromotBannerItem;
}

std::string OstranaManagers::GetOptionsInfo(PromotBannerShowOptions options) {
    return EnumName(options.Position) + "," + EnumName(options.Size);
}

void OstranaManagers::LockBanner(Object& item) {
    OstranaManagers* manager = Instance();
    if (!manager || !manager->bannerLocks_.Lock(item)) return;
    PromotItem::Hide(manager->currentPromotBannerItem);
}

void OstranaManagers::UnLockBanner(Object& item) {
    // Not Instance(): with no manager there is no lock, and none should be made while a scene is torn down.
    OstranaManagers* manager = _instance();
    if (!manager || !manager->bannerLocks_.Unlock(item)) return;
    if (isBannerWantShowNow() && !manager->CheckIsLockBanner()) manager->ShowBannerAd();
}

bool OstranaManagers::CheckIsLockBanner() {
    return bannerLocks_.Locked();
}

void OstranaManagers::ShowBannerAd(PromotBannerShowOptions options) {
    isBannerWantShowNow() = true;
    if (currentPromotBannerItem && IsPromotBannerReady() && options == preBannerShowOptions()) {
        currentPromotBannerItem->object().SetActive(true);
        currentPromotBannerItem->SetToTargetLayout(options.Size, options.Position);
    } else {
        preBannerShowOptions() = options;
        PromotBanner::Load(currentPromotBannerItem, options.Size, options.Position);
    }
    if (CheckIsLockBanner() || !enablePromot()) PromotItem::Hide(currentPromotBannerItem);
}

void OstranaManagers::LoadBanner(PromotBannerShowOptions options, bool hide) {
    ShowBannerAd(options);
    if (hide) HideBannerAd();
}

void OstranaManagers::HideBannerAd() {
    isBannerWantShowNow() = false;
    PromotItem::Hide(currentPromotBannerItem);
}

void OstranaManagers::DestroyBannerAd() {
    isBannerWantShowNow() = false;
    PromotItem::Destroy(currentPromotBannerItem);
}

void OstranaManagers::ShowInterstitialAds() {
    const bool ready = IsPromotInterstitialReady();
    PromotDebug::Log("enablePromot{} --> IsPromotInterstitialReady:{}", ToText(enablePromot()), ToText(ready));
    if (ready) PromotItem::Display(currentPromotInterstital);
}

void OstranaManagers::ShowFullScreenInterstitialAds() {
    const bool ready = IsPromotFullScreenInterstitialReady();
    PromotDebug::Log("enablePromot{} --> IsPromotFullScreenInterstitialReady:{}", ToText(enablePromot()),
                     ToText(ready));
    if (ready) PromotItem::Display(currentPromotFullScreenInterstital);
}

bool OstranaManagers::InShowingInterstitalTypePromotItem() const {
    return IsShowing(currentPromotInterstital) || IsShowing(currentPromotFullScreenInterstital);
}

bool OstranaManagers::InShowingPromotMoregames() const {
    return IsShowing(currentPromotMoregames);
}

bool OstranaManagers::OpenGameMarketPage() {
    return PromotPlatForm::OpenMarketPage(promotFlag.game_url);
}

bool OstranaManagers::OpenPromotMoreGames(bool isPublisher) {
    if (!isPublisher) PromotItem::CheckAndCreate(currentPromotMoregames);
    const bool opened = !isPublisher || PromotPlatForm::OpenMarketPage(promotFlag.account_url);
    PromotDebug::Log("Open Promot MoreGames : isPublisher{} -> result :{}", ToText(isPublisher), ToText(opened));
    return opened;
}

void OstranaManagers::ClearViews() {
    PromotItem::Destroy(currentPromotBannerItem);
    PromotItem::Destroy(currentPromotInterstital);
    PromotItem::Destroy(currentPromotFullScreenInterstital);
    PromotItem::Destroy(currentPromotMoregames);
    bannerLocks_.Clear();
    State<BannerWish>() = {};
}

}  // namespace nextstop::Ostrana
