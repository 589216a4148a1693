#pragma once

#include "platform/canvas/Appearance.h"
#include "platform/scene/Component.h"

namespace nextstop {

/// Fades or switches off everything on and under its object at once.
class CanvasGroup : public Component, public AppearanceModifier {
public:
    static void Describe(Description<CanvasGroup>& d);

    float alpha = 1;
    /// When false, the controls under it do not respond, but still keep touches from what lies behind.
    bool interactable = true;
    /// When false, touches pass through.
    bool blocksRaycasts = true;

    void Modify(Appearance& appearance) const override;
};

/// Confines everything on and under its object to the object's rectangle, for drawing and for touches.
class Mask : public Component, public AppearanceModifier {
public:
    static void Describe(Description<Mask>& d);

    /// In design units. Half the side of a square, or more, makes a circle.
    float cornerRadius = 0;

    void Modify(Appearance& appearance) const override;
};

/// The upright rectangle around a canvas object, in pixels.
Rect ScreenBounds(const Transform& transform);

}  // namespace nextstop
