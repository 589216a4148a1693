/*
 * Moves the visible parts of the bus to match its physics, and can build the wheel colliders from
 * the wheel models. `WheelAlign` sets the models on the ground, spins and steers them, and turns
 * the driver's steering wheel. `WheelCamber` tilts the colliders by load, while `Chassis` leans
 * the body and places the centre of mass. The spin, drift and lean values carry over from one call
 * to the next, and the colliders must exist before the aligning code runs.
 */
#include "gameplay/bus/WheelSkidmarks.h"
#include "gameplay/bus/ZuvCarControllerV2.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"

namespace nextstop {
namespace {

constexpr float kMostLean = 10;  // Degrees.

/// Rests a wheel's model on the ground under its collider, or lets it hang. It stays put over the layers `keepOver`.
void PlaceWheel(Transform& model, const WheelCollider& wheel, float scale, LayerMask keepOver) {
    // With scale 1, radius 0.5 and suspension distance 0.3 the ray is 0.8 long. Ground 0.6 below
    // the centre puts the model 0.1 below it; no ground puts it at the full 0.3.
    const Vec3 center = wheel.transform().PointToWorld(wheel.center);
    const Vec3 up = wheel.transform().Up() * scale;
    const std::optional<RayHit> hit =
        Physics::Linecast(center, center - up * (wheel.suspensionDistance + wheel.radius));
    if (!hit) {
        model.SetPosition(center - up * wheel.suspensionDistance);
    } else if (!keepOver.Has(hit->collider->object().layer)) {
        model.SetPosition(hit->point + up * wheel.radius);
    }
}

void TurnWheel(Transform& model, const WheelCollider& wheel, float spin, float steer) {
    const Quat mount = wheel.transform().Rotation();
    model.SetRotation(mount * FromEuler({spin, steer, mount.z}));
}

float SpinInFrame(const WheelCollider& wheel) {
    // One rpm is 6 degrees per second, so 100 rpm over a frame of 0.02 s turns the wheel 12
    // degrees.
    return wheel.Rpm() * 6 * Clock::Delta();
}

void Camber(WheelCollider& wheel, float side) {
    Vec3 angles = wheel.transform().LocalAngles();
    // A load of 4000 stands the wheel upright and 6000 tilts it by half a degree. `side` mirrors
    // the tilt between left and right.
    angles.z = side * Lerp(-1.0f, 1.0f, HitOf(wheel).force / 8000);
    wheel.transform().SetLocalAngles(angles);
}

WheelCollider& AddWheelCollider(const Object& model, Object& holder) {
    Object& object = Object::Create(model.name, &holder);
    object.transform().SetPose(model.transform().Position(), model.transform().Rotation());
    object.layer = LayerIndex("Wheel");
    auto& wheel = object.Add<WheelCollider>();
    if (const auto* renderer = model.GetInChildren<MeshRenderer>(); renderer && renderer->mesh) {
        // Mesh bounds ignore the scale of the objects above, so the size is converted to the
        // holder's scale. A mesh 0.5 high at world scale 2 under a holder of scale 1 gives a
        // radius of 0.5. With no mesh the collider keeps its default radius.
        const float scale = renderer->transform().WorldScale().y / holder.transform().WorldScale().y;
        wheel.radius = renderer->mesh->bounds.Size().y / 2 * scale;
    }
    wheel.suspensionSpring = {.spring = 35000, .damper = 2000};
    object.Add<WheelSkidmarks>();
    return wheel;
}

}  // namespace

void ZuvCarControllerV2::WheelAlign() {
    const float scale = transform().LocalScale().y;
    const LayerMask vehicles = LayerMask::Of(LayerIndex("Vehicle"));
    const auto assisted = [&](const WheelCollider& wheel) {
        // A divider of 0 turns the assistance off and avoids dividing by zero. A drift of 30 with
        // a divider of 10 adds 3 degrees.
        return wheel.steerAngle + (steeringAssistanceDivider ? driftAngle / steeringAssistanceDivider : 0);
    };
    const auto alignFront = [&](Object& model, const WheelCollider& wheel, float& spin) {
        PlaceWheel(model.transform(), wheel, scale, vehicles);
        spin += SpinInFrame(wheel);
        TurnWheel(model.transform(), wheel, spin, assisted(wheel));
    };
    const auto alignRear = [&](Object& model, const WheelCollider& wheel, float& spin, LayerMask keepOver) {
        PlaceWheel(model.transform(), wheel, scale, keepOver);
        TurnWheel(model.transform(), wheel, spin, 0);
        spin += SpinInFrame(wheel);
    };

    alignFront(*FrontLeftWheelTransform, *FrontLeftWheelCollider, _rotationValueFL);
    alignFront(*FrontRightWheelTransform, *FrontRightWheelCollider, _rotationValueFR);
    alignRear(*RearLeftWheelTransform, *RearLeftWheelCollider, _rotationValueRL, vehicles);
    alignRear(*RearRightWheelTransform, *RearRightWheelCollider, _rotationValueRR, vehicles);
    for (size_t i = 0; i < ExtraRearWheelsCollider.size(); ++i) {
        // `at` throws when the models or spin values are fewer than the extra colliders, so the
        // three lists need matching entries.
        alignRear(*ExtraRearWheelsTransform.at(i), *ExtraRearWheelsCollider[i], RotationValueExtra.at(i), {0});
    }

    // Eased after the wheels are placed, so they were steered with the drift of the previous call.
    // The limit of 35 stops a large slip from swinging them too far.
    driftAngle = Lerp(driftAngle, Clamp(HitOf(*RearRightWheelCollider).sidewaysSlip, -35, 35), Clock::Delta() * 2);
    if (SteeringWheel) {
        // Six degrees for each degree of the front left wheel, the other way round: 10 gives -60.
        const Quat turn = FromEuler({0, 0, assisted(*FrontLeftWheelCollider) * -6});
        SteeringWheel->transform().SetRotation(transform().Rotation() * turn);
    }
}

void ZuvCarControllerV2::WheelCamber() {
    Camber(*FrontLeftWheelCollider, -1);
    Camber(*FrontRightWheelCollider, 1);
    Camber(*RearLeftWheelCollider, -1);
    Camber(*RearRightWheelCollider, 1);
}

void ZuvCarControllerV2::Chassis() {
    const auto approach = [](float lean, float goal) {
        // Closes part of the gap at each call, so the body sways instead of snapping to its goal.
        return Clamp(Lerp(lean, goal, Clock::Delta() * 3), -kMostLean, kMostLean);
    };
    const Vec3 spin = rigid->angularVelocity;
    // The slip of the rear right wheel picks the side to lean to; the turn rate below is made
    // positive so that it sets just the amount.
    const float outwards = HitOf(*RearRightWheelCollider).sidewaysSlip > 0 ? -1 : 1;
    const float turnRate = std::abs(transform().DirectionToLocal(spin).y);
    verticalLean = approach(verticalLean, spin.x * chassisVerticalLean);
    horizontalLean = approach(horizontalLean, outwards * turnRate * chassisHorizontalLean);

    Transform& body = chassis->transform();
    body.SetLocalAngles({verticalLean, body.LocalRotation().y + spin.z, horizontalLean});
    // Read again at each call, so moving `COM` takes effect while driving. A local height of -0.5
    // at scale 2 becomes -1.
    if (COM) rigid->centerOfMass = COM->transform().LocalPosition() * transform().LocalScale();
}

void ZuvCarControllerV2::CreateWheelColliders() {
    // Checked before anything is created, so a missing model does not leave a half-built set of
    // colliders.
    if (!FrontLeftWheelTransform || !FrontRightWheelTransform || !RearLeftWheelTransform || !RearRightWheelTransform) {
        Log::Error(
            "You haven't choose your Wheel Transforms. Please select all of your Wheel Transforms before creating "
            "Wheel Colliders. Script needs to know their positions, aye?");
        return;
    }
    Object& holder = Object::Create("Wheel Colliders", &object());
    FrontLeftWheelCollider = AddWheelCollider(*FrontLeftWheelTransform, holder);
    FrontRightWheelCollider = AddWheelCollider(*FrontRightWheelTransform, holder);
    RearLeftWheelCollider = AddWheelCollider(*RearLeftWheelTransform, holder);
    RearRightWheelCollider = AddWheelCollider(*RearRightWheelTransform, holder);
}

}  // namespace nextstop
