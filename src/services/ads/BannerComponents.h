#pragma once

#include "services/SDKManager.h"

namespace nextstop {

/// Asks for a banner from its first frame until it is disabled.
class SDKBannerAdComponent : public SDKComponent {
public:
    enum class PromotBannerOption { None, ForcePromotBanner };
    BOOST_DESCRIBE_NESTED_ENUM(PromotBannerOption, None, ForcePromotBanner)

    static void Describe(Description<SDKBannerAdComponent>& d);
    static bool& hasInitBanner();

    /// Closing throws the banner away and loads a fresh one, hidden.
    bool destroyToClose = false;
    PromotBannerOption promotBannerOption = PromotBannerOption::None;
    BannerShowOptions ShowOption;

    bool isBannerAdReadyFlag() const { return Services().IsBannerAdReady(ShowOption); }
    void LoadBannerAd();
    void CloseBanner();
    void FreashData() override { LoadBannerAd(); }

    void OnFirstFrame() override { LoadBannerAd(); }
    void OnDisable() override { CloseBanner(); }
};

/// Keeps the banner slot empty while it is enabled: for a panel that the banner would cover.
class BannerToggler : public Component {
public:
    static void Describe(Description<BannerToggler>& d);

    bool autoLockBanner = false;
    bool autoUnLockBanner = false;

    void LockBanner() { LockBanner(object()); }
    void UnLockBanner() { UnLockBanner(object()); }
    void LockBanner(Object& item) { SDKManager::LockBanner(item); }
    void UnLockBanner(Object& item) { SDKManager::UnLockBanner(item); }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace nextstop
