#pragma once

#include "platform/canvas/controls/InputField.h"
#include "platform/canvas/controls/Toggle.h"
#include "promotion/manager/OstranaManagers.h"
#include "services/ads/BannerComponents.h"
#include "ui/controls/DropDownItem.h"

namespace nextstop {

/// A test panel for the promotion library: asks as another game or platform, and opens the library's views.
class OstranaDemo : public Component {
public:
    static void Describe(Description<OstranaDemo>& d);

    /// The two halves of the address that SendEmail opens.
    Ref<InputField> startHead, targetEmail;
    Ref<DropDownItem> bundleDrowDown;
    Ref<InputField> bundleInput;
    Ref<DropDownItem> platform;
    Ref<Ostrana::OstranaManagers> manager;
    Ref<DropDownItem> bannerType, bannerPosition;
    Ref<SDKBannerAdComponent> bannerAdItem;
    Ref<Toggle> CullInstallFlagToggle;

    void Init() { manager->Init(true); }
    void ChangePlatform(DropDownItem& selector);
    void AddBundle();
    void ChangeBundle(const std::string& bundle);

    void ChangeBannerType(DropDownItem& selector);
    void ChangeBannerPosition(DropDownItem& selector);
    void CheckReload();
    void HideBannerAd() { bannerAdItem->CloseBanner(); }
    void ShowBannerAd() { bannerAdItem->LoadBannerAd(); }

    void MoreGamesList_InitWithCheckTimeout();
    void MoreGameList_ShowWithDelay();
    void MoreGameList_ShowAndCheck(bool forceTimeOut);

    void SendEmail();
    static void ShowTip(const std::string& info);

    void OnFirstFrame() override;

private:
    void InitItems();
};

}  // namespace nextstop
