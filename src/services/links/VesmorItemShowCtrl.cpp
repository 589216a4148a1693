/*
 * Decides at creation whether an object is seen, by a random draw and then by a turn counter kept
 * in Preferences.
 */
#include "services/links/VesmorItemShowCtrl.h"

#include "platform/app/Random.h"
#include "platform/store/Preferences.h"

namespace nextstop {

void VesmorItemShowCtrl::Describe(Description<VesmorItemShowCtrl>& d) {
    d.Field("showChangce", &VesmorItemShowCtrl::showChangce)
        .Field("showCount", &VesmorItemShowCtrl::showCount)
        .Field("saveKey", &VesmorItemShowCtrl::saveKey);
}

void VesmorItemShowCtrl::OnCreate() {
    // A failed draw skips TakeTurn, so that creation leaves the saved counters untouched.
    if (Random::Range(0.0f, 1.0f) > showChangce || !TakeTurn()) transform().SetLocalScale(Vec3(0));
}

bool VesmorItemShowCtrl::TakeTurn() const {
    if (showCount.empty()) return true;
    const int last = static_cast<int>(showCount.size()) - 1;
    const int stored = Preferences::GetInt(saveKey + "Index");
    // A saved index outside the list, as after the list was shortened, falls back to the last
    // entry.
    const int index = stored < 0 || stored > last ? last : stored;
    const int hidden = Preferences::GetInt(saveKey + "Timse");

    // With showCount {1, 3}, one creation is hidden, the next shown, then three hidden before each
    // later showing.
    const bool shown = hidden >= showCount[index];
    Preferences::SetInt(saveKey + "Timse", shown ? 0 : hidden + 1);
    if (shown && index < last) Preferences::SetInt(saveKey + "Index", index + 1);
    return shown;
}

void VesmorComponentEx::SetPX(Component& component, float newX) {
    const Vec3 position = component.transform().Position();
    component.transform().SetPosition({newX, position.y, position.z});
}

}  // namespace nextstop
