/*
 * Detects contacts at the finish, crash zones, cargo areas and tips. The first two react to the
 * tag "Player" and cargo areas to the name "good", while a tip accepts any collider. Notifications
 * carry the results by name, so these strings must match what the receivers expect.
 */
#include "gameplay/level/LevelTriggers.h"

#include "core/data/Main.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Notifications.h"

namespace nextstop {
namespace {

bool IsPlayer(const Collider& collider) {
    return collider.object().tag == "Player";
}

}  // namespace

void EndTriger::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    Notifications::Post(this, "MissionComplete");
    onReached.Raise();
}

void OutSideTriger::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) Notifications::Post(this, "OutSide");
}

void GoodTriger::Describe(Description<GoodTriger>& d) {
    d.Field("totleGoods", &GoodTriger::totleGoods).Field("goods", &GoodTriger::goods);
}

void GoodTriger::OnFirstFrame() {
    for (Object* good : goods) {
        // Once detached, the goods no longer move with a parent.
        if (good) good->SetParent(nullptr);
    }
}

void GoodTriger::Count(const Collider& other, int change) {
    if (other.object().name != "good") return;
    // Changed before the post, so that a receiver reading totleGoods finds the new count.
    totleGoods += change;
    Notifications::Post(this, "GoodChange");
}

void TipTrigrt::OnTriggerEnter(Collider&) {
    // A bus's body and its ParkCube may both enter before the frame ends and this object goes.
    if (Player().nowlevel != 1 || std::exchange(shown_, true)) return;
    Instantiate(tip);
    Destroy(object());
}

}  // namespace nextstop
