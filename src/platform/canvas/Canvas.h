#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

/// The top of a tree of interface objects. It covers the screen, and its world units are pixels from the lower left.
class Canvas : public Component {
public:
    static void Describe(Description<Canvas>& d);

    /// Higher ones are drawn over lower ones, and are touched first.
    int sortOrder = 0;
    /// For a canvas inside another: use its own sort order, and escape the masks above it.
    bool overrideSorting = false;
    /// Whether it can be touched while the application is paused, as a full-screen ad must be.
    bool worksWhilePaused = false;

    /// With no canvas above it.
    bool IsRoot() const;
    /// Pixels for each design unit.
    float ScaleFactor() const;
    /// Makes a root canvas cover the screen. It is done every frame.
    void FitToScreen();

    void OnEnable() override;
};

/// `Expand` shows the whole reference rectangle and more on one axis; `Match` follows the width or the height.
BOOST_DEFINE_ENUM_CLASS(ScreenMatch, Expand, Match)

/// Scales the canvas on its object, so that it is laid out in design units whatever the screen's pixels.
class CanvasScaler : public Component {
public:
    static void Describe(Description<CanvasScaler>& d);

    Vec2 referenceResolution{1280, 720};
    ScreenMatch mode = ScreenMatch::Expand;
    /// For `Match`: 0 follows the width, 1 the height.
    float match = 1;

    float ScaleFor(Vec2 screen) const;
};

}  // namespace nextstop
