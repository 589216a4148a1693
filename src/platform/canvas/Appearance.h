#pragma once

#include "platform/canvas/paint/ShapeList.h"

namespace nextstop {

/// What a canvas object takes over from those above it.
struct Appearance {
    Clip clip;
    Color tint;
    bool greyed = false;
    /// Applied on the screen after the object's own pose, in drawing only: the dip of a pressed button.
    Mat4 warp{1};
    int sortOrder = 0;
    bool touchable = true;
    bool worksWhilePaused = false;
};

/// A component that changes how its object and all under it appear.
class AppearanceModifier {
public:
    virtual void Modify(Appearance& appearance) const = 0;

protected:
    ~AppearanceModifier() = default;
};

}  // namespace nextstop
