/*
 * Turns words into event names and hands them to the analytics provider, and opens the same
 * operations to data by name through Describe. The builders put their words in a fixed order,
 * InfoBuilder joins them, and LogEventName passes the result to LogEventHit, which either sends it
 * through LogToAnalytics or leaves it with AnalyticsSington until the early seconds are over.
 * Counted events first raise a number in Preferences, then take the same path. The static builders
 * do not look at sendAnalyticsEvnet: the caller checks it, or goes through LogAnalyticsEvent or
 * CheckLogEvent.
 */
#include "services/analytics/AnalyticsEvent.h"

#include "platform/reflect/Text.h"
#include "platform/scene/Event.h"
#include "platform/store/Preferences.h"
#include "services/analytics/AnalyticsSington.h"

namespace nextstop {
namespace {

using Self = AnalyticsEvent;
using Word = Self::Word;
using Words = Self::Words;

void DescribeConstants(Description<Self>& d) {
    // Name and text need not agree: _unlockScene reads "UnlockMap", and _byWatchAd has a blank
    // inside.
    static constexpr std::pair<const char*, std::string_view> kConstants[] = {
        {"eventStartHeader", Self::eventStartHeader},
        {"eventStartLetters", Self::eventStartLetters},
        {"_unlock", Self::_unlock},
        {"_upgrade", Self::_upgrade},
        {"_vehicle", Self::_vehicle},
        {"_map", Self::_map},
        {"_paint", Self::_paint},
        {"_wheel", Self::_wheel},
        {"_gameMode", Self::_gameMode},
        {"_unlockVehicle", Self::_unlockVehicle},
        {"_unlockScene", Self::_unlockScene},
        {"_unlockPaint", Self::_unlockPaint},
        {"_unlockWheel", Self::_unlockWheel},
        {"_unlockGameMode", Self::_unlockGameMode},
        {"_upgradeVehicle", Self::_upgradeVehicle},
        {"_freeCoin", Self::_freeCoin},
        {"_addOil", Self::_addOil},
        {"_flyGift", Self::_flyGift},
        {"_clicked", Self::_clicked},
        {"_success", Self::_success},
        {"_coins", Self::_coins},
        {"_watchAd", Self::_watchAd},
        {"_gold", Self::_gold},
        {"_by", Self::_by},
        {"_byCoins", Self::_byCoins},
        {"_byWatchAd", Self::_byWatchAd},
        {"_byGold", Self::_byGold},
        {"_show", Self::_show},
        {"_showMenu", Self::_showMenu},
        {"_showButton", Self::_showButton},
        {"_inGamePlay", Self::_inGamePlay},
        {"_houseAdBaner", Self::_houseAdBaner},
        {"_houseAdNewsPanel", Self::_houseAdNewsPanel},
        {"_houseAdInterstitial", Self::_houseAdInterstitial}};
    // Each reader keeps its own view of a literal, so it stays valid after the loop has ended.
    for (const auto& [name, text] : kConstants) d.ReadOnly(name, [text = text](Self&) { return std::string(text); });
}

/// What decides, by name, whether CheckLogEvent calls back: a flag, or the AnalyticsEvent whose switch counts.
struct SendSwitch {
    // When set, this decides alone and item is not looked at.
    std::optional<bool> flag;
    // Counts only while flag is empty; a null item then means "do not send".
    Ref<Self> item;
};

}  // namespace

// A specialization cannot stand inside an unnamed namespace, so that one is closed before this and
// opened again after it.
template <>
struct Codec<SendSwitch> {
    static constexpr auto kKind = Shape::Kind::Other;
    static Value Write(const SendSwitch& item) {
        return item.flag ? Value(*item.flag) : Value(static_cast<const Entity*>(item.item.Get()));
    }
    // Anything that is not a flag is resolved as a reference to an AnalyticsEvent, so flag stays
    // empty and the item's switch decides.
    static void Read(const Value& value, SendSwitch& item, const Resolver& resolver) {
        item = value.IsFlag() ? SendSwitch{value.AsFlag(), nullptr}
                              : SendSwitch{std::nullopt, FromValue<Ref<Self>>(value, resolver)};
    }
};

namespace {

// A description knows nothing of default arguments, so each shorter form is an operation of its own.
void DescribeBuilder(Description<Self>& d, const char* name, void (*build)(Word, Word)) {
    d.Method(name, build).Method(name, [build](Self&, Word first) { build(first, ""); });
}

// The type of the function pointer picks between the two overloads. This one gives three forms, so
// data may call LogUnlockItemClickEvent with one word, though C++ callers must pass at least two.
void DescribeBuilder(Description<Self>& d, const char* name, void (*build)(Word, Word, Word)) {
    d.Method(name, build)
        .Method(name, [build](Self&, Word first, Word second) { build(first, second, ""); })
        .Method(name, [build](Self&, Word first) { build(first, "", ""); });
}

}  // namespace

void AnalyticsEvent::Describe(Description<AnalyticsEvent>& d) {
    d.Field("analyticsKeyWord", &Self::analyticsKeyWord).Field("sendAnalyticsEvnet", &Self::sendAnalyticsEvnet);
    DescribeConstants(d);
    d.Method("LogEventHit", &LogEventHit)
        .Method("LogToAnalytics", &LogToAnalytics)
        .Method("LogEventName",
                [](Self&, const Value& name) {
                    // One name serves both C++ overloads: a text is the finished name, anything
                    // else is read as a list of words to join.
                    name.IsText() ? LogEventName(name.AsText()) : LogEventName(FromValue<Words>(name));
                })
        .Method("InfoBuilder", &InfoBuilder)
        .Method("LogEventCount", Overload<Word>(&LogEventCount))
        .Method("LogEventCount", Overload<Word, Word>(&LogEventCount))
        .Method("CheckLogEvent",
                [](Self&, const SendSwitch& send, Event<> callback) {
                    // Holding the callback by reference is enough, since CheckLogEvent calls it
                    // before returning and does not store it.
                    const auto raise = [&callback] { callback.Raise(); };
                    send.flag ? CheckLogEvent(*send.flag, raise) : CheckLogEvent(send.item.Get(), raise);
                })
        .Method("AddAndGetCountValue", &AddAndGetCountValue)
        .Method("GetFullAnalyticsKeyName", &GetFullAnalyticsKeyName)
        .Method("LogAnalyticsEvent", &Self::LogAnalyticsEvent)
        .Method("LogSampleAnalytics", &Self::LogSampleAnalytics)
        .Method("LogUnlockGameModeShowMenu", &LogUnlockGameModeShowMenu)
        .Method("LogUnlockGameModeClick", &LogUnlockGameModeClick)
        .Method("LogUnlockGameModeSuccess", &LogUnlockGameModeSuccess);
    DescribeBuilder(d, "LogItemShowEvent", &LogItemShowEvent);
    DescribeBuilder(d, "LogItemShowMenuEvent", &LogItemShowMenuEvent);
    DescribeBuilder(d, "LogItemClickEvent", &LogItemClickEvent);
    DescribeBuilder(d, "LogItemSuccessEvent", &LogItemSuccessEvent);
    DescribeBuilder(d, "LogUnlockItemShowMenuEvent", &LogUnlockItemShowMenuEvent);
    DescribeBuilder(d, "LogUnlockItemClickEvent", &LogUnlockItemClickEvent);
    DescribeBuilder(d, "LogUnlockItemSuccessEvent", &LogUnlockItemSuccessEvent);
}

// Trims before replacing blanks, so that blanks at the ends vanish instead of turning into
// underscores. " 3 Wheels " becomes "3_Wheels" and then, as it starts with a digit,
// "Event_3_Wheels". A name of nothing but blanks is reported and dropped.
void AnalyticsEvent::LogEventHit(Word eventName, Word parameterName, int64_t parameterValue) {
    std::string name = ReplaceAll(std::string(Trim(eventName)), " ", "_");
    if (name.empty()) return Log::Error("Error Empty Event Name. {}", RealTimeText());
    if (eventStartLetters.find(name.front()) == std::string_view::npos) {
        Log::Error("Event Name Start with letter, change from {0} to {1}{0} --> {2}", name, eventStartHeader,
                   RealTimeText());
        name = eventStartHeader + name;
    }
    // Holding ends at 10 s but release comes at 11 s, so an event at 10.5 s goes out ahead of the
    // held ones.
    if (Clock::Real() >= AnalyticsSington::kHoldUntil) return LogToAnalytics(name, parameterName, parameterValue);

    // For the log line only, such as 7 s for an event at 4 s; the release itself is timed by
    // AnalyticsSington::OnFrame.
    const auto delay = static_cast<float>(AnalyticsSington::kReleaseAt - Clock::Real());
    Log::Error(" delay {}s action bacause too early whill cause crash{}", ToText(delay), RealTimeText());
    // Captured by copy, because the references passed in may be gone by the time the event is
    // released.
    AnalyticsSington::Sington().Hold([=] { LogToAnalytics(name, parameterName, parameterValue); });
}

void AnalyticsEvent::LogToAnalytics(Word eventName, Word parameterName, int64_t parameterValue) {
    // Called for its effect: it creates the component that starts the provider, if there is none
    // yet.
    AnalyticsSington::Sington();
    std::optional<AnalyticsProvider::Parameter> parameter;
    // An empty parameter name sends the event without a parameter, and the value is then ignored.
    // LogEventName relies on this when it passes "" and 0.
    if (!parameterName.empty()) parameter = {parameterName, parameterValue};
    AnalyticsProvider::Current().Send(eventName, parameter);
}

std::string AnalyticsEvent::InfoBuilder(const Words& words) {
    std::string joined;
    for (const std::string& word : words) {
        // Compares addresses, not texts, to find the last word, so {"Show", "Show"} still gives
        // "Show Show". If the last word is empty, the blank after the word before it remains;
        // LogEventHit trims it away.
        if (!word.empty()) joined += &word == &words.back() ? word : word + " ";
    }
    return joined;
}

// The count is saved under the name as given, with "{0}" still in it, so every call for that name
// finds the same key. With 2 saved, "Menu Play tap times {0}" is sent as "Menu Play tap times 3",
// and "Wheel" as "Wheel 3". Changing the wording of a name starts a new count.
void AnalyticsEvent::LogEventCount(Word eventName) {
    if (eventName.empty()) return;
    const std::string count = std::to_string(AddAndGetCountValue(eventName));
    LogEventName(Contains(eventName, "{0}") ? ReplaceAll(eventName, "{0}", count) : eventName + " " + count);
}

// The joined text is both the saved key and the start of the event name: "Wheel" and "Show" count
// under "Wheel_Show".
void AnalyticsEvent::LogEventCount(Word itemKey, Word eventType) {
    if (!itemKey.empty()) LogEventCount(itemKey + "_" + eventType);
}

int AnalyticsEvent::AddAndGetCountValue(Word key) {
    const int count = Preferences::GetInt(key) + 1;
    Preferences::SetInt(key, count);
    return count;
}

void AnalyticsEvent::CheckLogEvent(bool sendAnalyticsEvnet, const std::function<void()>& callback) {
    if (sendAnalyticsEvnet && callback) callback();
}

// A null item counts as switched off.
void AnalyticsEvent::CheckLogEvent(const AnalyticsEvent* item, const std::function<void()>& callback) {
    CheckLogEvent(item && item->sendAnalyticsEvnet, callback);
}

// Unlike the static builders, this obeys the component's own switch.
void AnalyticsEvent::LogAnalyticsEvent(Word eventCategory) const {
    if (sendAnalyticsEvnet) LogEventName(eventCategory);
}

void AnalyticsEvent::LogSampleAnalytics() const {
    for (const std::string& name : AnalyticsProvider::Current().PredefinedNames()) Log::Error("{}", name);
}

void AnalyticsEvent::LogItemShowEvent(Word itemType, Word keyword) {
    LogEventName(Words{itemType, keyword, _show});
}

void AnalyticsEvent::LogItemShowMenuEvent(Word itemType, Word keyword) {
    LogEventName(Words{itemType, keyword, _showMenu});
}

// "Wheel", "Gold" and no button type give "Wheel Gold Clicked", which LogEventHit sends as
// "Wheel_Gold_Clicked".
void AnalyticsEvent::LogItemClickEvent(Word itemType, Word keyword, Word buttonType) {
    LogEventName(Words{itemType, keyword, buttonType, _clicked});
}

void AnalyticsEvent::LogItemSuccessEvent(Word itemType, Word keyword, Word buttonType) {
    LogEventName(Words{itemType, keyword, buttonType, _success});
}

void AnalyticsEvent::LogUnlockItemShowMenuEvent(Word itemType, Word keyword) {
    LogEventName(Words{_unlock, itemType, keyword, _showMenu});
}

void AnalyticsEvent::LogUnlockItemClickEvent(Word itemType, Word keyword, Word unlockType) {
    LogEventName(Words{_unlock, itemType, keyword, unlockType, _clicked});
}

void AnalyticsEvent::LogUnlockItemSuccessEvent(Word itemType, Word keyword, Word unlockType) {
    LogEventName(Words{_unlock, itemType, keyword, unlockType, _success});
}

// The keyword is fused to "GameMode" and no "Unlock" leads: "Night" and "Coins" give
// "GameModeNight Coins Show Menu".
void AnalyticsEvent::LogUnlockGameModeShowMenu(Word keyword, Word unlockType) {
    LogEventName(Words{_gameMode + keyword, unlockType, _showMenu});
}

// Here the mode is a word of its own: "Night" and "Coins" give "Unlock GameMode Night Coins
// Clicked".
void AnalyticsEvent::LogUnlockGameModeClick(Word keyword, Word unlockType) {
    LogUnlockItemClickEvent(_gameMode, keyword, unlockType);
}

void AnalyticsEvent::LogUnlockGameModeSuccess(Word keyword, Word unlockType) {
    LogUnlockItemSuccessEvent(_gameMode, keyword, unlockType);
}

}  // namespace nextstop
