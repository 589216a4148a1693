/*
 * Wraps one Bullet rigid body and converts between the object's origin, in which pose_ is kept,
 * and the centre of mass that Bullet works from. Changes to solid fixtures mark the body stale,
 * and Configure then rebuilds compound shape, mass and layers together; only the loss of a solid
 * rebuilds at once. Move carries a pose in and FinishStep carries the result of a step out, and
 * both bring the fixtures along.
 */
#include "platform/physics/bullet/Body.h"

#include "platform/physics/bullet/Convert.h"
#include "platform/physics/bullet/Fixture.h"
#include "platform/physics/bullet/Simulation.h"

namespace nextstop::bullet {
namespace {

/// Bullet's own thresholds would put a slowly rolling body to sleep. m/s and rad/s.
constexpr float kSleepSpeed = 0.05f;
// Bullet reads a mass of zero as static, so a body that is not kinematic is never lighter than
// this.
constexpr float kLeastMass = 1e-3f;

}  // namespace

Body::Body(Simulation& simulation, const Pose& pose)
    : simulation_(simulation), pose_(pose), body_(1, nullptr, &shape_) {
    body_.setUserPointer(this);
    body_.setFlags(BT_DISABLE_WORLD_GRAVITY);  // Forces, gravity too, are applied before the wheels are solved.
    body_.setSleepingThresholds(kSleepSpeed, kSleepSpeed);
    body_.setCenterOfMassTransform(MassFrame());
    simulation_.Add(*this);
}

Body::~Body() {
    simulation_.World().removeRigidBody(&body_);
    simulation_.Remove(*this);
}

void Body::Attach(Fixture& fixture) {
    fixtures_.push_back(&fixture);
    stale_ = stale_ || !fixture.Settings().isTrigger;
}

void Body::Detach(Fixture& fixture) {
    std::erase(fixtures_, &fixture);
    if (!fixture.Settings().isTrigger) Rebuild();  // At once: the compound points into the fixture.
}

void Body::Configure(const BodySettings& settings) {
    const bool rebuild = stale_ || settings.mass != settings_.mass || settings.isKinematic != settings_.isKinematic ||
                         settings.centerOfMass != settings_.centerOfMass ||
                         settings.freezePosition != settings_.freezePosition ||
                         settings.freezeRotation != settings_.freezeRotation;
    // A sleeping body is given no gravity in a step, so without this it would stay as it was.
    if (settings.useGravity != settings_.useGravity) Wake();
    settings_ = settings;
    if (rebuild) Rebuild();
}

void Body::Rebuild() {
    stale_ = false;
    // Bullet sorts a body by its layers and its kind when it is added, so it leaves the world
    // before these change.
    simulation_.World().removeRigidBody(&body_);
    solids_ = fixtures_;
    std::erase_if(solids_, [](const Fixture* fixture) { return fixture->Settings().isTrigger; });
    centerOfMass_ = settings_.centerOfMass.value_or(MiddleOfSolids());

    while (shape_.getNumChildShapes() > 0) shape_.removeChildShapeByIndex(0);
    // Adding a child only widens the compound's box, so the old extent is cleared first.
    shape_.recalculateLocalAabb();
    unsigned layers = 0, meets = 0;
    for (const Fixture* solid : solids_) {
        shape_.addChildShape(ToBullet(Pose{-centerOfMass_} * solid->LocalPose()), &solid->Shape());
        // Solids on layers 0 and 3 give 1 | 8 = 9: the body belongs to all its solids' layers and
        // meets whatever any one of them meets.
        layers |= 1u << solid->Settings().layer;
        meets |= simulation_.LayersMet(solid->Settings().layer);
    }

    const float mass = settings_.isKinematic ? 0 : std::max(settings_.mass, kLeastMass);
    btVector3 inertia(mass, mass, mass);
    if (!solids_.empty()) {
        shape_.calculateLocalInertia(mass, inertia);
        body_.setFriction(solids_.front()->Settings().friction);
        body_.setRestitution(solids_.front()->Settings().bounciness);
    }
    body_.setMassProps(mass, inertia);
    // Follows setMassProps, which marks a body of mass zero as static; this replaces that flag.
    body_.setCollisionFlags(settings_.isKinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    body_.setLinearFactor(ToBullet(1.0f - settings_.freezePosition));
    body_.setAngularFactor(ToBullet(1.0f - settings_.freezeRotation));
    body_.setCenterOfMassTransform(MassFrame());
    body_.forceActivationState(settings_.isKinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    simulation_.World().addRigidBody(&body_, static_cast<int>(layers), static_cast<int>(meets));
}

// The middle of the box around all solids, whatever their volumes: spans of -1 to 1 and 1 to 5
// give 2.
Vec3 Body::MiddleOfSolids() const {
    if (solids_.empty()) return {};
    btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), high = -low;
    for (const Fixture* solid : solids_) {
        btVector3 from, to;
        solid->Shape().getAabb(ToBullet(solid->LocalPose()), from, to);
        low.setMin(from);
        high.setMax(to);
    }
    return FromBullet((low + high) / 2);
}

btTransform Body::MassFrame() const {
    return ToBullet(pose_ * Pose{centerOfMass_});
}

void Body::Move(const Pose& pose) {
    pose_ = pose;
    if (body_.isKinematicObject()) {
        // Leaves Bullet's earlier transform in place; from the difference it derives the velocity
        // with which the body pushes others.
        body_.setWorldTransform(MassFrame());
    } else {
        body_.setCenterOfMassTransform(MassFrame());
        Wake();
    }
    for (Fixture* fixture : fixtures_) fixture->Follow();
}

void Body::FinishStep() {
    if (body_.isKinematicObject() || !IsAwake()) return;
    pose_ = FromBullet(body_.getWorldTransform()) * Pose{-centerOfMass_};
    for (Fixture* fixture : fixtures_) fixture->Follow();
}

BodyMotion Body::Motion() const {
    return {FromBullet(body_.getCenterOfMassPosition()), body_.getInvMass(),
            FromBullet(body_.getInvInertiaTensorWorld()), FromBullet(body_.getLinearVelocity()),
            FromBullet(body_.getAngularVelocity())};
}

void Body::SetVelocity(Vec3 velocity, Vec3 angularVelocity) {
    // Bullet applies the factors to forces and impulses but not to a velocity set outright, so
    // frozen axes are zeroed here.
    body_.setLinearVelocity(ToBullet(velocity) * body_.getLinearFactor());
    body_.setAngularVelocity(ToBullet(angularVelocity) * body_.getAngularFactor());
}

Fixture* Body::Solid(int child) const {
    return child >= 0 && child < std::ssize(solids_) ? solids_[child] : nullptr;
}

}  // namespace nextstop::bullet
