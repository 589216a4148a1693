#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

/// Reads out a canvas object's layout, and anchors it to the point of its parent where it now sits.
class RectTransformInfoViewer : public Component {
public:
    enum class Axis { Horizontal, Vertical };
    BOOST_DESCRIBE_NESTED_ENUM(Axis, Horizontal, Vertical)

    struct RectValueInfo {
        static void Describe(Description<RectValueInfo>& d);

        Vec2 anchoredPosition{0};
        Vec3 anchoredPosition3D{0};
        Vec2 anchorMax{0}, anchorMin{0};
        /// Of its corners, from those of the anchor box.
        Vec2 offsetMax{0}, offsetMin{0};
        Vec2 pivot{0};
        Rect rect;
        Vec2 rectSize{0}, sizeDelta{0};
        Vec2 inParentAnchor{0};
    };

    static void Describe(Description<RectTransformInfoViewer>& d);

    Ref<Object> targetRect;
    RectValueInfo valueInfo;

    void Reset() { targetRect = transform().HasRect() ? &object() : nullptr; }
    void SetHorizontalToParentAnchor() { Reanchor(targetRect, CurrentAnchor(), {Axis::Horizontal}); }
    void SetVerticalToParentAnchor() { Reanchor(targetRect, CurrentAnchor(), {Axis::Vertical}); }
    void SetAllAnchorToParentAnchor() { Reanchor(targetRect, CurrentAnchor(), {Axis::Horizontal, Axis::Vertical}); }

    // Each puts the pivot on the new anchor, and keeps the size.
    static void SetToParentAnchorByAxis(Object* rect, float x, float y, Axis axis) { Reanchor(rect, {x, y}, {axis}); }
    static void SetToParentAnchorBothAxis(Object* rect, float x, float y) {
        Reanchor(rect, {x, y}, {Axis::Horizontal, Axis::Vertical});
    }

    /// Where the pivot is, as fractions of the parent's rectangle; the middle when the parent has none.
    static Vec2 CaculateInParentAnchor(const Object& rect);
    static float CaculateAnchorPosition(float position, float parentSize, float anchorMin, float anchorMax,
                                        float pivot);

    void OnFrame() override { Read(); }

private:
    static void Reanchor(Object* rect, Vec2 anchor, std::initializer_list<Axis> axes);
    void Read();
    /// Reads first, since no frame runs in a template that is being edited.
    Vec2 CurrentAnchor();
};

}  // namespace nextstop
