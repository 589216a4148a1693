/*
 * Turns wheel slip into marks on the road: each physics step marks the contact point while the
 * wheel skids and lifts the trail otherwise, so separate skids stay separate.
 */
#include "gameplay/bus/WheelSkidmarks.h"

#include "platform/render/effects/SkidTrail.h"

namespace nextstop {

void WheelSkidmarks::OnFirstFrame() {
    wheel_ = object().Require<WheelCollider>();
    trail_ = object().GetOrAdd<SkidTrail>();
}

void WheelSkidmarks::OnPhysicsStep() {
    // A wheel in the air gives a hit of zeros, which is no skid, so the trail lifts.
    const WheelHit hit = HitOf(*wheel_);
    if (IsSkidding(hit)) {
        // Slips of 0.3 sideways and -0.4 forward give a strength of 0.7; larger sums stop at 1.
        trail_->Mark(hit.point, hit.normal, Clamp01(std::abs(hit.sidewaysSlip) + std::abs(hit.forwardSlip)));
    } else {
        trail_->Lift();
    }
}

}  // namespace nextstop
