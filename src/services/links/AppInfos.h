#pragma once

#include "platform/device/Host.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scenes.h"

namespace nextstop {

/// This game's store page, and whether the player is still to be asked for a rating.
class AppInfos : public Component {
public:
    static void Describe(Description<AppInfos>& d);

    /// Empty means the page of the application's id.
    std::string appMarkDetailUrl;
    std::string AndroidBundleID;
    std::string iOSAppID;
    std::string ratemePrefsKey = "ratemeDisabled";

    bool IsRatemeDisabled() const;
    void SetRatemeDisabled(bool disabled);
    void ResetRateme() { SetRatemeDisabled(false); }
    void ShowGameRatePage();
    std::string GetGameMarketUrl();
    static std::string GetBundleIdentifier() { return Host::kApplicationId; }
    static std::string GetCurrentSceneName() { return Scenes::ActiveName(); }
};

}  // namespace nextstop
