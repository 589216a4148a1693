/*
 * Pays coins into the player's balance and animates the texts that show them. CoinReward records a
 * debt with OwedCoins and settles it when the pop-up ends. The other paying operations meet in
 * PayAndCount, which reads its figures from the texts, pays at once and leaves only the display to
 * the animation. That makes the texts an input as well as an output: they must hold plain whole
 * numbers when an operation starts. The older class at the end pays directly and has no pop-up.
 */
#include "services/rewards/RewardResponses.h"

#include "core/data/Main.h"
#include "core/time/TimeManager.h"
#include "platform/audio/Audio.h"
#include "platform/reflect/Text.h"
#include "platform/tween/Tweens.h"
#include "services/rewards/OwedCoins.h"
#include "services/rewards/WatchAdButtons.h"
#include "services/rewards/WatchAdGetReward.h"
#include "ui/motion/PopUps.h"

namespace nextstop {
namespace {

// Seconds.
constexpr float kRewardCountTime = 2;
constexpr float kTotalCountTime = 1;

/// The integer after the first `prefix` characters; 0 when there is no text. None, with an error, for anything else.
std::optional<int> ReadNumber(const Text* text, size_t prefix = 0) {
    // A text that is not set counts as 0 rather than as an error, so an optional text does not
    // block a payment.
    if (!text) return 0;
    // The prefix is cut to the text's length because substr throws when it starts past the end.
    // With a prefix of 1, "x3" reads as 3.
    const auto number = ParseInt(std::string_view(text->text).substr(std::min(prefix, text->text.size())));
    if (!number)
        Log::Error("{} shows \"{}\", which is no whole number: nothing is paid", text->object().Path(), text->text);
    return number;
}

}  // namespace

void RewardResponses::Describe(Description<RewardResponses>& d) {
    using Self = RewardResponses;
    d.Field("cashAnim", &Self::cashAnim)
        .Field("cashAnimText", &Self::cashAnimText)
        .Field("TargetText", &Self::TargetText)
        .Field("TargetTotalText", &Self::TargetTotalText)
        .Field("TargetMultiText", &Self::TargetMultiText);
    d.Method("CoinReward", &Self::CoinReward)
        .Method("CoinRewardWithAnim", &Self::CoinRewardWithAnim)
        .Method("CoinCountRewardWithAnim", Overload<int, int, float>(&Self::CoinCountRewardWithAnim))
        .Method("CoinCountRewardWithAnim", Overload<int>(&Self::CoinCountRewardWithAnim))
        .Method("ToggleWatchAdButton", &Self::ToggleWatchAdButton)
        .Method("DoAnim",
                [](Self& self, Text& text, int from, int to, float time) { return self.DoAnim(text, from, to, time); });
}

void RewardResponses::PopUpThen(std::function<void()> next) {
    // Callers must have checked cashAnim, which is used here without a test.
    auto& popUp = cashAnim->Require<GetRewardAnim>();
    popUp.PlayAnim();
    Tweens::DelayedCall(*this, popUp.animTime, [next = std::move(next)] {
        Audio::PlaySound("Buy");
        next();
    });
}

void RewardResponses::CoinReward(int coin) {
    if (!cashAnim || !cashAnimText) {
        Player().money += coin;
        return Audio::PlaySound("Buy");
    }
    // The debt is recorded before the animation starts, so the coins are not lost if this
    // component is destroyed while the pop-up is still rising.
    OwedCoins::Promise(*this, coin);
    cashAnimText->text = fmt::format("+{}", coin);
    // Settles the oldest debt of this component, so overlapping rewards of 50 and 20 are paid in
    // the order they were promised.
    PopUpThen([this] { OwedCoins::Settle(*this); });
}

void RewardResponses::CoinRewardWithAnim(float pesent) {
    const auto reward = ReadNumber(TargetText);
    if (!reward) return;
    // In double and held to the coins: a float drops coins of a large win, and one near the top is past any int.
    const double scaled = static_cast<double>(*reward) * pesent;
    // A negative or NaN product fails the comparison and becomes 0. The upper bound has to be
    // applied before the cast, because converting a double that int64_t cannot hold is undefined.
    // Fractions are dropped: 5 at a share of 0.5 pays 2.
    const double held = scaled > 0 ? std::min(scaled, static_cast<double>(kCoins.most)) : 0;
    PayAndCount(*reward, kCoins.Nearest(static_cast<int64_t>(held)), pesent);
}

void RewardResponses::CoinCountRewardWithAnim(int targetReward) {
    if (const auto reward = ReadNumber(TargetText)) PayAndCount(*reward, targetReward, std::nullopt);
}

void RewardResponses::PayAndCount(int reward, int targetReward, std::optional<float> pesent) {
    const auto total = ReadNumber(TargetTotalText);
    // Without a share the multiplier is not read and a valid 0 stands in, so an unreadable
    // multiplier text cannot stop the payment.
    const auto multiplier = pesent ? ReadNumber(TargetMultiText, 1) : 0;
    // Everything is read before anything is paid, so one unreadable text leaves balance, button
    // and texts unchanged.
    if (!total || !multiplier) return;

    // Paid before the pop-up, so the animation below only affects what is shown.
    Player().money += targetReward;
    ToggleWatchAdButton();
    if (cashAnimText) cashAnimText->text = fmt::format("+{}", targetReward);
    if (!cashAnim) return;
    // The figures are captured by value, so the counts start from what the texts showed when the
    // reward was paid.
    PopUpThen([=, this] {
        if (TargetText) {
            Audio::PlaySound("GetReward");
            StartRoutine(DoAnim(TargetText, reward, kCoins.Nearest(int64_t{reward} + targetReward), kRewardCountTime));
        }
        if (TargetTotalText) {
            StartRoutine(
                DoAnim(TargetTotalText, *total, kCoins.Nearest(int64_t{*total} + targetReward), kTotalCountTime));
        }
        if (TargetMultiText && pesent)
            TargetMultiText->text = "x" + ToText((*pesent + 1) * static_cast<float>(*multiplier));
    });
}

void RewardResponses::ToggleWatchAdButton() {
    // Either component may be absent from this object, and its block is then skipped.
    if (auto* capped = object().Get<WatchAdGetReward>()) {
        capped->SetEnabled(false);
        SetActive(capped->watchAdButton, false);
    }
    if (auto* twoState = object().Get<WatchAdButtonWithTwoStates>()) {
        twoState->SetEnabled(false);
        SetActive(twoState->availableObject, false);
    }
}

// The text reference is taken by value because the routine goes on over later frames, after the
// caller's own variables are gone.
Routine RewardResponses::DoAnim(Ref<Text> text, int from, int to, float time, std::function<void()> callback) {
    for (float timer = 0; timer < time;) {
        // While the game's time is frozen the count follows real time, so it still finishes.
        timer += TimeManager::IsTimeFreeze() ? Clock::RealDelta() : Clock::Delta();
        // Capped at 1 so that a long last frame cannot overshoot. Counting from 100 to 200 over 2
        // seconds shows 125 after half a second.
        const double progress = std::min(timer / time, 1.0f);
        text->text = std::to_string(
            static_cast<int64_t>(std::lerp(static_cast<double>(from), static_cast<double>(to), progress)));
        co_await Wait::NextFrame();
    }
    // Writes the exact end value, and is the only write when `time` is zero or less, as the loop
    // and its division are then skipped.
    text->text = std::to_string(to);
    if (callback) callback();
}

void RewardResponses_Old::Describe(Description<RewardResponses_Old>& d) {
    using Self = RewardResponses_Old;
    d.Field("extraBonusText", &Self::extraBonusText).Field("targetText", &Self::targetText);
    d.Method("CoinReward", &Self::CoinReward)
        .Method("LevelReward", &Self::LevelReward)
        .Method("RewardMutiple", &Self::RewardMutiple);
}

void RewardResponses_Old::CoinReward(int coin) {
    Player().money += coin;
    Log::Info("Main.Sington().GetUserData().money += coin");
    Audio::PlaySound("Buy");
}

void RewardResponses_Old::RewardMutiple(int Mutiple) {
    const auto isNumber = [](const Text* text) { return ReadNumber(text).has_value(); };
    // All texts are checked before the first is changed, so an unreadable one leaves the whole set
    // as it was.
    if (!std::ranges::all_of(extraBonusText, isNumber) || !isNumber(targetText)) return;

    int sum = 0;
    // With a factor of 2 and bonuses of 10 and 20, the sum goes to 20 and the first shows 30; it
    // then goes to 60 and the second shows 80. A target of 100 ends at 160.
    for (const Ref<Text>& bonus : extraBonusText) {
        const int shown = *ReadNumber(bonus);
        sum += Mutiple * shown;
        bonus->text = std::to_string(shown + sum);
    }
    if (targetText) targetText->text = std::to_string(*ReadNumber(targetText) + sum);
    Audio::PlaySound("Buy");
    object().SetActive(false);
}

}  // namespace nextstop
