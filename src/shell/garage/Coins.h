/*
 * Copies the player's money into a text through a timed call.
 */
#pragma once

#include "core/data/Main.h"
#include "platform/canvas/graphics/Text.h"

namespace nextstop {

/// Shows the player's balance.
class Coins : public Component {
public:
    static void Describe(Description<Coins>& d) {
        d.Field("text", &Coins::text).Method("FreashCoins", &Coins::FreashCoins);
    }

    Ref<Text> text;

    void FreashCoins() { text->text = std::to_string(Player().money); }

    // The timer names the method, so this string must match the one registered in Describe.
    void OnFirstFrame() override { CallLater("FreashCoins", 0.01f, 0.5f); }
};

}  // namespace nextstop
