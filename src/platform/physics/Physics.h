#pragma once

#include "platform/physics/colliders/Collider.h"
#include "platform/render/effects/GroundPlane.h"
#include "platform/scene/Layers.h"

namespace nextstop {

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    Vec2 textureCoord;  ///< On a mesh collider; zero on any other.
};

/// Casts see colliders where the last physics step left them. They pass through triggers, and out of a collider that
/// they start in.
namespace Physics {

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers = {});
std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask layers = {});
/// The first surface down from `place` within `reach` that is level enough to stand on, passing over the body that
/// `object` belongs to.
std::optional<GroundPlane> GroundUnder(Vec3 place, const Object& object, float reach);

}  // namespace Physics
}  // namespace nextstop
