#include "platform/render/effects/GroundPlane.h"

#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

namespace nextstop {
namespace {

constexpr float kClearance = 0.03f;
/// The least upward share of a normal that still counts as ground, and not as a wall.
constexpr float kLeastLevel = 0.5f;

std::optional<GroundPlane> GroundUnder(Vec3 place, const Object& object, float reach) {
    const RigidBody* body = object.GetInParents<RigidBody>();
    const Object& owner = body ? body->object() : object;
    while (const std::optional<RayHit> hit = Physics::Raycast(place, -kUp, reach)) {
        if (hit->normal.y > kLeastLevel && !hit->collider->object().IsUnder(owner))
            return GroundPlane{hit->point, hit->normal};
        place = hit->point - kUp * kClearance;
        reach -= hit->distance + kClearance;
        if (reach <= 0) break;
    }
    return std::nullopt;
}

}  // namespace

void GroundProbe::Update(const Object& object, float lift, float reach) {
    const Transform& transform = object.transform();
    if (std::exchange(version_, transform.Version()) == transform.Version()) return;
    found_ = GroundUnder(transform.Position() + transform.Up() * lift, object, reach);
}

Vec3 GroundPlane::At(Vec3 place) const {
    place.y += glm::dot(point - place, normal) / normal.y + kClearance;
    return place;
}

}  // namespace nextstop
