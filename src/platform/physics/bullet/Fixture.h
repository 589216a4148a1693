#pragma once

#include <btBulletCollisionCommon.h>

#include "platform/physics/Geometry.h"

namespace nextstop {
class Collider;
}

namespace nextstop::bullet {

class Body;
class Simulation;

/// Everything about a fixture that cannot change without making a new one.
struct FixtureSettings {
    Geometry geometry;
    Body* body = nullptr;  ///< None for scenery.
    int layer = 0;
    bool isTrigger = false;
    float friction = 0;
    float bounciness = 0;

    bool operator==(const FixtureSettings&) const = default;
};

/// One collider's presence in the simulation. Casts and overlap tests see every fixture by itself; the contact solver
/// sees solid scenery through its fixture and a body's solid fixtures through the body's compound shape.
class Fixture {
public:
    /// `pose` is in the body's frame when there is a body, else in the world.
    Fixture(Simulation& simulation, Collider& owner, FixtureSettings settings, const Pose& pose);
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;
    ~Fixture();

    /// The fixture that `object` stands for; none when it is a body.
    static Fixture* Of(const btCollisionObject& object);

    void Move(const Pose& pose);
    /// Catches up with a body that has moved.
    void Follow();

    Collider& Owner() const { return owner_; }
    const FixtureSettings& Settings() const { return settings_; }
    const Pose& LocalPose() const { return pose_; }
    btCollisionObject& Proxy() { return proxy_; }
    btCollisionShape& Shape() const { return *shape_; }

private:
    btTransform WorldTransform() const;

    Simulation& simulation_;
    Collider& owner_;
    FixtureSettings settings_;
    Pose pose_;
    std::unique_ptr<btCollisionShape> shape_;
    btCollisionObject proxy_;
};

}  // namespace nextstop::bullet
