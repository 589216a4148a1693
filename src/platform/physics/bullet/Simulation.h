#pragma once

#include <btBulletDynamicsCommon.h>

#include <array>
#include <vector>

#include "platform/math/Math.h"

namespace nextstop::bullet {

class Body;
class Fixture;

/// A point at which two solid fixtures press on each other.
struct Touch {
    Fixture* a;
    Fixture* b;
    Vec3 point;
    Vec3 normal;  ///< From `b` towards `a`.
};

/// The Bullet world, and which of its 32 layers meet. Bodies and fixtures enter and leave it by themselves.
class Simulation {
public:
    Simulation();

    void Step(float seconds);
    /// What touched in the last step.
    std::vector<Touch> Touches() const;

    /// Holds for fixtures made from now on.
    void SetLayersMeet(int a, int b, bool meet);
    /// A mask of the layers that `layer` collides with and triggers.
    unsigned LayersMet(int layer) const { return ~ignored_[layer]; }

    /// Scenery has moved or gone, and a sleeping body may have been resting on it.
    void WakeBodies() { wake_ = true; }

    void Add(Body& body) { bodies_.push_back(&body); }
    void Remove(Body& body);
    void Add(Fixture& fixture);
    void Remove(Fixture& fixture);

    btDiscreteDynamicsWorld& World() { return world_; }

private:
    /// Keeps pairs that can never push each other out of the broad phase.
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    /// Looks the contacts over between finding and solving them.
    struct DynamicsWorld : btDiscreteDynamicsWorld {
        explicit DynamicsWorld(Simulation& owner);
        void performDiscreteCollisionDetection() override;

        Simulation& owner;
    };

    std::array<unsigned, 32> ignored_{};
    std::vector<Body*> bodies_;
    bool wake_ = false;
    PairFilter filter_;
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    DynamicsWorld world_{*this};
};

}  // namespace nextstop::bullet
