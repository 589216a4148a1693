/*
 * Turns a press into a dip and a tint that are applied only as the control is drawn. Pointer down
 * and up set a held flag and a release time, and Modify asks PressDepth how far down the control
 * is at that moment. Nothing is stepped from frame to frame, so the spring needs no update call.
 */
#include "platform/canvas/controls/Control.h"

#include "platform/audio/Audio.h"
#include "platform/canvas/CanvasGroup.h"

namespace nextstop {
namespace {

// The spring that follows a release, in seconds and radians a second.
constexpr float kSpringTime = 0.3f;
constexpr float kSpringRate = 24;

}  // namespace

void Control::Describe(Description<Control>& d) {
    d.Field("interactable", &Control::interactable)
        .Field("pressedScale", &Control::pressedScale)
        .Field("pressedTint", &Control::pressedTint)
        .Field("clickSound", &Control::clickSound);
    d.ReadOnly("pressed", &Control::IsPressed);
}

bool Control::IsInteractable() const {
    for (const Object* above = &object(); above; above = above->Parent()) {
        const auto* group = above->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return interactable && IsRunning();
}

void Control::OnPointerDown(const Pointer&) {
    // Decided once, at the touch: a press that begins while the control is not interactable stays
    // ignored until the next one.
    pressed_ = IsInteractable();
}

void Control::OnPointerUp(const Pointer&) {
    // Only a press that counted stamps the time, so letting go of an ignored one starts no swing.
    if (std::exchange(pressed_, false)) releasedAt_ = Clock::Real();
}

void Control::PlayClickSound() const {
    if (!clickSound.empty()) Audio::PlaySound(clickSound);
}

float Control::PressDepth() const {
    if (pressed_) return 1;
    const auto since = float(Clock::Real() - releasedAt_);
    const float left = Clamp01(1 - since / kSpringTime);
    // After 0.13 s this is about 0.32 * -1, so the scale briefly overshoots its resting size.
    return left * left * std::cos(since * kSpringRate);
}

void Control::Modify(Appearance& appearance) const {
    appearance.greyed |= !interactable;
    const float depth = PressDepth();
    if (depth == 0) return;
    appearance.tint = appearance.tint * Lerp(kWhite, pressedTint, depth);
    const float scale = LerpUnclamped(1.0f, pressedScale, depth);
    Mat4 aboutCenter(scale);
    // Keeps the centre in place: at 100 with a scale of 0.9, it lands on 90 + 10.
    aboutCenter[3] = Vec4(ScreenBounds(transform()).Center() * (1 - scale), 0, 1);
    appearance.warp *= aboutCenter;
}

}  // namespace nextstop
