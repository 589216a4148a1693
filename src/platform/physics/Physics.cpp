#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/bullet/Fixture.h"
#include "platform/physics/bullet/Queries.h"

namespace nextstop::Physics {

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
    constexpr float kFarthest = 1e4f;  // An endless ray needs an end to be computed with.
    return Linecast(origin, origin + Normalized(direction) * std::min(maxDistance, kFarthest), layers);
}

std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask layers) {
    PhysicsWorld& world = State<PhysicsWorld>();
    world.SyncIfInvalid();
    const auto hit = bullet::CastRay(world.Simulation(), from, to, [layers](const bullet::Fixture& fixture) {
        return !fixture.Settings().isTrigger && layers.Has(fixture.Settings().layer);
    });
    if (!hit) return std::nullopt;
    return RayHit{hit->fixture->Owner(), hit->point, hit->normal, glm::distance(from, hit->point), TextureCoord(*hit)};
}

}  // namespace nextstop::Physics
