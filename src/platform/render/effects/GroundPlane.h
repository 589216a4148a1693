#pragma once

#include "platform/scene/Object.h"

namespace nextstop {

/// The ground near an object, taken as flat: what shadows and pools of light lie on.
struct GroundPlane {
    Vec3 point;
    Vec3 normal = kUp;

    /// The solid ground under `place`, passing over the body that `object` belongs to. None within `reach` metres.
    static std::optional<GroundPlane> Under(Vec3 place, const Object& object, float reach);

    /// The point of the plane straight above or below `place`, lifted clear of the surface.
    Vec3 At(Vec3 place) const;
};

}  // namespace nextstop
