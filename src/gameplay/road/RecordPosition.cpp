/*
 * Stores a pose when an object on the trigger layer enters, and puts objects back at it on
 * request. The trigger hands what entered to RecordPos, which fills pos, rota and isForward;
 * SetToPos uses pos and rota as they stand, so they must hold a pose by then. CheckAngle looks the
 * mission up and keeps it, and the marker line is drawn to that mission's target.
 */
#include "gameplay/road/RecordPosition.h"

#include "platform/physics/colliders/Collider.h"
#include "platform/scene/Find.h"

namespace nextstop {

void RecordPosition::Describe(Description<RecordPosition>& d) {
    using Self = RecordPosition;
    d.Field("pos", &Self::pos)
        .Field("isForward", &Self::isForward)
        .Field("rota", &Self::rota)
        .Field("NowIndex", &Self::NowIndex)
        .Field("color", &Self::color)
        .Field("mesh", &Self::mesh)
        .Field("mission", &Self::mission)
        .Field("triggerLayer", &Self::triggerLayer)
        .Method("RecordPos", &Self::RecordPos)
        .Method("SetToPos", &Self::SetToPos)
        .Method("CopyToPos", &Self::CopyToPos)
        .Method("CopyInfo", &Self::CopyInfo)
        .Method("CheckAngle", &Self::CheckAngle)
        .Method("GetAngle", &Self::GetAngle);
}

void RecordPosition::OnTriggerEnter(Collider& other) {
    if (LayerMask::Of(other.object().layer) == triggerLayer) RecordPos(&other.object());
}

void RecordPosition::RecordPos(Ref<Object> target) {
    pos = transform().Position();
    rota = transform().Angles();
    // A checkpoint at yaw 0 passed at yaw 170 differs by 170, so isForward is false and rota.y
    // becomes 180: the stored pose faces the way of travel. A difference of exactly 90 counts as
    // backward.
    isForward = std::abs(DeltaAngle(rota.y, target->transform().Angles().y)) < 90;
    if (!isForward) rota.y += 180;
}

void RecordPosition::SetToPos(Ref<Object> target) const {
    target->transform().SetPose(pos, FromEuler(rota));
}

void RecordPosition::CopyToPos(Ref<Object> target) {
    pos = target->transform().Position();
    rota = target->transform().Angles();
}

void RecordPosition::CopyInfo(Ref<RecordPosition> info) {
    // Counts the copies taken here; the count of the other checkpoint is not copied.
    ++NowIndex;
    pos = info->pos;
    isForward = info->isForward;
    rota = info->rota;
}

bool RecordPosition::CheckAngle() {
    if (!mission) mission = Find<MissionHandle>();
    if (!mission || !mission->nowTarget) return false;
    const Vec3 toTarget = mission->nowTarget->transform().Position() - transform().Position();
    // A target exactly abeam gives 0 and counts as ahead.
    return glm::dot(transform().Forward(), toTarget) >= 0;
}

float RecordPosition::GetAngle(Vec3 p1, Vec3 p2) {
    const float angle = glm::degrees(std::atan((p2.z - p1.z) / (p2.x - p1.x)));
    // The arctangent only spans -90 to 90 degrees, so the sign of x picks the half: from the
    // origin to (-1, 0, 1) it gives -45, and 180 more makes 135.
    if (p1.x < p2.x) return glm::radians(angle + 180);
    return glm::radians(p1.x > p2.x && angle < 0 ? angle + 360 : angle);
}

void RecordPosition::DrawMarkers(Markers& markers) const {
    if (mesh) markers.Outline(*mesh, transform().Matrix(), color);
    if (!mission || !mission->nowTarget) return;
    const Vec3 above = kUp * 3.0f;
    markers.Line(transform().Position() + above, mission->nowTarget->transform().Position() + above, color);
}

}  // namespace nextstop
