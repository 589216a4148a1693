#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

/// Coins that are earned, but are to arrive with an animation. The debt is saved, so they are paid exactly once: when
/// the payer settles it, when the payer is destroyed, when the game quits or, after a crash, at the next start.
class OwedCoins : public Component {
public:
    static void Describe(Description<OwedCoins>&) {}

    static void Promise(Entity& payer, int coins);
    /// Pays that payer's oldest promise. False when it has none.
    static bool Settle(const Entity& payer);
    /// Pays what an earlier run left unpaid.
    static void Recover();

    void OnFrame() override;
    void OnApplicationQuit() override;

private:
    struct Debt {
        Ref<Entity> payer;
        int coins;
    };

    std::vector<Debt> debts_;
};

}  // namespace nextstop
