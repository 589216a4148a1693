/*
 * Turns a finger's movement round the wheel's centre into an angle, and the angle into an axis
 * value. Pointer events only change the stored state; OnFrame springs the angle back when the
 * wheel is not held, rotates the wheel and writes the axis.
 */
#include "gameplay/controls/SteeringWheel.h"

namespace nextstop {

void SteeringWheel::Describe(Description<SteeringWheel>& d) {
    d.Base<AxisControl>()
        .Field("m_MaxSteerAngle", &SteeringWheel::m_MaxSteerAngle)
        .Field("m_BackSpeed", &SteeringWheel::m_BackSpeed)
        .State("savePosition", &SteeringWheel::savePosition)
        .State("newDir", &SteeringWheel::newDir)
        .State("oldDir", &SteeringWheel::oldDir)
        .State("zAngle", &SteeringWheel::zAngle)
        .State("dir", &SteeringWheel::dir)
        .State("isDraging", &SteeringWheel::isDraging)
        .Method("OnPointerDown", &SteeringWheel::OnPointerDown)
        .Method("OnDrag", &SteeringWheel::OnDrag)
        .Method("OnPointerUp", &SteeringWheel::OnPointerUp)
        .Method("GetAngleDir", &SteeringWheel::GetAngleDir);
}

float SteeringWheel::GetAngleDir(Vec2 p0, Vec2 p1) {
    const float angle = Angle(Vec3(p0, 0), Vec3(p1, 0));
    // The sign is that of the cross product: from (1, 0) to (0, 1) it is 1, which gives 90, and
    // the other way round gives -90.
    return p0.x * p1.y - p0.y * p1.x < 0 ? -angle : angle;
}

Vec2 SteeringWheel::DirectionTo(const Pointer& pointer) {
    savePosition = transform().Position();
    return Normalized(Vec3(pointer.position - savePosition, 0));
}

void SteeringWheel::OnPointerDown(const Pointer& pointer) {
    oldDir = DirectionTo(pointer);
    isDraging = true;
}

void SteeringWheel::OnDrag(const Pointer& pointer) {
    newDir = DirectionTo(pointer);
    // Adds the turn since the last event, so the finger may grip the rim anywhere without the
    // wheel jumping. Both the arguments and the sign are reversed, which cancels out. Turning past
    // the lock is dropped, so turning back responds at once.
    zAngle = Clamp(zAngle - GetAngleDir(newDir, oldDir), -m_MaxSteerAngle, m_MaxSteerAngle);
    oldDir = newDir;
}

void SteeringWheel::OnPointerUp(const Pointer&) {
    isDraging = false;
}

void SteeringWheel::OnFirstFrame() {
    savePosition = transform().Position();
}

void SteeringWheel::OnFrame() {
    if (!isDraging) zAngle = MoveTowards(zAngle, 0, m_BackSpeed * Clock::Delta());
    transform().SetAngles({0, 0, zAngle});
    dir = zAngle / m_MaxSteerAngle;
    // Negated because zAngle grows anticlockwise: -90 of 180 degrees makes dir -0.5 and writes
    // 0.5.
    Write(-dir);
}

void SteeringWheel::OnDisable() {
    isDraging = false;
    zAngle = dir = 0;
    AxisControl::OnDisable();
}

}  // namespace nextstop
