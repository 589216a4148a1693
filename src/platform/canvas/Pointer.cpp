/*
 * Names a pointer's fields for reflection, and tells whether the interface has a pixel.
 */
#include "platform/canvas/Pointer.h"

#include "platform/canvas/Canvases.h"

namespace nextstop {

void Pointer::Describe(Description<Pointer>& d) {
    d.Field("finger", &Pointer::finger)
        .Field("position", &Pointer::position)
        .Field("delta", &Pointer::delta)
        .Field("pressPosition", &Pointer::pressPosition);
}

bool IsOverInterface(Vec2 point) {
    // The cover lies over every canvas; only where it claims nothing are the canvases searched.
    return State<PointerCover>().Covers(point) || State<Canvases>().HitTest(point);
}

}  // namespace nextstop
