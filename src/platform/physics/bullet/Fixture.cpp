/*
 * Gives one collider its own collision object, the proxy, and keeps it in place. The constructor
 * enters it with the simulation and with its body, if any, and the destructor withdraws it from
 * both. The stored pose is relative to the body, so Follow is enough when the body moves, while
 * Move is for a change within that frame.
 */
#include "platform/physics/bullet/Fixture.h"

#include "platform/physics/bullet/Body.h"
#include "platform/physics/bullet/Convert.h"
#include "platform/physics/bullet/Shapes.h"
#include "platform/physics/bullet/Simulation.h"

namespace nextstop::bullet {

Fixture::Fixture(Simulation& simulation, Collider& owner, FixtureSettings settings, const Pose& pose)
    : simulation_(simulation),
      owner_(owner),
      settings_(std::move(settings)),
      pose_(pose),
      shape_(MakeShape(settings_.geometry)) {
    proxy_.setCollisionShape(shape_.get());
    proxy_.setWorldTransform(WorldTransform());
    proxy_.setFriction(settings_.friction);
    proxy_.setRestitution(settings_.bounciness);
    proxy_.setUserPointer(this);
    proxy_.setActivationState(ISLAND_SLEEPING);  // Bullet skips what sleeps, which is what makes scenery free.
    simulation_.Add(*this);
    if (settings_.body) settings_.body->Attach(*this);
}

Fixture::~Fixture() {
    if (settings_.body) settings_.body->Detach(*this);
    simulation_.Remove(*this);
}

Fixture* Fixture::Of(const btCollisionObject& object) {
    // A body's user pointer holds a Body, which must not be cast to a Fixture.
    return btRigidBody::upcast(&object) ? nullptr : static_cast<Fixture*>(object.getUserPointer());
}

void Fixture::Move(const Pose& pose) {
    if (pose == pose_) return;
    pose_ = pose;
    if (settings_.body) {
        settings_.body->Reshape();
    } else if (!settings_.isTrigger) {
        // Bodies asleep against this scenery would otherwise stay as they were.
        simulation_.WakeBodies();
    }
    Follow();
}

void Fixture::Follow() {
    proxy_.setWorldTransform(WorldTransform());
    simulation_.World().updateSingleAabb(&proxy_);
}

btTransform Fixture::WorldTransform() const {
    return ToBullet(settings_.body ? settings_.body->GetPose() * pose_ : pose_);
}

}  // namespace nextstop::bullet
