/*
 * Keeps the player's rating choice in Preferences and builds the address of the game's store page.
 */
#include "services/links/AppInfos.h"

#include "platform/store/Preferences.h"
#include "promotion/store/PromotPlatForm.h"

namespace nextstop {

void AppInfos::Describe(Description<AppInfos>& d) {
    d.Field("appMarkDetailUrl", &AppInfos::appMarkDetailUrl)
        .Field("AndroidBundleID", &AppInfos::AndroidBundleID)
        .Field("iOSAppID", &AppInfos::iOSAppID)
        .Field("ratemePrefsKey", &AppInfos::ratemePrefsKey)
        .State("IsRatemeDisabled", &AppInfos::IsRatemeDisabled, &AppInfos::SetRatemeDisabled);
    d.Method("ResetRateme", &AppInfos::ResetRateme)
        .Method("ShowGameRatePage", &AppInfos::ShowGameRatePage)
        .Method("GetGameMarketUrl", &AppInfos::GetGameMarketUrl)
        .Method("GetBundleIdentifier", &GetBundleIdentifier)
        .Method("GetCurrentSceneName", &GetCurrentSceneName);
}

bool AppInfos::IsRatemeDisabled() const {
    // Matches SetRatemeDisabled, which saves true as 1 and false as 0. Both use ratemePrefsKey, so
    // changing that key loses the saved choice.
    return Preferences::GetInt(ratemePrefsKey) == 1;
}

void AppInfos::SetRatemeDisabled(bool disabled) {
    Preferences::SetInt(ratemePrefsKey, disabled);
}

void AppInfos::ShowGameRatePage() {
    // Saved before the page opens, so visiting it once is enough, whether or not the player leaves
    // a rating.
    SetRatemeDisabled(true);
    Ostrana::PromotPlatForm::OpenMarketPage(GetGameMarketUrl());
}

// A set appMarkDetailUrl is returned unchanged. Otherwise AndroidBundleID is overwritten with the
// running application's id, which is why this is not const.
std::string AppInfos::GetGameMarketUrl() {
    std::string url = appMarkDetailUrl;
    if (url.empty()) {
        AndroidBundleID = GetBundleIdentifier();
        url = "market://details?id=" + AndroidBundleID;
    }
    Log::Info("app Page:{}", url);
    return url;
}

}  // namespace nextstop
