/*
 * Two scene components that act on the banner slot behind SDKManager. The first asks for a banner
 * with its own options, registers as a possible special item, and withdraws both when it is
 * disabled. The second leaves the request alone and only locks or unlocks the slot on behalf of an
 * object.
 */
#include "services/ads/BannerComponents.h"

#include "platform/app/Application.h"
#include "platform/scene/Singleton.h"

namespace nextstop {

void SDKBannerAdComponent::Describe(Description<SDKBannerAdComponent>& d) {
    using Self = SDKBannerAdComponent;
    d.Base<SDKComponent>()
        .Field("destroyToClose", &Self::destroyToClose)
        .Field("promotBannerOption", &Self::promotBannerOption)
        .Field("ShowOption", &Self::ShowOption)
        .State("hasInitBanner", &hasInitBanner)
        .ReadOnly("isBannerAdReadyFlag", &Self::isBannerAdReadyFlag);
    d.Method("LoadBannerAd", &Self::LoadBannerAd).Method("CloseBanner", &Self::CloseBanner);
}

bool& SDKBannerAdComponent::hasInitBanner() {
    struct Slot {
        bool loadedOnce = false;
    };
    return State<Slot>().loadedOnce;
}

void SDKBannerAdComponent::LoadBannerAd() {
    // The exchange runs first, so the flag is set whatever the banner's state. The first call,
    // counted across all components, therefore takes the load path; later ones show directly if
    // the banner is ready for these options.
    if (std::exchange(hasInitBanner(), true) && isBannerAdReadyFlag()) {
        Services().ShowBannerAd(ShowOption);
    } else {
        Services().LoadBannerAd(ShowOption, false);
    }
    Services().AddSpecialPromotBannerOptionComponent(*this);
}

void SDKBannerAdComponent::CloseBanner() {
    SDKManager* facade = InstanceSlot<SDKManager>();
    if (!facade || Application::Current().IsQuitting()) return;
    if (destroyToClose) {
        facade->DestroyBannerAd();
        facade->LoadBannerAd(ShowOption, true);
    } else {
        facade->HideBannerAd();
    }
    // Comes last: hiding and hidden reloading both leave the banner unwanted, so the unlock in
    // here can't bring it back.
    facade->RemoveSpecialPromotBannerOptionComponent(*this);
}

void BannerToggler::Describe(Description<BannerToggler>& d) {
    d.Field("autoLockBanner", &BannerToggler::autoLockBanner)
        .Field("autoUnLockBanner", &BannerToggler::autoUnLockBanner);
    d.Method("LockBanner", Overload<>(&BannerToggler::LockBanner))
        .Method("LockBanner", Overload<Object&>(&BannerToggler::LockBanner))
        .Method("UnLockBanner", Overload<>(&BannerToggler::UnLockBanner))
        .Method("UnLockBanner", Overload<Object&>(&BannerToggler::UnLockBanner));
}

void BannerToggler::OnEnable() {
    if (autoLockBanner) LockBanner();
}

void BannerToggler::OnDisable() {
    if (autoUnLockBanner) UnLockBanner();
}

}  // namespace nextstop
