/*
 * Ties a sprung wheel to the rigid body above it and to the collision world. Enabling puts the
 * wheel on the body's list. Each step scales a copy of the settings, casts a ray for the ground
 * and passes both to the wheel's run-time state, from which the getters then read contact, spin,
 * load and slip.
 */
#include "platform/physics/wheel/WheelCollider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/bullet/Body.h"
#include "platform/physics/bullet/Fixture.h"
#include "platform/physics/bullet/Queries.h"
#include "platform/physics/bullet/Simulation.h"
#include "platform/scene/Layers.h"

namespace nextstop {

void FrictionCurve::Describe(Description<FrictionCurve>& d) {
    d.Field("extremumSlip", &FrictionCurve::extremumSlip)
        .Field("extremumValue", &FrictionCurve::extremumValue)
        .Field("asymptoteSlip", &FrictionCurve::asymptoteSlip)
        .Field("asymptoteValue", &FrictionCurve::asymptoteValue)
        .Field("stiffness", &FrictionCurve::stiffness);
}

void SuspensionSpring::Describe(Description<SuspensionSpring>& d) {
    d.Field("spring", &SuspensionSpring::spring).Field("damper", &SuspensionSpring::damper);
}

// Motor torque and steering are run-time state that scene files and copies leave alone, while the
// brake torque is stored with the settings.
void WheelCollider::Describe(Description<WheelCollider>& d) {
    d.Field("center", &WheelCollider::center)
        .Field("radius", &WheelCollider::radius)
        .Field("mass", &WheelCollider::mass)
        .Field("suspensionDistance", &WheelCollider::suspensionDistance)
        .Field("suspensionSpring", &WheelCollider::suspensionSpring)
        .Field("forwardFriction", &WheelCollider::forwardFriction)
        .Field("sidewaysFriction", &WheelCollider::sidewaysFriction)
        .State("motorTorque", &WheelCollider::motorTorque)
        .Field("brakeTorque", &WheelCollider::brakeTorque)
        .State("steerAngle", &WheelCollider::steerAngle)
        .ReadOnly("rpm", &WheelCollider::Rpm)
        .ReadOnly("isGrounded", &WheelCollider::IsGrounded);
}

void WheelCollider::OnEnable() {
    body_ = object().GetInParents<RigidBody>();
    // FindGround uses the body unchecked, so a wheel without one must stop here.
    if (!body_) throw std::runtime_error(object().Path() + " has no rigid body above it");
    body_->wheels_.push_back(this);
}

void WheelCollider::OnDisable() {
    if (body_) std::erase(body_->wheels_, this);
    // Drops contact and spin, so a disabled wheel reads as off the ground and starts again from
    // rest.
    wheel_ = {};
}

float WheelCollider::Rpm() const {
    // Degrees a second over 360, times 60, is a division by 6: 10 rad/s is about 573 degrees a
    // second, or 95.5 rpm.
    return glm::degrees(wheel_.Spin()) / 6;
}

std::optional<WheelHit> WheelCollider::GroundHit() const {
    const auto& contact = wheel_.Contact();
    if (!contact) return std::nullopt;
    return WheelHit{ground_,       contact->point,       contact->normal,
                    wheel_.Load(), wheel_.ForwardSlip(), wheel_.SidewaysSlip()};
}

Pose WheelCollider::WorldPose() const {
    // The contact's extension was measured with scaled settings already; only the full drop of a
    // wheel in the air still needs the scale.
    const float drop = IsGrounded() ? wheel_.Contact()->extension : suspensionDistance * transform().WorldScale().y;
    return {transform().PointToWorld(center) - transform().Up() * drop,
            transform().Rotation() * FromEuler({angle_, steerAngle, 0})};
}

Wheel& WheelCollider::BeginStep(const BodyMotion& motion, float step) {
    // Runs before Begin, so it rolls by the spin that the last step left: 10 rad/s over 0.02 s
    // adds about 11.5 degrees.
    angle_ = Repeat(angle_ + glm::degrees(wheel_.Spin()) * step, 360);
    // Scaling a copy keeps the factor from piling up on the collider's own settings step after
    // step.
    WheelSettings scaled = *this;
    scaled.radius *= transform().WorldScale().y;
    scaled.suspensionDistance *= transform().WorldScale().y;
    wheel_.Begin(scaled, FindGround(scaled), motion, step);
    return wheel_;
}

std::optional<WheelContact> WheelCollider::FindGround(const WheelSettings& scaled) {
    bullet::Simulation& simulation = State<PhysicsWorld>().Simulation();
    const bullet::Body* own = body_->body_.get();
    const LayerMask met{simulation.LayersMet(object().layer)};
    // The ray starts at the wheel's own body, so that body's fixtures must not count as ground.
    const auto carries = [own, met](const bullet::Fixture& other) {
        return !other.Settings().isTrigger && other.Settings().body != own && met.Has(other.Settings().layer);
    };

    const Pose mount = own->GetPose() * body_->PoseOfPart(object(), center);
    // At full drop the tyre's lowest point is one radius below the hub: 0.3 m of travel and a 0.5
    // m radius need a ray of 0.8 m.
    const float reach = scaled.suspensionDistance + scaled.radius;
    const auto hit = bullet::CastRay(simulation, mount.position, mount * (-kUp * reach), carries);
    if (!hit) return std::nullopt;

    // Stays set once the wheel leaves the ground; GroundHit checks the contact before using it.
    ground_ = hit->fixture->Owner();
    const bullet::Body* ground = hit->fixture->Settings().body;
    // With a reach of 0.8 and a radius of 0.5, a hit at fraction 0.75 gives an extension of 0.1 m,
    // and one at 0.5 gives -0.1 m. Ground without a body counts as standing still.
    return WheelContact{hit->point, hit->normal, ground ? ground->Motion().VelocityAt(hit->point) : Vec3(),
                        mount.rotation * AngleAxis(steerAngle, kUp) * kRight, hit->fraction * reach - scaled.radius};
}

}  // namespace nextstop
