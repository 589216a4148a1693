#pragma once

#include "platform/physics/ContactEvents.h"

namespace nextstop {

namespace bullet {
class Simulation;
}

/// Keeps the simulation and the scene in step. Game code goes through the components and Physics.h; this is the
/// machinery under them. Every component leaves its list when it stops running.
class PhysicsWorld : public System {
public:
    /// Reads the pairs of layers that never meet from "layersApart" in data/project.json.
    PhysicsWorld();
    ~PhysicsWorld() override;

    void Run(Phase phase) override;

    void Add(RigidBody& body) { bodies_.push_back(&body); }
    void Remove(RigidBody& body) { std::erase(bodies_, &body); }
    void Add(Collider& collider) { colliders_.push_back(&collider); }
    void Remove(Collider& collider);

    /// A collider has come or changed shape, and the next cast must see that.
    void Invalidate() { invalid_ = true; }
    void SyncIfInvalid();

    bullet::Simulation& Simulation() { return *simulation_; }

private:
    void Sync();
    void Step();
    void ShowBodies(float blend);

    std::unique_ptr<bullet::Simulation> simulation_;
    std::vector<RigidBody*> bodies_;
    std::vector<Collider*> colliders_;
    ContactEvents events_;
    bool invalid_ = false;
};

}  // namespace nextstop
