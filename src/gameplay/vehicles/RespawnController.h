#pragma once

#include "platform/physics/Listeners.h"
#include "platform/reflect/RectCodec.h"

namespace nextstop {

/// Drops its object from a random place at the start, and again whenever it hits `RespawnCollider`.
class RespawnController : public Component, public CollisionListener {
public:
    static void Describe(Description<RespawnController>& d);

    float StartingMinHeight = 20;
    float StartingMaxHeight = 40;
    Rect StartingRange = Rect::At({-5, -5}, {10, 10});  ///< World x and z.
    Ref<Collider> RespawnCollider;

    void OnFirstFrame() override { DropIn(); }
    void OnCollisionEnter(const Collision& collision) override;

private:
    void DropIn();
};

}  // namespace nextstop
