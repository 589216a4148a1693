/*
 * Runs a helicopter as two states stepped with the physics. On the ground Spool builds up rotor
 * power, and at full power it hands over to Fly, which applies thrust and turning and rights the
 * craft; descending close to something below lands it again. Airscrew only reads powerValue to set
 * its spin.
 */
#include "gameplay/vehicles/Helicopter.h"

#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tweens.h"

namespace nextstop {
namespace {

constexpr float kMostTilt = 30;  // Degrees.

}  // namespace

void Helicopter::Describe(Description<Helicopter>& d) {
    d.Field("isCanUse", &Helicopter::isCanUse)
        .Field("powerSpeed", &Helicopter::powerSpeed)
        .Field("changeToFlyStateTime", &Helicopter::changeToFlyStateTime)
        .Field("force", &Helicopter::force)
        .Field("upAcceleration", &Helicopter::upAcceleration)
        .Field("sideAcceleration", &Helicopter::sideAcceleration)
        .Field("forwardAcceleration", &Helicopter::forwardAcceleration)
        .Field("maxSpeed", &Helicopter::maxSpeed)
        .Field("stableValue", &Helicopter::stableValue)
        .Field("landDetectDistance", &Helicopter::landDetectDistance)
        .Field("body", &Helicopter::body)
        .State("powerValue", &Helicopter::powerValue)
        .State("bodyAngle", &Helicopter::bodyAngle)
        .State("rigibody", &Helicopter::rigibody)
        .State("state", &Helicopter::state);
}

void Helicopter::OnPhysicsStep() {
    if (!isCanUse) return;
    const float descent = Input::Axis("LeftVertical");
    if (state == HelicoperState::Land) Spool(descent < 0);
    // Tested after Spool, so the step that reaches full power already flies.
    if (state == HelicoperState::Fly) Fly(descent);
    // Needs a downward command as well as ground in range, otherwise the craft would land again at
    // the moment it takes off.
    if (descent > 0 && Physics::Raycast(transform().Position(), -kUp, landDetectDistance)) {
        // The bobbing loops forever, so landing has to end it.
        Tweens::Kill(*body);
        state = HelicoperState::Land;
        rigibody->useGravity = true;
    }
}

void Helicopter::Spool(bool up) {
    // At 0.1 a second a cold start takes ten seconds. Landing keeps the power, which then runs
    // down: after 2 seconds it is 0.8, and taking off again needs only 2 more.
    powerValue = MoveTowards(powerValue, up ? 1 : 0, powerSpeed * Clock::Delta());
    if (!up || powerValue < 1) return;
    state = HelicoperState::Fly;
    // With gravity off the craft holds its height without input, until landing turns it back on.
    rigibody->useGravity = false;
    Tweens::LocalMoveAlong(*body, 1, 0.5f, 1).Eased(Ease::InOutSine).Loops(kLoopForever, LoopType::Yoyo);
}

void Helicopter::Fly(float descent) {
    const float side = Input::Axis("Horizontal"), forward = Input::Axis("Vertical");
    // Tilts the model alone, not the rigid body, so the thrust below keeps its direction. Full
    // right steering eases towards -30 degrees.
    bodyAngle.z = Lerp(bodyAngle.z, side * -kMostTilt, Clock::Delta() * 2);
    bodyAngle.x = Lerp(bodyAngle.x, forward * kMostTilt, Clock::Delta());
    body->transform().SetLocalAngles(bodyAngle);

    // Climbing is a negative axis, so it is negated: -1 gives 200 m/s^2 upwards.
    const Vec3 thrust{side * sideAcceleration, -descent * upAcceleration, forward * forwardAcceleration};
    rigibody->AddForce(transform().DirectionToWorld(thrust), ForceMode::Acceleration);
    rigibody->AddTorque(kUp * Input::Axis("LeftHorizontal"), ForceMode::Acceleration);
    Stabilise();
    // Shortens the velocity but keeps its direction: (12, 0, 16) is 20 m/s and becomes (6, 0, 8)
    // at a limit of 10.
    if (glm::length(rigibody->velocity) > maxSpeed) rigibody->velocity = Normalized(rigibody->velocity) * maxSpeed;
}

// An angle just past level reads near 0 on one side and near 360 on the other, so its distance from 180 points back.
void Helicopter::Stabilise() {
    // A roll of 5 degrees gives -175 and one of 355 gives 175, so each is pushed back towards
    // level. The push is strongest near level and fades towards upside down.
    const Vec3 fromUpsideDown = transform().Angles() - 180.0f;
    const Vec3 nudge = transform().Forward() * fromUpsideDown.z + transform().Right() * fromUpsideDown.x;
    rigibody->AddTorque(nudge * stableValue, ForceMode::VelocityChange);
}

void Airscrew::Describe(Description<Airscrew>& d) {
    d.Field("maxSpeed", &Airscrew::maxSpeed)
        .State("helicopter", &Airscrew::helicopter)
        .State("nowSpeed", &Airscrew::nowSpeed);
}

void Airscrew::OnFrame() {
    // Reaches top speed a little before full power, at about 0.91; half power gives 1100 of 2000
    // degrees a second.
    nowSpeed = Clamp01(helicopter->powerValue * 1.1f) * maxSpeed;
    transform().Rotate({0, 0, nowSpeed * Clock::Delta()});
}

}  // namespace nextstop
