/*
 * Keeps the arrow on its target and turned to the current gate. Each pass has the gate chosen
 * again, moves the arrow, points it, and last works out the tilt that the next pass will apply.
 * With no target, manager or gate left, the arrow destroys its own object.
 */
#include "gameplay/guide/MissionArrow.h"

#include "platform/scene/Find.h"

namespace nextstop {
namespace {

// The arrow shows between these distances from its point. Metres.
constexpr float kNearest = 10;
constexpr float kFarthest = 130;

Vec3 Level(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

}  // namespace

void MissionArrow::Describe(Description<MissionArrow>& d) {
    d.Field("target", &MissionArrow::target)
        .Field("angleOffset", &MissionArrow::angleOffset)
        .Field("value1", &MissionArrow::value1)
        .Field("value2", &MissionArrow::value2)
        .Field("show", &MissionArrow::show)
        .Field("_guidePointManager", &MissionArrow::_guidePointManager);
    d.State("point", &MissionArrow::point).State("point2", &MissionArrow::point2);
}

void MissionArrow::OnAfterFrame() {
    if (!_guidePointManager) _guidePointManager = Find<GuidePointManeger>();
    Notifications::Post(this, "getNowTarget");
    if (!target || !_guidePointManager || !_guidePointManager->nowTarget) {
        Log::Info("notargetorlevelsingle");
        transform().SetLocalScale(Vec3(0));
        Destroy(object());
        return;
    }
    // The move comes first because PointAt measures direction and distance from the arrow's own
    // position.
    transform().SetPosition(target->transform().Position());
    PointAt(_guidePointManager->nowTarget->transform().Position());
    ChooseTilt();
}

void MissionArrow::PointAt(Vec3 goal) {
    const Vec3 way = Level(goal - transform().Position());
    const float distance = glm::length(way);
    // With x before z the heading is measured from the z axis: a goal straight along z gives 0,
    // one along x gives 90.
    transform().SetAngles({0, glm::degrees(std::atan2(way.x, way.z)), 0});
    transform().Rotate(angleOffset);
    // Zero scale hides the arrow while this component goes on running, so it can appear again once
    // the distance is back in range.
    transform().SetLocalScale(Vec3(show && distance >= kNearest && distance <= kFarthest ? 1.0f : 0.0f));
}

void MissionArrow::ChooseTilt() {
    point = Normalized(Level(target->transform().Forward()));
    point2 = Normalized(Level(transform().Forward()));
    // This is 1 when the gate is straight ahead or behind and 0 when it is square to the side. At
    // 45 degrees it is 0.5, which with the default values gives a pitch of 7.5 and a roll of 10.
    const float inLine = std::abs(Angle(point, point2) - 90) / 90;
    angleOffset.x = inLine * value1;
    angleOffset.z = (1 - inLine) * value2;
}

}  // namespace nextstop
