#include "platform/physics/bullet/Seams.h"

#include "platform/physics/bullet/Convert.h"
#include "platform/physics/bullet/Fixture.h"
#include "platform/physics/bullet/Queries.h"
#include "platform/physics/bullet/Simulation.h"

namespace nextstop::bullet {
namespace {

/// A contact that takes less than this from a body's speed does no harm. m/s.
constexpr float kHarmlessSpeed = 0.01f;
/// What sticks out of a surface by less than this counts as flush with it. m.
constexpr float kFlush = 0.15f;
constexpr float kProbeLength = 0.4f;

/// `point` is on the scenery, and `normal` points away from it.
bool IsSeam(Simulation& simulation, const btRigidBody& body, Vec3 point, Vec3 normal) {
    const Vec3 velocity = FromBullet(body.getLinearVelocity());
    if (glm::dot(velocity, normal) > -kHarmlessSpeed) return false;
    const unsigned met = body.getBroadphaseHandle()->m_collisionFilterMask;
    const auto isScenery = [met](const Fixture& fixture) {
        const FixtureSettings& settings = fixture.Settings();
        return !settings.body && !settings.isTrigger && (met >> settings.layer & 1);
    };

    // Just before a true obstacle there is open air. Before a seam there is the surface that the body slides on.
    const Vec3 center = FromBullet(body.getCenterOfMassPosition());
    const Vec3 heading = Normalized(velocity);
    // The probe is set low and never rises, or it would pass over the top of a wall.
    const Vec3 before = point - (heading + kUp / 2.0f) * kFlush;
    Vec3 abreast = center + heading * glm::dot(before - center, heading);
    abreast.y = std::max(abreast.y, before.y);
    const auto surface = CastRay(simulation, abreast, before + Normalized(before - abreast) * kProbeLength, isScenery);
    if (!surface || glm::dot(surface->point - point, normal) < kFlush / 10) return false;

    // So it is in a corner, but there the obstacle also stands out from that surface.
    const Vec3 beside = surface->point + surface->normal * kFlush;
    const Vec3 along = Normalized(velocity - surface->normal * glm::dot(velocity, surface->normal));
    const float clearance = glm::dot(point - beside, along) + kProbeLength;
    return glm::dot(point - beside, surface->normal) < 0 &&
           !CastRay(simulation, beside - along * kProbeLength, beside + along * clearance, isScenery);
}

}  // namespace

void DropSeamContacts(Simulation& simulation) {
    btDispatcher& dispatcher = *simulation.World().getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const btRigidBody* a = btRigidBody::upcast(manifold.getBody0());
        const btRigidBody* b = btRigidBody::upcast(manifold.getBody1());
        if (!a == !b) continue;
        for (int j = manifold.getNumContacts() - 1; j >= 0; --j) {
            const btManifoldPoint& contact = manifold.getContactPoint(j);
            const Vec3 point = FromBullet(a ? contact.m_positionWorldOnB : contact.m_positionWorldOnA);
            const Vec3 normal = FromBullet(a ? contact.m_normalWorldOnB : -contact.m_normalWorldOnB);
            if (IsSeam(simulation, a ? *a : *b, point, normal)) manifold.removeContactPoint(j);
        }
    }
}

}  // namespace nextstop::bullet
