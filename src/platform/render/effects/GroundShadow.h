#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/effects/GroundPlane.h"

namespace nextstop {

/// The soft shadow that a box or a column standing on the object's origin casts away from the sun.
class GroundShadow : public Renderer {
public:
    static void Describe(Description<GroundShadow>& d);

    GroundShadow() { maxDistance = 120; }

    /// Width, height and length of what casts it.
    Vec3 size{1};
    /// An oval footprint, for people and trees.
    bool round = false;
    float opacity = 0.38f;
    /// Metres over which its edge fades.
    float softness = 0.35f;
    /// Looks for the ground below whenever it moves. Without it, or with none found, the ground is at the origin.
    bool findsGround = false;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;
    void OnAfterFrame() override;

private:
    GroundProbe ground_;
};

}  // namespace nextstop
