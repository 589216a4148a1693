/*
 * Tests touches in the object's local space, so the margin widens the rectangle on all four sides
 * and turns and scales along with the object.
 */
#include "platform/canvas/graphics/Graphic.h"

namespace nextstop {

void Graphic::Describe(Description<Graphic>& d) {
    d.Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Field("touchMargin", &Graphic::touchMargin);
}

bool Graphic::IsHitAt(Vec2 point) const {
    const Rect rect = transform().LocalRect();
    return raycastTarget &&
           Rect{rect.min - touchMargin, rect.max + touchMargin}.Contains(transform().PointToLocal(Vec3(point, 0)));
}

}  // namespace nextstop
