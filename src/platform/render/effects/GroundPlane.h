#pragma once

#include "platform/scene/Object.h"

namespace nextstop {

/// The ground near an object, taken as flat: what shadows and pools of light lie on.
struct GroundPlane {
    /// How far above the surface what lies on it is drawn.
    static constexpr float kClearance = 0.03f;

    Vec3 point;
    Vec3 normal = kUp;

    /// The point of the plane straight above or below `place`, lifted clear of the surface.
    Vec3 At(Vec3 place) const;
};

/// Finds the solid ground under a place, passing over the body that `object` belongs to. Physics answers it, so that
/// drawing needs no physics; without it there is no ground.
struct GroundFinder {
    std::function<std::optional<GroundPlane>(Vec3 place, const Object& object, float reach)> find;
};

/// Keeps track of the solid ground under an object, passing over the body that the object belongs to.
class GroundProbe {
public:
    /// Looks down for `reach` metres from `lift` above the object, if it has moved. A cast can wake new colliders, so
    /// this belongs in the frame and never in drawing.
    void Update(const Object& object, float lift, float reach);
    /// The ground last found or, with none, level ground through `fallback`.
    GroundPlane Or(Vec3 fallback) const { return found_.value_or(GroundPlane{fallback}); }

private:
    std::optional<GroundPlane> found_;
    std::optional<uint32_t> version_;
};

}  // namespace nextstop
