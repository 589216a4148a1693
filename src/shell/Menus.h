#pragma once

#include <string>

#include "core/data/Records.h"
#include "platform/render/gl/Texture.h"

namespace nextstop {

// What the menu screens share.

constexpr char kTitleScene[] = "Cover";
constexpr char kHelpScene[] = "Help";
constexpr char kGarageScene[] = "Garage";
constexpr char kLevelScene[] = "ingame";

/// The tint of what is locked or not chosen.
constexpr Color kDimmed{0.5f, 0.5f, 0.5f, 1};

/// Takes the coins when the player has that many, and says whether it did.
bool TrySpend(int price);
/// Pays for something that is still locked. Unlocking it is the caller's part.
template <class Record>
bool TryPayFor(const Record& record) {
    return !record.isunlcok && TrySpend(record.money);
}

std::shared_ptr<Texture> LoadIcon(const std::string& name);

/// Shows or hides the tweens of a name, first ending any of them that still runs: it would finish last and win.
void SwitchTween(const std::string& name, bool show);

/// Notes that neither the settings nor the daily panel is open.
void ClearPanelFlags();
/// Takes the top screen off the stack, and says whether there was one.
bool PopScreen();

}  // namespace nextstop
