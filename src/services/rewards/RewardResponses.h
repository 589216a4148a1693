#pragma once

#include "platform/canvas/graphics/Text.h"

namespace nextstop {

class GetRewardAnim;

/// Pays coins. A scene binds its operations to the events of whatever earns them.
class RewardResponses : public Component {
public:
    static void Describe(Description<RewardResponses>& d);

    /// Carries the GetRewardAnim that lets "+N" rise.
    Ref<Object> cashAnim;
    Ref<Text> cashAnimText;
    /// Hold a reward, a running total, and a multiplier such as "x1".
    Ref<Text> TargetText, TargetTotalText, TargetMultiText;

    /// The coins arrive as the pop-up ends, or at once when there is none.
    void CoinReward(int coin);
    /// Pays that share of the reward in `TargetText` again.
    void CoinRewardWithAnim(float pesent);
    /// Pays `targetReward` at once, retires the watch button beside it, and counts the texts up after the pop-up.
    void CoinCountRewardWithAnim(int reward, int targetReward, float pesent) {
        PayAndCount(reward, targetReward, pesent);
    }
    /// Leaves the multiplier alone.
    void CoinCountRewardWithAnim(int targetReward);
    void ToggleWatchAdButton();
    Routine DoAnim(Ref<Text> text, int from, int to, float time, std::function<void()> callback = {});

    void OnFirstFrame() override { SetActive(cashAnim, false); }

private:
    void PayAndCount(int reward, int targetReward, std::optional<float> pesent);
    void PopUpThen(std::function<void()> next);
};

/// The older form, with no animation.
class RewardResponses_Old : public Component {
public:
    static void Describe(Description<RewardResponses_Old>& d);

    std::vector<Ref<Text>> extraBonusText;
    Ref<Text> targetText;

    void CoinReward(int coin);
    void LevelReward(int /*level*/) {}
    /// Only changes the texts: each also gains the bonuses of those before it.
    void RewardMutiple(int Mutiple);
};

}  // namespace nextstop
