#pragma once

#include "platform/canvas/graphics/Text.h"

namespace nextstop {

/// Shows the player's coins, and counts up to whatever is paid while it is on screen. It runs on real time.
class RollingBalance : public Component {
public:
    static void Describe(Description<RollingBalance>& d);

    Ref<Text> label;
    float delay = 0;    ///< seconds from a payment to the start of the count
    float seconds = 1;  ///< that the count takes

    void OnEnable() override;
    void OnFrame() override;

private:
    Routine CountTo(int balance);
    void Show(int coins);

    int shown_ = 0;
    RoutineId counting_{};
};

}  // namespace nextstop
