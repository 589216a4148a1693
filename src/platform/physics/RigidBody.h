#pragma once

#include "platform/physics/BodySettings.h"
#include "platform/physics/Geometry.h"
#include "platform/scene/Component.h"

namespace nextstop {

class WheelCollider;
struct BodyMotion;
namespace bullet {
class Body;
}

enum class ForceMode {
    Force,           ///< N, for the length of the next step.
    Acceleration,    ///< The same, whatever the mass.
    Impulse,         ///< N s
    VelocityChange,  ///< The same, whatever the mass.
};

/// Lets physics move its object, with the colliders and wheels at and under it. Within a physics step the transform
/// holds the true pose; within a frame, a blend of the last two. Setting the transform moves the body there.
class RigidBody : public Component, public BodySettings {
public:
    static void Describe(Description<RigidBody>& d);
    /// The nearest running body at or above `object`.
    static RigidBody* Above(const Object& object);

    RigidBody();
    ~RigidBody() override;

    Vec3 velocity;         ///< m/s, of the centre of mass.
    Vec3 angularVelocity;  ///< rad/s, in world axes.

    // All in world axes. They act in the next step.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);

    Vec3 WorldCenterOfMass() const;
    Vec3 VelocityAt(Vec3 point) const { return velocity + glm::cross(angularVelocity, point - WorldCenterOfMass()); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Collider;
    friend class ContactEvents;
    friend class PhysicsWorld;
    friend class WheelCollider;

    /// Where `point` of an object under the body lies in the body's unscaled frame. It does not depend on where the
    /// body is, to the last bit.
    Pose PoseOfPart(const Object& part, Vec3 point) const;
    /// Takes over whatever the game has done to the transform.
    void ReadTransform();
    /// Shows the pose `blend` of the way through the last step.
    void WriteTransform(float blend);
    void BeginStep(float step);
    void ApplyForces(BodyMotion& motion, float step) const;
    void FinishStep();

    /// What has been added since the last step.
    struct Pushes {
        Vec3 velocityChange;
        Vec3 angularImpulse;
        Vec3 spinChange;
        bool operator==(const Pushes&) const = default;
    };

    std::unique_ptr<bullet::Body> body_;
    std::vector<WheelCollider*> wheels_;
    Pushes pushes_;
    Pose previous_;  ///< Before the last step.
    Pose shown_;     ///< As last seen in the transform.
    Vec3 velocityBeforeContacts_;
};

}  // namespace nextstop
