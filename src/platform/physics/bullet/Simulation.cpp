/*
 * Steps the Bullet world and reports what touched. Step first wakes the bodies if something asked
 * for it, then has Bullet find the contacts, drop those at seams and solve the rest, and last lets
 * each body finish. Touches reads the manifolds that this leaves behind. Requests to wake only
 * raise a flag, so several removals between two steps cost one round of waking.
 */
#include "platform/physics/bullet/Simulation.h"

#include <utility>

#include "platform/physics/bullet/Body.h"
#include "platform/physics/bullet/Convert.h"
#include "platform/physics/bullet/Fixture.h"
#include "platform/physics/bullet/Seams.h"

namespace nextstop::bullet {
namespace {

/// Bullet remembers points that have drifted apart; those closer than this still touch. m.
constexpr float kTouchDistance = 0.02f;

/// The stock pools, made for thousands of contacts, would take several megabytes.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    // These are no hard limits: when a pool is full, the dispatcher takes memory from the heap.
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

// An object without a fixture of its own must be a body's, with the Body as its user pointer. The
// child index from the contact then tells which of its solids was met. The result can be null.
Fixture* FixtureAt(const btCollisionObject& object, int child) {
    if (Fixture* fixture = Fixture::Of(object)) return fixture;
    return static_cast<const Body*>(object.getUserPointer())->Solid(child);
}

bool IsDynamic(const btBroadphaseProxy& proxy) {
    return !static_cast<const btCollisionObject*>(proxy.m_clientObject)->isStaticOrKinematicObject();
}

}  // namespace

// This callback replaces Bullet's own test of groups and masks, so it has to repeat it. Both sides
// must agree: an object on layer 3 has the group 8, and the other's mask needs that bit, and the
// reverse. A mask of 0 therefore refuses every pair. Two objects that are both static or kinematic
// are left out as well.
bool Simulation::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) &&
           (b->m_collisionFilterGroup & a->m_collisionFilterMask) && (IsDynamic(*a) || IsDynamic(*b));
}

Simulation::DynamicsWorld::DynamicsWorld(Simulation& owner)
    : btDiscreteDynamicsWorld(&owner.dispatcher_, &owner.broadphase_, &owner.solver_, &owner.configuration_),
      owner(owner) {}

void Simulation::DynamicsWorld::performDiscreteCollisionDetection() {
    btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
    DropSeamContacts(owner);
}

Simulation::Simulation() : configuration_(SmallPools()) {
    // Bullet now refreshes the bounding boxes of active objects only, so whatever moves an
    // inactive one must see to its box.
    world_.setForceUpdateAllAabbs(false);
    world_.getPairCache()->setOverlapFilterCallback(&filter_);
}

void Simulation::Step(float seconds) {
    // The flag is cleared before the work, so a request that comes in during the step holds for
    // the next one.
    if (std::exchange(wake_, false)) {
        for (Body* body : bodies_) body->Wake();
    }
    // With no substeps allowed, Bullet takes the whole time as one step instead of cutting it into
    // fixed ones.
    world_.stepSimulation(seconds, 0);
    for (Body* body : bodies_) body->FinishStep();
}

std::vector<Touch> Simulation::Touches() const {
    std::vector<Touch> touches;
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // An impulse proves a touch whatever the distance: points 0.03 apart count if the
            // solver pushed there, and are skipped if not.
            if (point.getDistance() > kTouchDistance && point.getAppliedImpulse() <= 0) continue;
            Fixture* a = FixtureAt(*manifold.getBody0(), point.m_index0);
            Fixture* b = FixtureAt(*manifold.getBody1(), point.m_index1);
            if (a && b)
                touches.push_back({a, b, FromBullet(point.m_positionWorldOnB), FromBullet(point.m_normalWorldOnB)});
        }
    }
    return touches;
}

void Simulation::SetLayersMeet(int a, int b, bool meet) {
    // The bits say what is ignored, so all layers meet at first. Both directions are written to
    // keep the table symmetric: parting 2 and 5 sets bit 5 in entry 2 and bit 2 in entry 5.
    for (const auto& [one, other] : {std::pair(a, b), std::pair(b, a)}) {
        unsigned& ignored = ignored_.at(one);
        ignored = meet ? ignored & ~(1u << other) : ignored | 1u << other;
    }
}

void Simulation::Remove(Body& body) {
    // Step walks this list, so a body must be out of it before it dies.
    std::erase(bodies_, &body);
    WakeBodies();
}

void Simulation::Add(Fixture& fixture) {
    const FixtureSettings& settings = fixture.Settings();
    // Triggers and the fixtures of a body get an empty mask, with which PairFilter lets them make
    // no contacts. The mask is read here once, which is why a later SetLayersMeet does not reach
    // this fixture.
    const bool isSolidScenery = !settings.body && !settings.isTrigger;
    world_.addCollisionObject(&fixture.Proxy(), static_cast<int>(1u << settings.layer),
                              isSolidScenery ? static_cast<int>(LayersMet(settings.layer)) : 0);
}

void Simulation::Remove(Fixture& fixture) {
    world_.removeCollisionObject(&fixture.Proxy());
    // Nothing rests on a trigger, so its going wakes nobody.
    if (!fixture.Settings().isTrigger) WakeBodies();
}

}  // namespace nextstop::bullet
