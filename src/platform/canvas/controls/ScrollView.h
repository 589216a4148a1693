#pragma once

#include "platform/canvas/controls/Slider.h"

namespace nextstop {

/// What happens at the content's ends: nothing, a pull that springs back, or a stop.
BOOST_DEFINE_ENUM_CLASS(ScrollMovement, Unrestricted, Elastic, Clamped)

/// Moves its content within the content's parent, which usually has a Mask: by drag, fling, mouse wheel and
/// scrollbars. It runs on real time.
class ScrollView : public Component, public DragHandler {
public:
    static void Describe(Description<ScrollView>& d);

    Ref<Object> content;
    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    bool inertia = true;
    /// The share of its speed that a fling keeps after a second.
    float decelerationRate = 0.06f;
    Ref<Scrollbar> horizontalScrollbar, verticalScrollbar;
    /// Raised with the normalised position whenever the content has moved.
    Event<Vec2> onValueChanged;
    /// Design units a second.
    Vec2 velocity{0};

    /// (0, 0) shows the content's lower left and (1, 1) its upper right. It leaves 0..1 while pulled past an end.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    void OnCreate() override;
    void OnDisable() override;
    void OnAfterFrame() override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;

private:
    const Transform& View() const { return content->Parent()->transform(); }
    Vec2 Position() const { return content->transform().AnchoredPosition(); }
    /// Moves the content on the axes that scroll.
    void MoveTo(Vec2 position);
    /// The content's anchored positions that leave no gap. Content smaller than the view rests at its pivot's side.
    Rect Range() const;
    void ScrollAxisTo(int axis, float normalized);
    void Glide(float seconds);
    void StopAtTouch();
    void FollowWheel();
    bool IsTopmostAt(Vec2 point) const;
    void ShowOnScrollbars();

    std::optional<int> finger_;
    /// From the finger to the content, as the drag began.
    Vec2 grip_{0};
    Vec2 lastPosition_{0};
};

}  // namespace nextstop
