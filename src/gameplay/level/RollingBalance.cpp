/*
 * Keeps a coin label in step with the player's balance: enabling it writes the balance at once,
 * and later changes are counted up in steps by a routine.
 */
#include "gameplay/level/RollingBalance.h"

#include "core/data/Main.h"
#include "platform/audio/Audio.h"

namespace nextstop {

void RollingBalance::Describe(Description<RollingBalance>& d) {
    d.Field("label", &RollingBalance::label)
        .Field("delay", &RollingBalance::delay)
        .Field("seconds", &RollingBalance::seconds);
}

void RollingBalance::OnEnable() {
    Show(Player().money);
}

void RollingBalance::OnFrame() {
    // One count runs at a time. A payment made meanwhile is noticed once it ends, as shown_ then
    // still differs.
    if (shown_ != Player().money && !IsRoutineRunning(counting_)) counting_ = StartRoutine(CountTo(Player().money));
}

Routine RollingBalance::CountTo(int balance) {
    constexpr int kChinks = 12;
    co_await Wait::RealSeconds(delay);
    const int64_t from = shown_;
    for (int chink = 1; chink <= kChinks; ++chink) {
        // Multiplying before dividing makes the last step land exactly on the balance: from 100 to
        // 150, the first shows 104 and the twelfth 150.
        Show(static_cast<int>(from + (balance - from) * chink / kChinks));
        Audio::PlaySound("Coin", 0.5f);
        co_await Wait::RealSeconds(seconds / kChinks);
    }
}

void RollingBalance::Show(int coins) {
    shown_ = coins;
    label->text = std::to_string(coins);
}

}  // namespace nextstop
