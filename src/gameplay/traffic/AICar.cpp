/*
 * Steers cars along a linked chain of road points. OnFrame turns the car towards its current point
 * and moves on to the next when near, while OnPhysicsStep drives it along whatever way it faces.
 * With no point left only the steering stops.
 */
#include "gameplay/traffic/AICar.h"

#include "platform/physics/RigidBody.h"
#include "platform/physics/colliders/Collider.h"

namespace nextstop {
namespace {

constexpr float kSpeed = 10;         // m/s
constexpr float kTurnRate = 100;     // degrees a second
constexpr float kArrivedWithin = 3;  // metres
constexpr float kDownForce = 10000;  // N

}  // namespace

void RoadPoint::Describe(Description<RoadPoint>& d) {
    d.Field("next", &RoadPoint::next).Method("LoadCar", [](RoadPoint&) {});
}

void RoadPoint::Join(RoadPoint& other) {
    next = other.next;
    Destroy(other.object());
}

void RoadPoint::OnTriggerEnter(Collider& other) {
    RoadPoint* point = other.object().Get<RoadPoint>();
    // Only an open end joins, so a link that already exists is not overwritten.
    if (point && !next) Join(*point);
}

void AICar::Describe(Description<AICar>& d) {
    d.Field("point", &AICar::point).State("oldRotation", &AICar::oldRotation).State("saveangle", &AICar::saveangle);
}

void AICar::OnFrame() {
    if (!point) return;
    const Vec3 toPoint = point->transform().Position() - transform().Position();
    oldRotation = transform().Angles();
    // Keeps the heading alone, so a higher or lower point does not pitch the car.
    saveangle = {0, ToEuler(LookRotation(toPoint)).y, 0};

    const Quat wanted = FromEuler(saveangle);
    const float left = Angle(transform().Rotation(), wanted);
    // Dividing by the angle left gives a steady turn: in 0.02 seconds the car may turn 2 degrees,
    // so with 40 left the fraction is 0.05. The test avoids dividing by zero.
    if (left > 0) transform().SetRotation(Slerp(transform().Rotation(), wanted, kTurnRate * Clock::Delta() / left));
    if (glm::length(toPoint) < kArrivedWithin) point = point->next;
}

void AICar::OnPhysicsStep() {
    RigidBody& body = object().Require<RigidBody>();
    // Replaces the vertical speed as well, so the downward force has to be applied anew at each
    // step.
    body.velocity = transform().Forward() * kSpeed;
    body.AddForce(-transform().Up() * kDownForce);
}

}  // namespace nextstop
