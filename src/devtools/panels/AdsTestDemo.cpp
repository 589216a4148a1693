/*
 * Connects a test panel to the ad services. Its described methods forward to the services or to
 * the manager, and the manager's log lines come back through a listener into the console.
 * OnFirstFrame finds the manager, copies the current settings into the toggles and starts
 * listening; OnDisable stops it.
 */
#include "devtools/panels/AdsTestDemo.h"

#include "services/SDKManager.h"

namespace nextstop {

void AdsTestDemo::Describe(Description<AdsTestDemo>& d) {
    using Self = AdsTestDemo;
    using enum SDKManager::InterstitialAdsType;
    const auto showBanner = [](Self&) { Services().ShowBannerAd(MediationAdsManagers::preBannerShowOptions()); };
    d.Base<SDKComponent>()
        .Field("console", &Self::console)
        .Field("manager", &Self::manager)
        .Field("mediationDebugLog", &Self::mediationDebugLog)
        .Field("autoRefetch", &Self::autoRefetch)
        .Field("showHouseadWhileNoAds", &Self::showHouseadWhileNoAds);
    // Methods that go through the manager need it to be set, either beforehand or by OnFirstFrame.
    d.Method("ToggleAutoFetch", [](Self& self, bool flag) { self.manager->autoRefetchWhileFetchFail = flag; })
        .Method("ToggleShowHouseAdsWhileNoInterstitialAd",
                [](Self&, bool flag) { Services().showHouseAdWhileNoInterstitialAds = flag; })
        .Method("ToggleMediationDebug", &Self::ToggleMediationDebug)
        .Method("ValidateIntegration", [](Self& self) { self.manager->validateIntegration(); })
        .Method("ShowBannerAd", showBanner)
        .Method("DisplayBanenrWithoutLoad", showBanner)
        .Method("LoadBannerAd",
                [](Self&, bool hide) { Services().LoadBannerAd(MediationAdsManagers::preBannerShowOptions(), hide); })
        .Method("HideBannerAd", [](Self&) { Services().HideBannerAd(); })
        .Method("DestoryBanner", [](Self&) { Services().DestroyBannerAd(); })
        .Method("FetchAds", [](Self& self) { self.manager->FetchAds(); })
        .Method("ShowInterstitialAd", [](Self&) { Services().ShowInterstitialAds(InterstitialAd); })
        .Method("ShowInterstitialHouseAd", [](Self&) { Services().ShowInterstitialAds(InterstitialHouseAd); })
        .Method("ShowRewardVideo", [](Self& self) { Services().WatchRewardAd(&self); })
        .Method("Append", &Self::Append);
}

void AdsTestDemo::OnFirstFrame() {
    if (!manager) manager = MediationAdsManagers::Instance();
    // The toggles are optional, and each starts from the setting in force.
    if (mediationDebugLog) mediationDebugLog->SetOn(manager->showDebugLog);
    if (autoRefetch) autoRefetch->SetOn(manager->autoRefetchWhileFetchFail);
    if (showHouseadWhileNoAds) showHouseadWhileNoAds->SetOn(Services().showHouseAdWhileNoInterstitialAds);
    // Removing an earlier listener first keeps a line from being shown twice.
    manager->additionLogInfo.Unlisten(*this);
    manager->additionLogInfo.Listen(*this, [this](const std::string& line) { Append(line); });
}

void AdsTestDemo::OnDisable() {
    // The listener captures this panel, so it must not stay registered.
    if (manager) manager->additionLogInfo.Unlisten(*this);
}

void AdsTestDemo::ToggleMediationDebug(bool flag) {
    // The provider is told only on a real change: false to true calls it, true to true does not.
    if (std::exchange(manager->showDebugLog, flag) != flag) AdProvider::Current().SetAdapterDebugging(flag);
}

void AdsTestDemo::Append(const std::string& str) {
    // The number is the count before this line is added: with three messages present, the text
    // starts with "3--> ".
    if (console) console->Append(fmt::format("{}--> {}", console->MessageCount(), str));
}

}  // namespace nextstop
