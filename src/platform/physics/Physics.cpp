/*
 * Answers ray queries against the physics world. Raycast and GroundUnder both end in Linecast,
 * which first brings the world up to date and ignores triggers.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/bullet/Fixture.h"
#include "platform/physics/bullet/Queries.h"

namespace nextstop::Physics {

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
    constexpr float kFarthest = 1e4f;  // An endless ray needs an end to be computed with.
    return Linecast(origin, origin + Normalized(direction) * std::min(maxDistance, kFarthest), layers);
}

// `layers` chooses what can be hit. The result's distance is measured from `from`, and it is empty
// when nothing is in the way.
std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask layers) {
    PhysicsWorld& world = State<PhysicsWorld>();
    world.SyncIfInvalid();
    const auto hit = bullet::CastRay(world.Simulation(), from, to, [layers](const bullet::Fixture& fixture) {
        return !fixture.Settings().isTrigger && layers.Has(fixture.Settings().layer);
    });
    if (!hit) return std::nullopt;
    return RayHit{hit->fixture->Owner(), hit->point, hit->normal, glm::distance(from, hit->point), TextureCoord(*hit)};
}

// Looks down through whatever is too steep or belongs to the object itself, its whole body
// included. A 45° slope has an upward share of 0.71 and counts; a 70° one has 0.34 and does not.
std::optional<GroundPlane> GroundUnder(Vec3 place, const Object& object, float reach) {
    constexpr float kLeastLevel = 0.5f;  // the least upward share of a normal that is ground, and not a wall
    const RigidBody* body = object.GetInParents<RigidBody>();
    const Object& owner = body ? body->object() : object;
    while (const std::optional<RayHit> hit = Raycast(place, -kUp, reach)) {
        if (hit->normal.y > kLeastLevel && !hit->collider->object().IsUnder(owner))
            return GroundPlane{hit->point, hit->normal};
        // Starts again just below the surface, or the next ray would hit it once more.
        place = hit->point - kUp * GroundPlane::kClearance;
        reach -= hit->distance + GroundPlane::kClearance;
        if (reach <= 0) break;
    }
    return std::nullopt;
}

}  // namespace nextstop::Physics
