/*
 * Keeps a fixed set of cars circulating on one long lane. TrafficFlow first links the separate
 * lanes behind the source point, then spreads cars along the result, and later returns each car
 * that has run out of points to the start. Motorist works beside AICar on the same object,
 * switching it off to brake and on to drive.
 */
#include "gameplay/traffic/Traffic.h"

#include "core/flow/SceneChanger.h"
#include "gameplay/scenery/ItemSkin.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Find.h"
#include "platform/scene/Instantiate.h"

namespace nextstop {
namespace {

constexpr float kNose = 2.5f;       // metres ahead of a car's middle
constexpr float kHalfWidth = 0.9f;  // metres
constexpr float kEyeHeight = 1.1f;  // metres

Vec3 PlaceOf(const RoadPoint& point) {
    return point.transform().Position();
}

void SetOff(AICar& car, const RoadPoint& from) {
    // Height is dropped so that the car starts level; Motorist tilts the model instead. The point
    // must have a next one.
    const Vec3 heading = (PlaceOf(*from.next) - PlaceOf(from)) * Vec3(1, 0, 1);
    car.transform().SetPose(PlaceOf(from), LookRotation(heading));
    car.point = from.next;
}

}  // namespace

void Motorist::Describe(Description<Motorist>& d) {
    d.Field("model", &Motorist::model).Field("yieldsTo", &Motorist::yieldsTo).Field("lookAhead", &Motorist::lookAhead);
}

void Motorist::OnPhysicsStep() {
    AICar& car = object().Require<AICar>();
    const bool blocked = IsBlocked();
    // AICar would set full speed again at each step, so it is disabled while the car brakes.
    car.SetEnabled(!blocked);
    // Loses 15% of the ground speed a step, as 10, 8.5, 7.2 m/s, and leaves vertical speed alone
    // so the car can still fall.
    if (blocked) object().Require<RigidBody>().velocity *= Vec3(0.85f, 1, 0.85f);
    if (!car.point) return;

    // DeltaAngle makes the pitch signed: 350 degrees becomes -10, a climb or dip rather than
    // nearly a full turn.
    const float slope = DeltaAngle(0, ToEuler(LookRotation(PlaceOf(*car.point) - transform().Position())).x);
    model->transform().SetLocalAngles({LerpAngle(model->transform().LocalAngles().x, slope, 0.15f), 0, 0});
}

bool Motorist::IsBlocked() const {
    // Looks along both edges of the car, from its nose forwards, so something that covers only one
    // side still stops it.
    return std::ranges::any_of(std::array{-kHalfWidth, kHalfWidth}, [&](float side) {
        const Vec3 from = transform().PointToWorld({side, kEyeHeight, kNose});
        return Physics::Linecast(from, transform().PointToWorld({side, kEyeHeight, lookAhead}), yieldsTo).has_value();
    });
}

void TrafficFlow::Describe(Description<TrafficFlow>& d) {
    d.Field("spacing", &TrafficFlow::spacing);
}

void TrafficFlow::OnFirstFrame() {
    const Object* source = FindObject("TrafficSource");
    if (spacing <= 0 || !source) return;
    source_ = source->GetInChildren<RoadPoint>();
    // Must come before the cars are placed, since the loop below follows the joined chain.
    JoinLanes();

    // Starts half a gap in. With spacing 40 and points 10 apart, the first car stands at point 1
    // and the next at point 5.
    float sinceLast = spacing / 2;
    for (const RoadPoint* point = source_; point->next; point = point->next) {
        sinceLast += glm::distance(PlaceOf(*point), PlaceOf(*point->next));
        if (sinceLast < spacing) continue;
        sinceLast = 0;
        const Object* model = ItemSkin::DrawModel("Car", SceneChanger::index());
        if (model) SetOff(*cars_.emplace_back(&Instantiate(*model, &object()).Require<AICar>()), *point);
    }
}

void TrafficFlow::JoinLanes() {
    std::vector<Ref<RoadPoint>> unused = FindAll<RoadPoint>();
    for (RoadPoint* point = source_; point; point = point->next) {
        if (point->next) continue;
        const auto onward = std::ranges::find_if(unused, [&](const RoadPoint* other) {
            // Asking for a next point rules out the open end itself and the ends of other lanes.
            return other->next && glm::distance(PlaceOf(*other), PlaceOf(*point)) < 1;
        });
        if (onward == unused.end()) return;
        point->Join(**onward);
        // Taken out because Join has removed its object, so no later end may match it.
        unused.erase(onward);
    }
}

void TrafficFlow::OnFrame() {
    for (AICar* car : cars_) {
        // A car exists only if the chain from source_ had a link, which SetOff relies on.
        if (car && !car->point) SetOff(*car, *source_);
    }
}

}  // namespace nextstop
