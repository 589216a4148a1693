#include "playtest/autopilot/Autopilot.h"

#include "platform/physics/RigidBody.h"
#include "platform/physics/colliders/PrimitiveColliders.h"
#include "platform/physics/wheel/WheelCollider.h"
#include "platform/scene/Find.h"
#include "platform/scene/Layers.h"

namespace nextstop::playtest {
namespace {

constexpr float kSight = 90;       ///< m
constexpr float kWalkingPace = 2;  ///< m/s; below it the brake pedal would engage reverse
constexpr float kPatience = 2;     ///< s
constexpr float kBackUpTime = 3.5f;

/// The speed from which the bus can slow to `speed` within `distance`.
float Approach(float speed, float distance, float braking) {
    return std::sqrt(speed * speed + 2 * braking * std::max(distance, 0.0f));
}

/// Radians to the right of straight ahead.
float Bearing(const Transform& bus, Vec3 direction) {
    const Vec3 local = bus.DirectionToLocal(direction);
    return std::atan2(local.x, local.z);
}

}  // namespace

Vec2 Footprint(const ZuvCarControllerV2& bus) {
    const Object* cube = bus.object().Child("ParkCube");
    const auto* box = cube ? cube->Get<BoxCollider>() : nullptr;
    return box ? Vec2(box->size.x, box->size.z) : Vec2(0);
}

Autopilot::Autopilot(ZuvCarControllerV2& bus, Style style)
    : bus_(bus),
      style_(style),
      halfFootprint_(Footprint(bus) / 2.0f),
      route_(bus.transform(), style.lineUp * 2 * halfFootprint_.y) {
    place_ = route_.Nearest(bus.transform().Position(), 0, route_.Length());
    traffic_ = FindAll<RigidBody>();
    std::erase_if(traffic_, [layer = LayerIndex("Traffic")](RigidBody* body) { return body->object().layer != layer; });
}

Controls Autopilot::Decide() {
    FindPlace();
    if (!bus_->canControl) return {.handbrake = true};
    if (reverseFor_ > 0) {
        reverseFor_ -= Clock::Delta();
        return Reverse();
    }
    const float wantedSpeed = std::min({SpeedForBends(), SpeedForStop(), SpeedForTraffic()});
    if (IsStuck(wantedSpeed)) reverseFor_ = kBackUpTime;
    Controls controls = Pedals(wantedSpeed);
    controls.steering = Steering();
    return controls;
}

Sight Autopilot::Look(float aside) {
    FindPlace();
    Sight sight{.at = Clock::Real(), .speed = bus_->ForwardSpeed(), .canControl = bus_->canControl};
    sight.steering = Steering(aside);
    sight.backingSteering = Reverse().steering;
    sight.wantedSpeed = std::min({SpeedForBends(), SpeedForStop(), SpeedForTraffic()});
    if (const Route::Stop* stop = NextStop()) {
        sight.toStop = stop->at - place_;
        sight.parked = stop->bay->time;
        const auto over = [&](const char* side) {
            const auto found = std::ranges::find_if(
                stop->bay->Sides, [&](const Ref<ParkTriger>& each) { return each && each->object().name == side; });
            return found != stop->bay->Sides.end() && (*found)->hitCount > 0 ? 1.0f : 0.0f;
        };
        sight.overLine = {over("Right") - over("Left"), over("Front") - over("Back")};
        sight.room = stop->inside - halfFootprint_;
    }
    return sight;
}

// Near where it was, so that a road which doubles back does not mislead it; anywhere, if someone else has driven.
void Autopilot::FindPlace() {
    const Vec3 position = bus_->transform().Position();
    place_ = route_.Nearest(position, place_ - 3, place_ + 3);
    if (glm::distance(route_.At(place_), position) > 10) place_ = route_.Nearest(position, 0, route_.Length());
}

const Route::Stop* Autopilot::NextStop() const {
    for (const Route::Stop& stop : route_.Stops()) {
        if (stop.bay && !stop.bay->succeed && stop.at > place_ - 15) return &stop;
    }
    return nullptr;
}

// Pursues a point ahead on the route. What keeps to the route is a point just behind the front axle, so that in a bend
// the nose swings out as far as the rear wheels cut in.
float Autopilot::Steering(float aside) const {
    const Transform& pose = bus_->transform();
    const float wheelbase = bus_->Wheelbase();
    const float rearAxle = bus_->RearLeftWheelCollider->transform().LocalPosition().z;
    const float lead = 0.85f * wheelbase;
    const float lookAhead = 3 + style_.lookAhead * std::abs(bus_->ForwardSpeed());

    const Vec3 guide = pose.PointToWorld({0, 0, rearAxle + lead});
    const float ahead = place_ + rearAxle + lead + lookAhead;
    const Vec3 aim = route_.At(ahead) + glm::cross(kUp, route_.Heading(ahead)) * aside;
    const float curvature = Bearing(pose, aim - guide) / (lead + lookAhead / 2);
    return Clamp(glm::degrees(std::atan(wheelbase * curvature)) / bus_->steerAngle, -1, 1);
}

// Backs up slowly, swinging the nose towards the route ahead.
Controls Autopilot::Reverse() const {
    const Transform& pose = bus_->transform();
    const float speed = bus_->ForwardSpeed();
    if (speed > 0.3f) return {.handbrake = true};
    return {speed > -3.5f ? -1.0f : 0.0f, Clamp(-3 * Bearing(pose, route_.At(place_ + 15) - pose.Position()), -1, 1)};
}

Controls Autopilot::Pedals(float wantedSpeed) const {
    const float speed = bus_->ForwardSpeed();
    const float shortfall = wantedSpeed - speed;
    if (speed < -0.5f || (speed < kWalkingPace && (wantedSpeed == 0 || shortfall < -0.1f))) return {.handbrake = true};
    return {Clamp(shortfall * 1.5f, -1, 1)};
}

bool Autopilot::IsStuck(float wantedSpeed) {
    const Route::Stop* stop = NextStop();
    const bool badlyParked = stop && SpeedForStop() == 0 && (stop->bay->time == 0 || stop->bay->center->hitCount < 1);
    const bool standing = std::abs(bus_->ForwardSpeed()) < 0.3f;
    stuckFor_ = standing && (wantedSpeed > 0 || badlyParked) ? stuckFor_ + Clock::Delta() : 0;
    if (stuckFor_ < kPatience) return false;
    stuckFor_ = 0;
    return true;
}

float Autopilot::SpeedForBends() const {
    float speed = style_.topSpeed;
    for (float ahead = 0; ahead < kSight; ahead += 2) {
        const float inBend = std::sqrt(style_.cornering / std::max(route_.Curvature(place_ + ahead), 0.001f));
        speed = std::min(speed, Approach(inBend, ahead - 5, style_.braking));
    }
    return speed;
}

float Autopilot::SpeedForStop() const {
    const Route::Stop* stop = NextStop();
    if (!stop) return style_.topSpeed;
    const float distance = stop->at - place_;
    return distance < 0.35f ? 0 : Approach(0, distance - 0.3f, style_.braking);
}

// Keeps behind whatever is in the lane, or is about to cross it.
float Autopilot::SpeedForTraffic() const {
    constexpr float kLaneReach = 2.3f, kGap = 12;  // m, centre to centre
    float speed = style_.topSpeed;
    for (const RigidBody* car : traffic_) {
        if (!car || glm::distance(car->transform().Position(), bus_->transform().Position()) > kSight / 2) continue;
        for (const float seconds : {0.0f, 0.5f, 1.0f}) {
            const Vec3 position = car->transform().Position() + car->velocity * seconds;
            const float place = route_.Nearest(position, place_, place_ + kSight / 2);
            const float along = glm::dot(car->velocity, route_.Heading(place));
            if (place < place_ + 4 || glm::distance(route_.At(place), position) > kLaneReach) continue;
            // In a bend an oncoming car points at this lane, but will turn.
            if (seconds > 0 && along < -0.5f * glm::length(car->velocity)) continue;
            speed = std::min(speed, Approach(std::max(along - 1, 0.0f), place - place_ - kGap, style_.braking));
        }
    }
    return speed;
}

}  // namespace nextstop::playtest
