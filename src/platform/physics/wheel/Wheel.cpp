#include "platform/physics/wheel/Wheel.h"

namespace nextstop {
namespace {

constexpr int kIterations = 16;
/// Slip is a share of the rolling speed, but of no less than this, or a crawl would read as a skid. m/s.
constexpr float kLeastSlipSpeed = 3;
/// How many springs the bump stop is worth.
constexpr float kBumpStop = 6;

float SuspensionForce(const WheelSettings& settings, const WheelContact& contact, const BodyMotion& body) {
    const float compression =
        settings.suspensionDistance - contact.extension + kBumpStop * std::max(-contact.extension, 0.0f);
    const float closingSpeed = glm::dot(contact.groundVelocity - body.VelocityAt(contact.point), contact.normal);
    const auto [spring, damper] = settings.suspensionSpring;
    return std::max(spring * compression + damper * closingSpeed, 0.0f);
}

}  // namespace

void Wheel::Begin(const WheelSettings& settings, const std::optional<WheelContact>& contact, const BodyMotion& body,
                  float step) {
    contact_ = contact;
    step_ = step;
    radius_ = settings.radius;
    inertia_ = std::max(0.5f * settings.mass * radius_ * radius_, 1e-3f);
    brakeImpulse_ = std::abs(settings.brakeTorque) * step;
    spin_ += settings.motorTorque * step / inertia_;
    load_ = contact ? SuspensionForce(settings, *contact, body) : 0;
    if (!contact) {
        forward_ = sideways_ = {};
        return;
    }

    const auto prepare = [&](Friction& friction, Vec3 direction, const FrictionCurve& curve) {
        friction.direction = direction;
        friction.response = body.Response(contact->point, direction);
        friction.limit = curve.Grip(friction.slip) * load_ * step;
        friction.impulse = 0;
    };
    prepare(forward_, Normalized(glm::cross(contact->axle, contact->normal)), settings.forwardFriction);
    prepare(sideways_, glm::cross(contact->normal, forward_.direction), settings.sidewaysFriction);

    // A rolling tyre drifts a little before it lets go, and a standing one not at all. Without that, two front wheels
    // at the same angle would spend all their grip on each other in a tight turn.
    const float driftAtPeak = settings.sidewaysFriction.extremumSlip * std::abs(SpeedAlong(forward_, body));
    flex_ = sideways_.limit > 0 ? driftAtPeak / sideways_.limit : 0;
}

void Wheel::Solve(std::span<Wheel* const> wheels, BodyMotion& body) {
    for (Wheel* wheel : wheels) {
        if (const auto& contact = wheel->contact_) {
            body.ApplyImpulse(contact->point, contact->normal * wheel->load_ * wheel->step_);
        }
    }
    for (int i = 0; i < kIterations; ++i) {
        for (Wheel* wheel : wheels) {
            if (wheel->load_ <= 0) continue;
            wheel->SolveSideways(body);
            wheel->SolveForward(body);
        }
    }
    for (Wheel* wheel : wheels) wheel->End(body);
}

float Wheel::SpeedAlong(const Friction& friction, const BodyMotion& body) const {
    return glm::dot(body.VelocityAt(contact_->point) - contact_->groundVelocity, friction.direction);
}

void Wheel::SetImpulse(Friction& friction, float impulse, BodyMotion& body) {
    impulse = std::clamp(impulse, -friction.limit, friction.limit);
    body.ApplyImpulse(contact_->point, friction.direction * (impulse - friction.impulse));
    friction.impulse = impulse;
}

void Wheel::SolveSideways(BodyMotion& body) {
    const float excess = SpeedAlong(sideways_, body) + flex_ * sideways_.impulse;
    SetImpulse(sideways_, sideways_.impulse - excess / (sideways_.response + flex_), body);
}

// Tyre and brake are solved together: a light wheel between a heavy body and a strong brake would take hundreds of
// iterations to pass the one on to the other.
void Wheel::SolveForward(BodyMotion& body) {
    const float speed = SpeedAlong(forward_, body) - forward_.impulse * forward_.response;
    const float holding = std::clamp(-speed / forward_.response, -forward_.limit, forward_.limit);
    const float brakeNeeded = holding * radius_ - spin_ * inertia_;
    if (std::abs(brakeNeeded) <= brakeImpulse_) {
        SetImpulse(forward_, holding, body);
        return;
    }
    const float rimSpeed = (spin_ + std::copysign(brakeImpulse_, brakeNeeded) / inertia_) * radius_;
    SetImpulse(forward_, (rimSpeed - speed) / (forward_.response + radius_ * radius_ / inertia_), body);
}

void Wheel::End(const BodyMotion& body) {
    spin_ = MoveTowards(spin_ - forward_.impulse * radius_ / inertia_, 0, brakeImpulse_ / inertia_);
    if (!contact_) return;
    const float speed = SpeedAlong(forward_, body);
    const float scale = std::max(std::abs(speed), kLeastSlipSpeed);
    forward_.slip = (spin_ * radius_ - speed) / scale;
    sideways_.slip = SpeedAlong(sideways_, body) / scale;
}

}  // namespace nextstop
