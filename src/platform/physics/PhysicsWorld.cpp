/*
 * Drives the bodies and colliders through the physics phases, passing state both ways between
 * their transforms and the simulation. A step first takes in what the game has moved, lets the
 * bodies apply velocities and forces, advances the simulation, writes the results back and reports
 * contacts last. Outside the step, bodies are shown at their true pose before physics and at a
 * blend after it.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/bullet/Simulation.h"
#include "platform/reflect/DataFile.h"
#include "platform/scene/Layers.h"

namespace nextstop {

PhysicsWorld::PhysicsWorld() : simulation_(std::make_unique<bullet::Simulation>()) {
    State<GroundFinder>().find = Physics::GroundUnder;
    const Value* apart = Resources::Get<DataFile>("project")->root.Find("layersApart");
    if (!apart) return;
    for (const Value& pair : apart->AsList()) {
        if (pair.AsList().size() != 2) pair.Reject("two layers");
        simulation_->SetLayersMeet(LayerIndex(pair.AsList()[0]), LayerIndex(pair.AsList()[1]), false);
    }
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Run(Phase phase) {
    // Blend 1 puts the true pose back over the one blended for the frame, so that the step starts
    // from it.
    if (phase == Phase::BeforePhysics) ShowBodies(1);
    if (phase == Phase::Physics) Step();
    if (phase == Phase::AfterPhysics) ShowBodies(Clock::PhysicsBlend());
}

void PhysicsWorld::Remove(Collider& collider) {
    std::erase(colliders_, &collider);
    events_.Forget(collider);
}

void PhysicsWorld::SyncIfInvalid() {
    if (invalid_) Sync();
}

void PhysicsWorld::Sync() {
    invalid_ = false;
    for (RigidBody* body : bodies_) body->ReadTransform();
    for (Collider* collider : colliders_) collider->Sync();
}

void PhysicsWorld::Step() {
    const float step = Clock::PhysicsStep();
    Sync();
    for (RigidBody* body : bodies_) body->BeginStep(step);
    simulation_->Step(step);
    for (RigidBody* body : bodies_) body->FinishStep();
    // Comes after every FinishStep, so velocities and transforms already show the outcome of the
    // step.
    events_.Report(*simulation_, colliders_);
}

// All are read before any is written, or a body under another would take its parent's motion for the game's doing.
void PhysicsWorld::ShowBodies(float blend) {
    for (RigidBody* body : bodies_) body->ReadTransform();
    for (RigidBody* body : bodies_) body->WriteTransform(blend);
}

}  // namespace nextstop
