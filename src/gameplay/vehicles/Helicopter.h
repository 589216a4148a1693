#pragma once

#include "platform/physics/RigidBody.h"

namespace nextstop {

BOOST_DEFINE_ENUM_CLASS(HelicoperState, Land, Fly)

/// Flies by four axes: "LeftVertical" below zero spools up and climbs, "LeftHorizontal" turns, and "Vertical" and
/// "Horizontal" move it level.
class Helicopter : public Component {
public:
    static void Describe(Description<Helicopter>& d);

    bool isCanUse = false;
    float powerSpeed = 0.1f;                                                        ///< Of full power, a second.
    float upAcceleration = 200, sideAcceleration = 200, forwardAcceleration = 200;  ///< m/s^2
    float maxSpeed = 10;                                                            ///< m/s
    float stableValue = 0.0001f;                                                    ///< How hard it rights itself.
    float landDetectDistance = 1;                                                   ///< m
    Ref<Object> body;  ///< The model, which tilts and bobs.
    // Kept for a template's own use; nothing here reads them.
    float changeToFlyStateTime = 1;
    float force = 1000;

    float powerValue = 0;  ///< Of the rotor, 0..1.
    Vec3 bodyAngle;
    Ref<RigidBody> rigibody;
    HelicoperState state = HelicoperState::Land;

    void OnFirstFrame() override { rigibody = object().GetOrAdd<RigidBody>(); }
    void OnPhysicsStep() override;

private:
    void Spool(bool up);
    void Fly(float descent);
    void Stabilise();
};

/// Spins about its own Z with the power of the helicopter at its root.
class Airscrew : public Component {
public:
    static void Describe(Description<Airscrew>& d);

    float maxSpeed = 2000;  ///< Degrees a second.

    Ref<Helicopter> helicopter;
    float nowSpeed = 0;

    void OnFirstFrame() override { helicopter = object().Root().Require<Helicopter>(); }
    void OnFrame() override;
};

}  // namespace nextstop
