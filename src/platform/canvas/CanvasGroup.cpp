/*
 * Changes the appearance that an object hands down to its children: a group fades it or lets
 * touches through, and a mask narrows its clip.
 */
#include "platform/canvas/CanvasGroup.h"

namespace nextstop {

void CanvasGroup::Describe(Description<CanvasGroup>& d) {
    d.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

void CanvasGroup::Modify(Appearance& appearance) const {
    // Nested groups combine: 0.5 inside 0.5 shows at 0.25, and an inner group cannot take back
    // touches that an outer one lets through.
    appearance.tint.a *= Clamp01(alpha);
    appearance.touchable &= blocksRaycasts;
}

void Mask::Describe(Description<Mask>& d) {
    d.Field("cornerRadius", &Mask::cornerRadius);
}

void Mask::Modify(Appearance& appearance) const {
    const Rect bounds = ScreenBounds(transform());
    // The clip is in screen pixels, so the corners take the same warp as the drawing, or the mask
    // would part from a button's dip.
    const auto warped = [&](Vec2 point) { return Vec2(appearance.warp * Vec4(point, 0, 1)); };
    appearance.clip = appearance.clip.Within({warped(bounds.min), warped(bounds.max)},
                                             cornerRadius * std::abs(transform().WorldScale().x));
}

Rect ScreenBounds(const Transform& transform) {
    const Mat4& matrix = transform.Matrix();
    const Vec2 center = transform.PointToWorld(Vec3(transform.LocalRect().Center(), 0));
    const Vec2 half = transform.Size() / 2.0f;
    // Each axis adds its extent, whatever its sign: a square of side 100 turned by 45 degrees
    // reaches 35.4 + 35.4 = 70.7 from its center.
    const Vec2 reach = glm::abs(Vec2(matrix[0]) * half.x) + glm::abs(Vec2(matrix[1]) * half.y);
    return {center - reach, center + reach};
}

}  // namespace nextstop
