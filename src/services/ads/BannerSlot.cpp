/*
 * Forwards banner requests to the network wrapper and settles whether the network's banner or the
 * promotion's own fills the slot. A component with ForcePromotBanner names a special item;
 * CheckPromotBannerState lets the promotion in while the network is still loading, or while the
 * special item it is given is the sole holder of the lock. The lock lives in the network wrapper,
 * so it hides the network banner without cancelling the wish for it.
 */
#include "platform/reflect/Text.h"
#include "promotion/manager/OstranaManagers.h"
#include "services/SDKManager.h"
#include "services/ads/BannerComponents.h"
#include "services/ads/MediationAdsManagers.h"

namespace nextstop {
namespace {

using Ostrana::Manager;
using Ostrana::OstranaManagers;
using Network = MediationAdsManagers;
using Self = SDKManager;

/// Also takes or gives up the special item's hold on the network banner.
bool PromotionGetsSlot(Object* special) {
    if (!Network::IsWantShowShowBanner()) return false;
    // Wanted, not ready and unlocked: the promotion fills in, with no special item needed. Past
    // this line the network banner is either ready or locked.
    if (Network::IsWaitingLoadingBanner()) return true;
    if (!special) return false;
    // With no promotion banner to show, the item's lock would leave the slot empty, so it is given
    // back.
    if (!Manager().IsPromotBannerReady()) {
        Self::UnLockBanner(*special);
        return false;
    }
    // An existing lock is respected: if another object holds one, the special item takes none and
    // the next line returns false, so the slot stays empty.
    if (!Network::HasLockByItems()) Self::LockBanner(*special);
    return Network::IsWaitingBySpecialItem(special);
}

}  // namespace

void SDKManager::DescribeBannerSlot(Description<SDKManager>& d) {
    d.Method("LoadBannerAd", &Self::LoadBannerAd)
        .Method("ShowBannerAd", &Self::ShowBannerAd)
        .Method("HideBannerAd", &Self::HideBannerAd)
        .Method("DestroyBannerAd", &Self::DestroyBannerAd)
        .Method("IsBannerAdReady", Overload<BannerShowOptions>(&Self::IsBannerAdReady))
        .Method("IsBannerAdReady", Overload<>(&Self::IsBannerAdReady))
        .Method("LockBanner", &LockBanner)
        .Method("UnLockBanner", &UnLockBanner)
        .Method("AddSpecialPromotBannerOptionComponent", &Self::AddSpecialPromotBannerOptionComponent)
        .Method("RemoveSpecialPromotBannerOptionComponent", &Self::RemoveSpecialPromotBannerOptionComponent)
        .Method("CheckPromotBannerState", &CheckPromotBannerState)
        .Method("CheckBannerOptions", &CheckBannerOptions);
}

void SDKManager::LoadBannerAd(BannerShowOptions options, bool hide) {
    Log::Info("LoadBannerAd : hide {} --> Time :{}", ToText(hide), GameTimeText());
    Mediation().LoadBanner(options, hide);
}

void SDKManager::ShowBannerAd(BannerShowOptions options) {
    Log::Info("ShowBannerAd : --> Time :{}", GameTimeText());
    Mediation().ShowBannerAd(options);
}

void SDKManager::HideBannerAd() {
    Log::Info("HideBannerAd : --> Time :{}", GameTimeText());
    // Showing and loading go through Mediation(), which throws without a wrapper; hiding with none
    // left simply does nothing.
    if (Network* network = Network::Instance()) network->HideBannerAd();
}

void SDKManager::DestroyBannerAd() {
    Log::Info("DestroyBannerAd : --> Time :{}", GameTimeText());
    Mediation().DestroyBannerAd();
}

bool SDKManager::IsBannerAdReady(BannerShowOptions options) {
    return Network::IsBannerAdReady(options);
}

bool SDKManager::IsBannerAdReady() {
    return Network::IsBannerAdReady();
}

void SDKManager::LockBanner(Object& item) {
    Network::LockBanner(item);
    // A lock clears both banners from the slot; unlocking by itself brings back just the
    // network's.
    Manager().HideBannerAd();
}

void SDKManager::UnLockBanner(Object& item) {
    Network::UnLockBanner(item);
}

void SDKManager::LogSpecialOption(std::string_view verb, const SDKBannerAdComponent& target) const {
    Log::Info("{}SpecialPromotBannerOption {} --> Pre Special{} --> Time {}", verb, EnumName(target.promotBannerOption),
              specialPromotBannerOptionBanenr ? specialPromotBannerOptionBanenr->name : " null", GameTimeText());
}

void SDKManager::AddSpecialPromotBannerOptionComponent(SDKBannerAdComponent& target) {
    LogSpecialOption("Add", target);
    // The latest component to ask becomes the special one; None leaves the current one in place.
    if (target.promotBannerOption == SDKBannerAdComponent::PromotBannerOption::ForcePromotBanner) {
        specialPromotBannerOptionBanenr = target.object();
    }
}

void SDKManager::RemoveSpecialPromotBannerOptionComponent(SDKBannerAdComponent& target) {
    LogSpecialOption("Remove", target);
    if (specialPromotBannerOptionBanenr != &target.object()) return;
    UnLockBanner(target.object());
    specialPromotBannerOptionBanenr = nullptr;
}

void SDKManager::CheckPromotBannerState(Object* specialitem) {
    if (!PromotionGetsSlot(specialitem)) {
        if (OstranaManagers::IsInShowingBanner()) Manager().HideBannerAd();
        return;
    }
    const bool inPlace = CheckBannerOptions(Network::preBannerPosition(), Network::preBannerSize(),
                                            OstranaManagers::preBannerShowOptions());
    // Shown again just when it moved, changed size or was off, so repeated checks leave a banner
    // in place undisturbed.
    if ((!inPlace || !OstranaManagers::IsInShowingBanner()) && Manager().IsPromotBannerReady())
        Manager().ShowBannerAd();
}

bool SDKManager::CheckBannerOptions(BannerPosition position, Ostrana::PromotBannerType size,
                                    Ostrana::PromotBannerShowOptions& promotBannerOption) {
    using enum Ostrana::PromotBannerPosition;
    const Ostrana::PromotBannerShowOptions wanted{position == BannerPosition::TOP ? Top : Botton, size};
    // Stores the new options in every case and reports on the old ones: with Botton stored and the
    // network at TOP, the first call stores Top and returns false, the next returns true.
    return std::exchange(promotBannerOption, wanted) == wanted;
}

}  // namespace nextstop
