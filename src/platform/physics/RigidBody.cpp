/*
 * Turns the velocities, forces and wheels of a body into the motion the simulation works with, and
 * the resulting pose into the object's transform. Pushes gather in pushes_ until BeginStep spends
 * them, and FinishStep clears them, spent or not. previous_ holds the pose before the step and
 * body_ the one after it, which WriteTransform blends. shown_ remembers what the transform last
 * held, so ReadTransform can tell a move by the game from one by physics.
 */
#include "platform/physics/RigidBody.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/bullet/Body.h"
#include "platform/physics/bullet/Fixture.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/physics/wheel/WheelCollider.h"

namespace nextstop {
namespace {

const Vec3 kGravity{0, -9.81f, 0};

Pose WorldPose(const Transform& transform) {
    return {transform.Position(), transform.Rotation()};
}

bool IgnoresMass(ForceMode mode) {
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

/// Seconds for which a push of that kind acts.
float Duration(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Acceleration ? Clock::PhysicsStep() : 1;
}

}  // namespace

void RigidBody::Describe(Description<RigidBody>& d) {
    d.Field("mass", &RigidBody::mass)
        .Field("drag", &RigidBody::drag)
        .Field("angularDrag", &RigidBody::angularDrag)
        .Field("maxAngularVelocity", &RigidBody::maxAngularVelocity)
        .Field("useGravity", &RigidBody::useGravity)
        .Field("isKinematic", &RigidBody::isKinematic)
        .Field("freezePosition", &RigidBody::freezePosition)
        .Field("freezeRotation", &RigidBody::freezeRotation)
        .Field("centerOfMass", &RigidBody::centerOfMass)
        .State("velocity", &RigidBody::velocity)
        .State("angularVelocity", &RigidBody::angularVelocity);
}

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

RigidBody* RigidBody::Above(const Object& object) {
    // A body that is not running has no body_ and is passed over in favour of one further up.
    RigidBody* own = object.Get<RigidBody>();
    if (own && own->body_) return own;
    return object.Parent() ? Above(*object.Parent()) : nullptr;
}

void RigidBody::OnEnable() {
    PhysicsWorld& world = State<PhysicsWorld>();
    previous_ = shown_ = WorldPose(transform());
    body_ = std::make_unique<bullet::Body>(world.Simulation(), shown_);
    world.Add(*this);
    for (Collider* collider : object().GetAllInChildren<Collider>()) collider->Reshape();
}

void RigidBody::OnDisable() {
    while (!body_->Fixtures().empty()) body_->Fixtures().back()->Owner().DropFixture();
    body_ = nullptr;
    State<PhysicsWorld>().Remove(*this);
}

// With a step of 0.02 s and a mass of 2, a Force of 10 adds 10 * 0.02 / 2 = 0.1 m/s and an Impulse
// of 10 adds 5.
void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    pushes_.velocityChange += force * Duration(mode) / (IgnoresMass(mode) ? 1 : mass);
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    (IgnoresMass(mode) ? pushes_.spinChange : pushes_.angularImpulse) += torque * Duration(mode);
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
    AddForce(force, mode);
    // The moment is kept as an angular impulse in every mode. Where mass is ignored, multiplying
    // by it turns the given acceleration into the force that causes it, as ApplyForces will
    // multiply by the inverse inertia.
    pushes_.angularImpulse +=
        glm::cross(position - WorldCenterOfMass(), force) * Duration(mode) * (IgnoresMass(mode) ? mass : 1);
}

Vec3 RigidBody::WorldCenterOfMass() const {
    return WorldPose(transform()) * centerOfMass.value_or(body_ ? body_->CenterOfMass() : Vec3());
}

// Works up from the part to the object without touching world poses. Unrotated, a point at x = 1
// in a part with scale 3 and position 2 comes to 1 * 3 + 2 = 5, and to 10 under a body scaled by
// 2.
Pose RigidBody::PoseOfPart(const Object& part, Vec3 point) const {
    Pose pose{point};
    for (const Object* each = &part; each && each != &object(); each = each->Parent()) {
        const Transform& local = each->transform();
        pose.position *= local.LocalScale();
        pose = Pose{local.LocalPosition(), local.LocalRotation()} * pose;
    }
    pose.position *= transform().WorldScale();
    return pose;
}

void RigidBody::ReadTransform() {
    const Pose now = WorldPose(transform());
    if (now == shown_) return;
    // Only what was set is taken over: turning a body in a frame must not pull it back to its blended position.
    Pose pose = body_->GetPose();
    if (now.position != shown_.position) previous_.position = pose.position = now.position;
    if (now.rotation != shown_.rotation) previous_.rotation = pose.rotation = now.rotation;
    shown_ = now;
    // Comes before Move, which asks whether the body is kinematic and where its centre of mass is.
    body_->Configure(*this);
    body_->Move(pose);
}

void RigidBody::WriteTransform(float blend) {
    const Pose& pose = body_->GetPose();
    if (isKinematic || (previous_ == pose && WorldPose(transform()) == pose)) return;
    if (blend >= 1 || previous_ == pose) {
        transform().SetPose(pose.position, pose.rotation);
    } else {
        transform().SetPose(Lerp(previous_.position, pose.position, blend),
                            Slerp(previous_.rotation, pose.rotation, blend));
    }
    // Read back, not copied: ReadTransform compares exactly and would take any rounding in the
    // transform for a move by the game.
    shown_ = WorldPose(transform());
}

void RigidBody::BeginStep(float step) {
    body_->Configure(*this);
    previous_ = body_->GetPose();
    velocityBeforeContacts_ = velocity;
    BodyMotion motion = body_->Motion();
    // FinishStep left both velocities equal to the simulation's, so a difference here means that
    // one has been set since, and a sleeping body must wake for it.
    const bool disturbed = !wheels_.empty() || pushes_ != Pushes() || velocity != motion.velocity ||
                           angularVelocity != motion.angularVelocity;
    if (disturbed) body_->Wake();
    if (isKinematic || !body_->IsAwake()) return;

    motion.velocity = velocity;
    motion.angularVelocity = angularVelocity;
    std::vector<Wheel*> wheels;
    for (WheelCollider* wheel : wheels_) wheels.push_back(&wheel->BeginStep(motion, step));
    ApplyForces(motion, step);
    Wheel::Solve(wheels, motion);
    if (const float spin = glm::length(motion.angularVelocity); spin > maxAngularVelocity) {
        motion.angularVelocity *= maxAngularVelocity / spin;
    }
    body_->SetVelocity(motion.velocity, motion.angularVelocity);
}

void RigidBody::ApplyForces(BodyMotion& motion, float step) const {
    motion.velocity += pushes_.velocityChange + (useGravity ? kGravity * step : Vec3());
    motion.angularVelocity += pushes_.spinChange + motion.inverseInertia * pushes_.angularImpulse;
    // The clamp stops strong drag from reversing the motion: a drag of 60 over 0.02 s gives 1 -
    // 1.2 = -0.2, taken as 0.
    motion.velocity *= Clamp01(1 - drag * step);
    motion.angularVelocity *= Clamp01(1 - angularDrag * step);
}

void RigidBody::FinishStep() {
    pushes_ = {};
    const BodyMotion motion = body_->Motion();
    velocity = motion.velocity;
    angularVelocity = motion.angularVelocity;
    WriteTransform(1);
}

}  // namespace nextstop
