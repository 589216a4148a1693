/*
 * Detects a bus standing correctly in a bay and reports it once. The triggers count ParkCubes as
 * they enter and leave, and ParkArea reads those counts each frame to reset, hold or advance its
 * timer. The bar is created from a template when first needed and destroyed when the centre
 * empties or the bay completes.
 */
#include "gameplay/stops/ParkArea.h"

#include "platform/physics/RigidBody.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Notifications.h"

namespace nextstop {
namespace {

/// The fastest that still counts as standing. m/s.
constexpr float kRestSpeed = 1;

}  // namespace

void ParkTriger::Describe(Description<ParkTriger>& d) {
    d.State("hitCount", &ParkTriger::hitCount).State("target", &ParkTriger::target);
}

void ParkTriger::OnTriggerEnter(Collider& other) {
    if (!IsParkCube(other)) return;
    ++hitCount;
    target = other.object();
}

void ParkTriger::OnTriggerExit(Collider& other) {
    if (!IsParkCube(other)) return;
    --hitCount;
    // Cleared whichever cube left, so hitCount can still be 1 while target is null.
    target = nullptr;
}

void ParkInfo::Describe(Description<ParkInfo>& d) {
    d.Field("bar", &ParkInfo::bar)
        .Field("whileEmpty", &ParkInfo::whileEmpty)
        .Field("whileFilling", &ParkInfo::whileFilling);
    d.Method("SetBar", &ParkInfo::SetBar);
}

void ParkInfo::SetBar(float t) {
    bar->fillAmount = Clamp01(t);
    SetActive(whileEmpty, t <= 0);
    SetActive(whileFilling, t > 0);
}

void ParkArea::Describe(Description<ParkArea>& d) {
    d.Field("Sides", &ParkArea::Sides)
        .Field("center", &ParkArea::center)
        .Field("angle", &ParkArea::angle)
        .Field("completeTime", &ParkArea::completeTime)
        .Field("ParkCompleteSendMessge", &ParkArea::ParkCompleteSendMessge);
    d.State("time", &ParkArea::time)
        .State("progress", &ParkArea::progress)
        .State("succeed", &ParkArea::succeed)
        .State("targetSpeed", &ParkArea::targetSpeed)
        .State("bar", &ParkArea::bar);
}

void ParkArea::OnFrame() {
    if (succeed) return;
    // Leaves time as it is; touching a side is what sets it back to zero.
    if (center->hitCount < 1) return RemoveBar();

    // When one of two buses leaves, the centre is occupied by one it cannot name.
    const RigidBody* bus = center->target ? RigidBody::Above(*center->target) : nullptr;
    if (!bus) return;
    targetSpeed = glm::length(Vec2(bus->velocity.x, bus->velocity.z));

    if (IsOnALine()) {
        time = 0;
        ShowBar(0);
    } else {
        // Shows the progress worked out last frame, as the new value is only computed after Hold.
        ShowBar(progress);
        Hold();
    }
    progress = time / completeTime;
}

bool ParkArea::IsOnALine() const {
    return std::ranges::any_of(Sides, [](const Ref<ParkTriger>& side) { return side->hitCount != 0; });
}

void ParkArea::Hold() {
    // The cap depends on speed. With completeTime 2, a bus above kRestSpeed stops at 1 second, and
    // one that had reached 1.8 drops back to 1, so the bay cannot complete until it slows down.
    time = std::min(time + Clock::Delta(), targetSpeed > kRestSpeed ? completeTime / 2 : completeTime);
    if (time < completeTime) return;
    // Set before the messages go out, and from then on OnFrame returns at once, so the bay reports
    // only once.
    succeed = true;
    RemoveBar();
    object().Send("ParkOK", center->target.Get());
    Notifications::Post(this, ParkCompleteSendMessge);
}

void ParkArea::ShowBar(float fill) {
    if (!bar) {
        if (const Object* original = FindTemplate("ParkInfo")) bar = Instantiate(*original).Get<ParkInfo>();
    }
    if (bar) bar->SetBar(fill);
}

void ParkArea::RemoveBar() {
    if (bar) Destroy(bar->object());
}

}  // namespace nextstop
