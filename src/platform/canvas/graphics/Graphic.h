#pragma once

#include "platform/canvas/paint/Brush.h"
#include "platform/scene/Component.h"

namespace nextstop {

/// Something drawn in its object's rectangle. Children are drawn over their parent, later siblings over earlier ones.
class Graphic : public Component {
public:
    static void Describe(Description<Graphic>& d);

    Color color;
    /// Whether touches land on it, however clear it is, and stop there.
    bool raycastTarget = true;
    /// How far beyond its rectangle it can be touched, in design units.
    float touchMargin = 0;

    virtual void Draw(const Brush& brush) = 0;
    bool IsHitAt(Vec2 point) const;
};

}  // namespace nextstop
