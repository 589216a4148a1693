/*
 * Scrolls by changing the content's anchored position, which stays the single source of truth.
 * Drags, scrollbars and the wheel write it through MoveTo, which holds still an axis that does not
 * scroll, and Range supplies the limits. Once a frame OnAfterFrame either measures the speed of a
 * drag or lets the content glide, then updates the scrollbars and reports movement. One finger at
 * a time owns the drag, and the velocity it leaves behind becomes the fling.
 */
#include "platform/canvas/controls/ScrollView.h"

#include "platform/canvas/Canvases.h"
#include "platform/input/Input.h"

namespace nextstop {
namespace {

constexpr float kSpringTime = 0.1f;  // seconds
/// The share of a finger's movement that the content follows just past its end.
constexpr float kPullResistance = 0.55f;
/// How quickly the measured speed follows a drag, per second.
constexpr float kSpeedResponse = 20;
constexpr float kRestingSpeed = 2;  // design units a second
constexpr float kWheelStep = 60;    // design units a notch
/// The farthest that a fling glides, in lengths of the view: a fast swipe turns a few pages, not a whole long list.
constexpr float kFarthestGlide = 3;

/// Approaches the view's own length, however far the finger goes.
Vec2 Resisted(Vec2 pull, Vec2 view) {
    // With a view of 400, a pull of 400 gives 220 / 1.55, about 142. The absolute value keeps the
    // direction of the pull, and the lower bound of 1 avoids dividing by an empty view.
    return pull * kPullResistance / (1.0f + glm::abs(pull) * kPullResistance / glm::max(view, 1.0f));
}

}  // namespace

void ScrollView::Describe(Description<ScrollView>& d) {
    d.Field("content", &ScrollView::content)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("movementType", &ScrollView::movementType)
        .Field("inertia", &ScrollView::inertia)
        .Field("decelerationRate", &ScrollView::decelerationRate)
        .Field("horizontalScrollbar", &ScrollView::horizontalScrollbar)
        .Field("verticalScrollbar", &ScrollView::verticalScrollbar)
        .Field("onValueChanged", &ScrollView::onValueChanged);
    d.State("velocity", &ScrollView::velocity)
        .State("normalizedPosition", &ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition);
}

void ScrollView::OnCreate() {
    if (horizontalScrollbar)
        horizontalScrollbar->onValueChanged.Listen(*this, [this](float to) { ScrollAxisTo(0, to); });
    if (verticalScrollbar) verticalScrollbar->onValueChanged.Listen(*this, [this](float to) { ScrollAxisTo(1, to); });
    // Without this the first frame would report the starting position as a movement.
    if (content) lastPosition_ = Position();
}

void ScrollView::OnDisable() {
    // Later drag events of that finger no longer match and are ignored.
    finger_.reset();
    velocity = {};
}

Rect ScrollView::Range() const {
    const Transform& moved = content->transform();
    const Vec2 pivot = moved.GetAnchors().pivot;
    // Content smaller than the view counts as being as large, which shrinks the range to a single
    // point.
    const Vec2 size = glm::max(moved.Size() * Vec2(moved.LocalScale()), View().Size());
    const Vec2 anchorPoint = Vec2(moved.LocalPosition()) - Position();
    // At `most` the lower left edges of content and view meet, and at the minimum the upper right
    // ones do. A view of 400 that starts at 0, with content of 1000 and both pivot and anchor
    // point at 0, gives -600 to 0.
    const Vec2 most = View().LocalRect().min + pivot * size - anchorPoint;
    return {most - (size - View().Size()), most};
}

Vec2 ScrollView::NormalizedPosition() const {
    if (!content) return {};
    const Rect range = Range();
    Vec2 normalized(0, 1);  // Content that fits counts as showing its top left.
    for (int axis = 0; axis < 2; ++axis) {
        if (range.Size()[axis] > 0) normalized[axis] = (range.max - Position())[axis] / range.Size()[axis];
    }
    return normalized;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    ScrollAxisTo(0, position.x);
    ScrollAxisTo(1, position.y);
}

void ScrollView::ScrollAxisTo(int axis, float normalized) {
    if (!content) return;
    Vec2 position = Position();
    // Runs from max to min because showing more of the right or top means moving the content left
    // or down. In the range -600 to 0, a value of 0.25 gives -150.
    position[axis] = LerpUnclamped(Range().max[axis], Range().min[axis], normalized);
    velocity[axis] = 0;
    MoveTo(position);
}

void ScrollView::MoveTo(Vec2 position) {
    content->transform().SetAnchoredPosition(
        {horizontal ? position.x : Position().x, vertical ? position.y : Position().y});
}

void ScrollView::OnBeginDrag(const Pointer& pointer) {
    if (!content || finger_) return;
    finger_ = pointer.finger;
    velocity = {};
    // Measured from where the finger was before this movement, so the step that began the drag is
    // not lost.
    grip_ = Position() - Vec2(View().PointToLocal(Vec3(pointer.position - pointer.delta, 0)));
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (!content || finger_ != pointer.finger) return;
    const Vec2 wanted = grip_ + pointer.In(View());
    // Within the range `wanted` equals `inside`, so the resistance acts only on the part beyond an
    // end.
    const Vec2 inside = glm::clamp(wanted, Range().min, Range().max);
    switch (movementType) {
        case ScrollMovement::Unrestricted: return MoveTo(wanted);
        case ScrollMovement::Elastic: return MoveTo(inside + Resisted(wanted - inside, View().Size()));
        case ScrollMovement::Clamped: return MoveTo(inside);
    }
}

void ScrollView::OnEndDrag(const Pointer& pointer) {
    if (finger_ != pointer.finger) return;
    finger_.reset();
    // Gliding from a speed v covers v / ln(1 / decelerationRate).
    if (decelerationRate <= 0 || decelerationRate >= 1) return;
    // At the default rate the logarithm is about 2.81, so a view of 400 limits the speed to about
    // 3376. Rates at which the logarithm is not finite and positive have returned above.
    const Vec2 fastest = kFarthestGlide * View().Size() * std::log(1 / decelerationRate);
    velocity = glm::clamp(velocity, -fastest, fastest);
}

void ScrollView::OnAfterFrame() {
    const float seconds = Clock::RealDelta();
    if (!content || seconds <= 0) return;
    if (finger_) {
        // At 60 frames a second this goes a third of the way to the latest speed. A finger that
        // rests before lifting therefore lets the speed fade, and no fling follows.
        velocity = Lerp(velocity, (Position() - lastPosition_) / seconds, kSpeedResponse * seconds);
    } else {
        // Comes before Glide so that a touch halts a fling in the same frame.
        StopAtTouch();
        FollowWheel();
        Glide(seconds);
    }
    ShowOnScrollbars();
    // Compares positions instead of tracking callers, so movement by a tween is reported too. The
    // stored position is updated before the event, so a listener that moves the content is heard
    // again next frame.
    if (std::exchange(lastPosition_, Position()) != Position()) onValueChanged.Raise(NormalizedPosition());
}

void ScrollView::Glide(float seconds) {
    const Rect range = Range();
    Vec2 position = Position();
    const Vec2 inside = glm::clamp(position, range.min, range.max);
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = velocity[axis];
        // A glide that has run past an end arrives here a frame later and hands its speed to the
        // spring. Within 0.1 units it snaps to the end with no speed left, and the glide below
        // then adds nothing.
        if (movementType == ScrollMovement::Elastic && position[axis] != inside[axis]) {
            position[axis] = SmoothDamp(position[axis], inside[axis], speed, kSpringTime, seconds);
            if (std::abs(position[axis] - inside[axis]) > 0.1f) continue;
            position[axis] = inside[axis];
            speed = 0;
        }
        // The power makes the slowdown independent of the frame rate: two steps of half a second
        // keep 0.245 * 0.245, the same 0.06 as one whole second.
        speed = inertia && std::abs(speed) > kRestingSpeed ? speed * std::pow(decelerationRate, seconds) : 0;
        position[axis] += speed * seconds;
    }
    MoveTo(movementType == ScrollMovement::Clamped ? glm::clamp(position, range.min, range.max) : position);
}

void ScrollView::StopAtTouch() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began && IsTopmostAt(touch.position)) velocity = {};
    }
}

bool ScrollView::IsTopmostAt(Vec2 point) const {
    const Object* under = State<Canvases>().HitTest(point);
    // With nested views, only the one found from the object under the point reacts.
    return under && under->GetInParents<ScrollView>() == this;
}

void ScrollView::FollowWheel() {
    const float notches = Input::Wheel().y;
    if (notches == 0 || !IsTopmostAt(Input::PointerPosition())) return;
    velocity = {};
    const Vec2 step = (vertical ? Vec2(0, -notches) : Vec2(notches, 0)) * kWheelStep;
    // Clamped for every movement type, so the wheel never pulls the content past an end.
    MoveTo(glm::clamp(Position() + step, Range().min, Range().max));
}

void ScrollView::ShowOnScrollbars() {
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = axis == 0 ? horizontalScrollbar : verticalScrollbar;
        if (!bar) continue;
        const float view = View().Size()[axis];
        // A view of 400 over content of 1000 gives 400 / (400 + 600) = 0.4; content that fits
        // gives 1.
        bar->size = view / std::max(view + Range().Size()[axis], 1.0f);
        // Quietly, because the bar's event would call ScrollAxisTo and stop the fling.
        bar->SetValueQuietly(NormalizedPosition()[axis]);
    }
}

}  // namespace nextstop
