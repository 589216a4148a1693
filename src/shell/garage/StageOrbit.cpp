/*
 * Turns drags into a camera pose around the turntable. Drag events change the pitch at once but
 * only add up the yaw, which OnAfterFrame then spends in Swing before Frame places the camera.
 * Both use real time and ease towards their targets.
 */
#include "shell/garage/StageOrbit.h"

#include "platform/app/Clock.h"
#include "platform/device/Screen.h"

namespace nextstop {
namespace {

/// The share of a difference that is gone after `seconds`, whatever the frame rate.
float Eased(float rate, float seconds) {
    // At a rate of 7, a tenth of a second closes about half of the gap.
    return 1 - std::exp(-rate * seconds);
}

}  // namespace

void StageOrbit::Framing::Describe(Description<Framing>& d) {
    d.Field("distance", &Framing::distance).Field("height", &Framing::height);
}

void StageOrbit::Describe(Description<StageOrbit>& d) {
    d.Field("garage", &StageOrbit::garage)
        .Field("camera", &StageOrbit::camera)
        .Field("turntable", &StageOrbit::turntable)
        .Field("framings", &StageOrbit::framings)
        .Field("yaw", &StageOrbit::yaw)
        .Field("pitch", &StageOrbit::pitch)
        .Field("minPitch", &StageOrbit::minPitch)
        .Field("maxPitch", &StageOrbit::maxPitch)
        .Field("turnSpeed", &StageOrbit::turnSpeed)
        .Field("dragAngle", &StageOrbit::dragAngle);
}

void StageOrbit::OnDrag(const Pointer& pointer) {
    // Both axes are divided by the height, so equal lengths turn equally. At 160 degrees, half a
    // screen height gives 80 of yaw, or 40 of pitch before the clamp.
    const Vec2 angles = pointer.delta * dragAngle / Screen::Size().y;
    dragged_ += angles.x;
    pitch = Clamp(pitch - angles.y / 2, minPitch, maxPitch);
}

void StageOrbit::OnAfterFrame() {
    const float seconds = Clock::RealDelta();
    if (!dragging_) turntable->transform().Rotate({0, turnSpeed * seconds, 0});
    // Swing divides by the time; in a frame of zero length the drag waits for the next one.
    if (seconds > 0) Swing(seconds);
    Frame(seconds);
}

void StageOrbit::Swing(float seconds) {
    const float dragged = std::exchange(dragged_, 0);
    yawSpeed_ =
        dragging_ ? Lerp(yawSpeed_, dragged / seconds, Eased(20, seconds)) : Lerp(yawSpeed_, 0.0f, Eased(5, seconds));
    // While held, the yaw follows the finger alone; adding the speed as well would count the drag
    // twice.
    yaw = std::fmod(yaw + dragged + (dragging_ ? 0 : yawSpeed_ * seconds), 360.0f);
}

void StageOrbit::Frame(float seconds) {
    const Framing wanted = garage->nowCar < std::ssize(framings) ? framings[garage->nowCar] : Framing();
    // The first frame starts at the wanted framing, so the camera doesn't glide in.
    const Framing before = framing_.value_or(wanted);
    const float share = Eased(7, seconds);
    framing_ = {Lerp(before.distance, wanted.distance, share), Lerp(before.height, wanted.height, share)};

    const Quat rotation = FromEuler({pitch, yaw, 0});
    const Vec3 focus = turntable->transform().Position() + kUp * framing_->height;
    camera->transform().SetPose(focus - rotation * kForward * framing_->distance, rotation);
}

}  // namespace nextstop
