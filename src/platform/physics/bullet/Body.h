#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/physics/BodySettings.h"
#include "platform/physics/Geometry.h"
#include "platform/physics/wheel/BodyMotion.h"

namespace nextstop::bullet {

class Fixture;
class Simulation;

/// A Bullet body whose shape is the compound of its solid fixtures. Bullet keeps a body's origin at its centre of
/// mass; this class speaks of the object's own origin and hides the difference. Its fixtures must go before it does.
class Body {
public:
    Body(Simulation& simulation, const Pose& pose);
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body();

    void Attach(Fixture& fixture);
    void Detach(Fixture& fixture);
    /// Notes that a fixture has moved within the body.
    void Reshape() { stale_ = true; }
    /// Brings shape and mass up to date; cheap when nothing has changed.
    void Configure(const BodySettings& settings);

    const Pose& GetPose() const { return pose_; }
    /// In its own frame.
    Vec3 CenterOfMass() const { return centerOfMass_; }
    /// A kinematic body travels there during the next step; any other is simply there.
    void Move(const Pose& pose);
    /// Reads the result of a step.
    void FinishStep();

    BodyMotion Motion() const;
    void SetVelocity(Vec3 velocity, Vec3 angularVelocity);
    bool IsAwake() const { return body_.isActive(); }
    void Wake() { body_.activate(); }

    const std::vector<Fixture*>& Fixtures() const { return fixtures_; }
    /// The fixture behind a child of the compound shape.
    Fixture* Solid(int child) const;

private:
    void Rebuild();
    Vec3 MiddleOfSolids() const;
    btTransform MassFrame() const;

    Simulation& simulation_;
    BodySettings settings_;
    Pose pose_;
    Vec3 centerOfMass_;
    std::vector<Fixture*> fixtures_;
    std::vector<Fixture*> solids_;  ///< In the order of the compound's children.
    btCompoundShape shape_{false};
    btRigidBody body_;
    bool stale_ = true;
};

}  // namespace nextstop::bullet
