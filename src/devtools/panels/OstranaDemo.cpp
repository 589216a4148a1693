/*
 * Tries the promotion library under chosen settings. Drop-downs write a platform or bundle into
 * the shared manager and initialize it again, or write a size or position into the banner's
 * options and reload the banner. The selectors are filled a little after the first frame, starting
 * from the values then in force. The more-games calls fetch the list afresh and do nothing further
 * without one, and their outcome comes back as a tip.
 */
#include "devtools/panels/OstranaDemo.h"

#include "platform/device/Host.h"
#include "platform/reflect/Text.h"
#include "platform/tween/Tweens.h"
#include "promotion/PromotDebug.h"
#include "promotion/lists/PromotMoreGamesList.h"
#include "ui/dialogs/MessageBox.h"

namespace nextstop {
namespace {

constexpr float kFillDelay = 1;  // seconds of real time

/// The list, made from its template if need be; none, and an error, when that cannot be done.
Ostrana::PromotMoreGamesList* MoreGamesList() {
    // Instance reports failure by an exception. It is turned into a null here, so callers test the
    // pointer and a press on the panel ends with log lines.
    try {
        return &Ostrana::PromotMoreGamesList::Instance();
    } catch (const std::exception& error) {
        Ostrana::PromotDebug::LogError("Null Promot MoreGames List");
        Log::Info("{}", error.what());
        return nullptr;
    }
}

}  // namespace

void OstranaDemo::Describe(Description<OstranaDemo>& d) {
    using Self = OstranaDemo;
    d.Field("startHead", &Self::startHead)
        .Field("targetEmail", &Self::targetEmail)
        .Field("bundleDrowDown", &Self::bundleDrowDown)
        .Field("bundleInput", &Self::bundleInput)
        .Field("platform", &Self::platform)
        .State("manager", &Self::manager)
        .Field("bannerType", &Self::bannerType)
        .Field("bannerPosition", &Self::bannerPosition)
        .Field("bannerAdItem", &Self::bannerAdItem)
        .Field("CullInstallFlagToggle", &Self::CullInstallFlagToggle);
    // ChangeBundle accepts either a text or a selector; TextOf reduces both to the bundle's name
    // before the method is called.
    d.Method("Init", &Self::Init)
        .Method("InitItems", &Self::InitItems)
        .Method("ChangePlatform", &Self::ChangePlatform)
        .Method("AddBundle", &Self::AddBundle)
        .Method(
            "ChangeBundle",
            [](Self& self, const Value& textOrSelector) { self.ChangeBundle(DropDownItem::TextOf(textOrSelector)); })
        .Method("ChangeBannerType", &Self::ChangeBannerType)
        .Method("ChangeBannerPosition", &Self::ChangeBannerPosition)
        .Method("CheckReload", &Self::CheckReload)
        .Method("HideBannerAd", &Self::HideBannerAd)
        .Method("ShowBannerAd", &Self::ShowBannerAd)
        .Method("ShowInterstitialAds",
                [](Self&) { Services().ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialHouseAd); })
        .Method("MoreGamesList_InitWithCheckTimeout", &Self::MoreGamesList_InitWithCheckTimeout)
        .Method("MoreGameList_ShowWithDelay", &Self::MoreGameList_ShowWithDelay)
        .Method("MoreGameList_ShowAndCheck", &Self::MoreGameList_ShowAndCheck)
        .Method("SendEmail", &Self::SendEmail)
        .Method("ShowTip", &Self::ShowTip);
}

void OstranaDemo::OnFirstFrame() {
    // The manager has to be set before the delayed call, because InitItems reads it without a
    // check.
    manager = Ostrana::OstranaManagers::Instance();
    Tweens::DelayedCall(*this, kFillDelay, [this] { InitItems(); });
}

void OstranaDemo::InitItems() {
    // Fills one selector and then listens to it. In that order the first filling cannot reach the
    // change handlers, which would initialize the manager or reload the banner. A selector that is
    // not set is left out, so a panel may have just some of them.
    const auto offer = [this](DropDownItem* selector, const auto& shown, auto onChange) {
        if (!selector) return;
        selector->Init(shown);
        selector->ValueChangeEvent.Listen(*this, onChange);
    };
    offer(platform, manager->platform(), &OstranaDemo::ChangePlatform);
    // ChangeBundle takes a text, so the selector's value is unpacked here; the other handlers take
    // the selector itself.
    offer(bundleDrowDown, manager->bundle(), [this](DropDownItem& selector) { ChangeBundle(selector.GetValue()); });
    // Both banner selectors start from the options of the banner component, so without one they
    // are neither filled nor listened to.
    if (bannerAdItem) {
        offer(bannerType, bannerAdItem->ShowOption.Size, &OstranaDemo::ChangeBannerType);
        offer(bannerPosition, bannerAdItem->ShowOption.Position, &OstranaDemo::ChangeBannerPosition);
    }
    if (CullInstallFlagToggle) {
        // As with the selectors, the present value is set before the listener is added, so it is
        // not sent back to the manager as a change.
        CullInstallFlagToggle->SetOn(manager->_cullInstalledGames);
        CullInstallFlagToggle->onValueChanged.Listen(*this, [this](bool cull) { manager->SetCullInstallFlag(cull); });
    }
}

void OstranaDemo::ChangePlatform(DropDownItem& selector) {
    // The platform is stored before Init, which passes none of its own; the other way round the
    // manager would start again with the previous one.
    manager->_platform = selector.GetEnumValue<Ostrana::PromotPlatformType>();
    Init();
}

void OstranaDemo::AddBundle() {
    if (!bundleInput || !bundleDrowDown) return;
    // The choices are copied, extended and given back through Init, so the selector is rebuilt
    // from the full list. Adding a bundle that is already there leaves the list at the same
    // length, and nothing here sets the bundle on the manager.
    DropDownItem::Choices bundles = bundleDrowDown->itemList;
    if (std::ranges::count(bundles, bundleInput->GetText()) == 0) bundles.push_back(bundleInput->GetText());
    bundleDrowDown->Init(bundles);
}

void OstranaDemo::ChangeBundle(const std::string& bundle) {
    manager->_bundle = bundle;
    Init();
}

void OstranaDemo::ChangeBannerType(DropDownItem& selector) {
    // The choice is written straight into the banner's options, and the result tells if it named a
    // member. If not, the banner on show is left alone.
    if (selector.TryGetEnumValue(bannerAdItem->ShowOption.Size)) CheckReload();
}

void OstranaDemo::ChangeBannerPosition(DropDownItem& selector) {
    if (selector.TryGetEnumValue(bannerAdItem->ShowOption.Position)) CheckReload();
}

void OstranaDemo::CheckReload() {
    // The banner on show is closed first, so the new one is loaded with the changed options in its
    // place.
    HideBannerAd();
    ShowBannerAd();
}

void OstranaDemo::MoreGamesList_InitWithCheckTimeout() {
    Ostrana::PromotMoreGamesList* list = MoreGamesList();
    Ostrana::PromotDebug::LogError("MoreGamesList_InitWithCheckTimeout");
    // The list may be null here; MoreGamesList has then already logged why.
    if (list) list->InitWithCheckTimeout();
}

void OstranaDemo::MoreGameList_ShowWithDelay() {
    MoreGamesList_InitWithCheckTimeout();
    // There is no wait between the two calls: the list is asked to show right after its
    // initialization has begun, without forcing a timeout.
    MoreGameList_ShowAndCheck(false);
}

void OstranaDemo::MoreGameList_ShowAndCheck(bool forceTimeOut) {
    Ostrana::PromotMoreGamesList* list = MoreGamesList();
    Ostrana::PromotDebug::LogError("MoreGameList_ShowAndCheck,  forceTimeOut{}", ToText(forceTimeOut));
    // Builds the callback for one outcome. The text is put together now and captured by value,
    // because the callback may run after this method has returned and its locals are gone.
    // WhileAlive ties the callback to this panel.
    const auto tell = [&](const char* outcome) {
        const std::string tip = fmt::format("Show MoreGameList With forceTimeOut:{} {}", ToText(forceTimeOut), outcome);
        return WhileAlive(*this, [tip] { ShowTip(tip); });
    };
    if (list) list->ShowAndCheck(tell("Success"), tell("Fail"), forceTimeOut);
}

void OstranaDemo::SendEmail() {
    // The halves are joined with nothing between them, so a scheme such as mailto: has to stand in
    // startHead with its colon.
    const std::string address = startHead->GetText() + targetEmail->GetText();
    Log::Info("SendEmail:{} --> Time {}", address, GameTimeText());
    Host::OpenOwnUrl(address);
}

void OstranaDemo::ShowTip(const std::string& info) {
    // Pressing a tip's button does not close the box by itself, so the OK action does it.
    MessageBox::ShowTip(info, "OK", [] { MessageBox::Instance().CloseMessageBox(); });
}

}  // namespace nextstop
