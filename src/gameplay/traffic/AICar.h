#pragma once

#include "platform/physics/Listeners.h"
#include "platform/scene/Component.h"

namespace nextstop {

/// A link in the chain that traffic follows. One that is enabled removes itself before its first frame, so tiles carry
/// theirs disabled.
class RoadPoint : public Component, public TriggerListener {
public:
    static void Describe(Description<RoadPoint>& d);

    Ref<RoadPoint> next;

    /// At the end of a chain: goes on as `other` does, which is removed.
    void Join(RoadPoint& other);

    void OnFirstFrame() override { Destroy(object()); }
    void OnTriggerEnter(Collider& other) override;
};

/// A car that drives from road point to road point at a steady speed, and straight on after the last.
class AICar : public Component {
public:
    static void Describe(Description<AICar>& d);

    Ref<RoadPoint> point;
    // Its angles before the latest turn, and those it is turning to.
    Vec3 oldRotation{0};
    Vec3 saveangle{0};

    void OnFrame() override;
    void OnPhysicsStep() override;
};

}  // namespace nextstop
