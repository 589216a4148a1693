/*
 * Puts an object at a random point in a box on its first frame, and again when it strikes the
 * chosen collider.
 */
#include "gameplay/vehicles/RespawnController.h"

#include "platform/app/Random.h"

namespace nextstop {

void RespawnController::Describe(Description<RespawnController>& d) {
    d.Field("StartingMinHeight", &RespawnController::StartingMinHeight)
        .Field("StartingMaxHeight", &RespawnController::StartingMaxHeight)
        .Field("StartingRange", &RespawnController::StartingRange)
        .Field("RespawnCollider", &RespawnController::RespawnCollider);
}

void RespawnController::OnCollisionEnter(const Collision& collision) {
    if (collision.other.Get() == RespawnCollider.Get()) DropIn();
}

void RespawnController::DropIn() {
    // The rectangle is flat, so its y bounds supply world z; the height has its own limits, 20 to
    // 40 by default.
    transform().SetPosition({Random::Range(StartingRange.min.x, StartingRange.max.x),
                             Random::Range(StartingMinHeight, StartingMaxHeight),
                             Random::Range(StartingRange.min.y, StartingRange.max.y)});
}

}  // namespace nextstop
