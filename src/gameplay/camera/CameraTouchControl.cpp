/*
 * Keeps two sets of Euler angles: touch input and the steady turn move the wanted one, and the
 * shown one eases after it and is written to the transform each frame. Because of that easing,
 * resetCamera glides back instead of jumping.
 */
#include "gameplay/camera/CameraTouchControl.h"

#include "platform/device/Screen.h"
#include "platform/input/Input.h"

namespace nextstop {
namespace {

/// Turns the direction and blends the length.
Vec3 SlerpVectors(Vec3 from, Vec3 to, float t) {
    const Vec3 axis = Normalized(glm::cross(Normalized(from), Normalized(to)));
    // Parallel or zero vectors span no plane to turn in, so they are blended straight; this covers
    // the first frame, when nowAngle is still zero.
    if (axis == Vec3()) return Lerp(from, to, t);
    return AngleAxis(Angle(from, to) * Clamp01(t), axis) * Normalized(from) *
           Lerp(glm::length(from), glm::length(to), t);
}

}  // namespace

void CameraTouchControl::Describe(Description<CameraTouchControl>& d) {
    using Self = CameraTouchControl;
    d.Field("isRotateAuto", &Self::isRotateAuto)
        .Field("touchMoveSpeed", &Self::touchMoveSpeed)
        .Field("autoRotatrAngularSpeed", &Self::autoRotatrAngularSpeed)
        .Field("angle", &Self::angle)
        .State("startAngle", &Self::startAngle)
        .State("nowAngle", &Self::nowAngle)
        .Method("resetCamera", &Self::resetCamera)
        .Method("setAuto", &Self::setAuto)
        .Method("setManual", &Self::setManual)
        .Method("setAutoWithDelay", &Self::setAutoWithDelay);
}

void CameraTouchControl::OnFirstFrame() {
    isRotateAuto = true;
    startAngle = angle;
    // Scales the field in place, so it must run only once: on a screen 1600 wide, 10 becomes 5.
    touchMoveSpeed *= 800.0f / Screen::Size().x;
}

void CameraTouchControl::OnFrame() {
    const float delta = Clock::Delta();
    angle.y += (Input::Axis("TX", InputAxisLayer::TouchAxes) * touchMoveSpeed + autoRotatrAngularSpeed) * delta;
    // The limits keep the pitch short of level and of straight down, where yaw and roll would
    // coincide.
    angle.x = Clamp(angle.x - Input::Axis("TY", InputAxisLayer::TouchAxes) * touchMoveSpeed * delta, 2, 89);
    nowAngle = SlerpVectors(nowAngle, angle, delta * 5);
    transform().SetAngles(nowAngle);
}

}  // namespace nextstop
