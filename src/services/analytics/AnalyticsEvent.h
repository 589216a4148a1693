#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

/// How the game reports what the player does. The statics are for everyone; a component derives from it to carry a key
/// word and a switch of its own.
class AnalyticsEvent : public Component {
public:
    using Words = std::vector<std::string>;
    using Word = const std::string&;

    static constexpr const char* eventStartHeader = "Event_";
    static constexpr std::string_view eventStartLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

    // The words that events are made of.
    static constexpr auto _unlock = "Unlock", _upgrade = "Upgrade", _vehicle = "Vehicle", _map = "Map",
                          _paint = "Paint", _wheel = "Wheel", _gameMode = "GameMode";
    static constexpr auto _unlockVehicle = "UnlockVehicle", _unlockScene = "UnlockMap", _unlockPaint = "UnlockPaint",
                          _unlockWheel = "UnlockWheel", _unlockGameMode = "UnlockGameMode",
                          _upgradeVehicle = "UpgradeVehicle";
    static constexpr auto _freeCoin = "Free Coins", _addOil = "Add Oil", _flyGift = "Fly Gift";
    static constexpr auto _clicked = "Clicked", _success = "Success";
    static constexpr auto _coins = "Coins", _watchAd = "Watch Ad", _gold = "Gold";
    static constexpr auto _by = "By", _byCoins = "ByCoins", _byWatchAd = "ByWatch Ad", _byGold = "ByGold";
    static constexpr auto _show = "Show", _showMenu = "Show Menu", _showButton = "Show Button",
                          _inGamePlay = "InGamePlay";
    static constexpr auto _houseAdBaner = "HouseAdBanner", _houseAdNewsPanel = "HouseAdNewsPanel",
                          _houseAdInterstitial = "HouseAdInterstitial";

    static void Describe(Description<AnalyticsEvent>& d);

    std::string analyticsKeyWord;
    bool sendAnalyticsEvnet = true;

    /// The one way out: cleans the name, and holds back the events of the first seconds.
    static void LogEventHit(Word eventName, Word parameterName, int64_t parameterValue);
    static void LogToAnalytics(Word eventName, Word parameterName, int64_t parameterValue);
    static void LogEventName(Word eventCategory) { LogEventHit(eventCategory, "", 0); }
    static void LogEventName(const Words& words) { LogEventName(InfoBuilder(words)); }
    /// Joins the words that are not empty with blanks.
    static std::string InfoBuilder(const Words& words);

    /// Raises the count saved under the name, and sends the name with the count in place of "{0}", or after it.
    static void LogEventCount(Word eventName);
    /// Nothing for an empty key.
    static void LogEventCount(Word itemKey, Word eventType);
    static void LogButtonCount(Word menu, Word button) { LogEventCount(menu + " " + button + " tap times {0}"); }
    static int AddAndGetCountValue(Word key);
    static std::string GetFullAnalyticsKeyName(Word menu, Word item) { return menu + " " + item; }

    static void CheckLogEvent(bool sendAnalyticsEvnet, const std::function<void()>& callback);
    static void CheckLogEvent(const AnalyticsEvent* item, const std::function<void()>& callback);
    void LogAnalyticsEvent(Word eventCategory) const;
    /// A developer's aid: writes the provider's own names to the error log.
    void LogSampleAnalytics() const;

    // Events made of words. An empty word is left out.
    static void LogItemShowEvent(Word itemType, Word keyword = "");
    static void LogItemShowMenuEvent(Word itemType, Word keyword = "");
    static void LogItemClickEvent(Word itemType, Word keyword = "", Word buttonType = "");
    static void LogItemSuccessEvent(Word itemType, Word keyword = "", Word buttonType = "");
    static void LogUnlockItemShowMenuEvent(Word itemType, Word keyword = "");
    /// With two arguments, the second of these two is the unlock type.
    static void LogUnlockItemClickEvent(Word itemType, Word keyword, Word unlockType = "");
    static void LogUnlockItemSuccessEvent(Word itemType, Word keyword, Word unlockType = "");
    static void LogUnlockGameModeShowMenu(Word keyword, Word unlockType);
    static void LogUnlockGameModeClick(Word keyword, Word unlockType);
    static void LogUnlockGameModeSuccess(Word keyword, Word unlockType);
};

}  // namespace nextstop
