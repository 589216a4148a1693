#include "services/rewards/OwedCoins.h"

#include "core/data/Main.h"
#include "platform/scene/Singleton.h"
#include "platform/store/Preferences.h"

namespace nextstop {
namespace {

constexpr char kOwedKey[] = "owedCoins";

// Both writes reach the disk together, at the end of the frame.
void Pay(int coins) {
    Player().money += coins;
    const int left = kCoins.Nearest(int64_t{Preferences::GetInt(kOwedKey)} - coins);
    left > 0 ? Preferences::SetInt(kOwedKey, left) : Preferences::Remove(kOwedKey);
}

}  // namespace

void OwedCoins::Recover() {
    const int owed = Preferences::GetInt(kOwedKey);
    if (owed > 0 && !InstanceSlot<OwedCoins>()) Pay(owed);
}

void OwedCoins::Promise(Entity& payer, int coins) {
    Recover();
    Ref<OwedCoins>& ledger = InstanceSlot<OwedCoins>();
    if (!ledger) ledger = CreateKeptObject("OwedCoins").Add<OwedCoins>();
    ledger->debts_.push_back({payer, coins});
    // Held to the coins, as the balance it is paid into is: a debt near the top must not wrap round to nothing.
    Preferences::SetInt(kOwedKey, kCoins.Nearest(int64_t{Preferences::GetInt(kOwedKey)} + coins));
}

bool OwedCoins::Settle(const Entity& payer) {
    OwedCoins* ledger = InstanceSlot<OwedCoins>();
    if (!ledger) return false;
    const auto debt = std::ranges::find_if(ledger->debts_, [&](const Debt& each) { return each.payer == &payer; });
    if (debt == ledger->debts_.end()) return false;
    Pay(debt->coins);
    ledger->debts_.erase(debt);
    return true;
}

void OwedCoins::OnFrame() {
    for (const Debt& debt : debts_) {
        if (!debt.payer) Pay(debt.coins);
    }
    std::erase_if(debts_, [](const Debt& debt) { return !debt.payer; });
}

void OwedCoins::OnApplicationQuit() {
    for (const Debt& debt : std::exchange(debts_, {})) Pay(debt.coins);
}

}  // namespace nextstop
