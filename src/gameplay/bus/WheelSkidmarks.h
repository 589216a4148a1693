#pragma once

#include "platform/physics/wheel/WheelCollider.h"

namespace nextstop {

class SkidTrail;

/// The slips beyond which a tyre squeals, smokes and marks the road.
constexpr float kSidewaysSkid = 0.25f;
constexpr float kForwardSkid = 0.5f;

/// A wheel's ground hit; all zero in the air.
inline WheelHit HitOf(const WheelCollider& wheel) {
    return wheel.GroundHit().value_or(WheelHit());
}

inline bool IsSkidding(const WheelHit& hit) {
    return std::abs(hit.sidewaysSlip) > kSidewaysSkid || std::abs(hit.forwardSlip) > kForwardSkid;
}

/// Leaves marks on the ground where the wheel collider on its object slides.
class WheelSkidmarks : public Component {
public:
    static void Describe(Description<WheelSkidmarks>&) {}

    void OnFirstFrame() override;
    void OnPhysicsStep() override;

private:
    Ref<WheelCollider> wheel_;
    Ref<SkidTrail> trail_;
};

}  // namespace nextstop
