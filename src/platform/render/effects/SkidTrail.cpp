/*
 * Keeps a queue of ground points, each with a sideways offset, and joins neighbours with quads.
 * Mark() appends a point, drops the oldest past the limit and rebuilds the bounds; Submit() works
 * out the fade afresh from each mark's place in the queue. A zero offset means that a trail starts
 * there, and both methods rely on it.
 */
#include "platform/render/effects/SkidTrail.h"

#include "platform/render/draw/DrawList.h"

namespace nextstop {
namespace {

/// Metres between two marks: closer ones are skipped, and a longer jump starts a new trail.
constexpr float kShortestStep = 0.4f;
constexpr float kLongestStep = 4;
constexpr float kClearance = 0.02f;
constexpr float kFadingMarks = 30;

}  // namespace

void SkidTrail::Describe(Description<SkidTrail>& d) {
    d.Base<Renderer>()
        .Field("width", &SkidTrail::width)
        .Field("color", &SkidTrail::color)
        .Field("maxMarks", &SkidTrail::maxMarks)
        .ReadOnly("markCount", &SkidTrail::MarkCount);
}

void SkidTrail::Mark(Vec3 point, Vec3 normal, float strength) {
    point += normal * kClearance;
    Vec3 side{0};
    if (std::exchange(touching_, true) && !marks_.empty()) {
        const Vec3 step = point - marks_.back().point;
        if (glm::length(step) < kShortestStep) return;
        // At the default width of 0.3 the offset is 0.15 long, square to the step. A step of 4 or
        // more leaves it zero, which breaks the trail.
        if (glm::length(step) < kLongestStep) side = Normalized(glm::cross(normal, step)) * width * 0.5f;
    }
    marks_.push_back({point, side, Clamp01(strength)});
    if (MarkCount() > maxMarks) marks_.pop_front();

    bounds_ = {};
    for (const TrailPoint& mark : marks_) bounds_.Add(Bounds::Around(mark.point, width));
}

void SkidTrail::Submit(DrawList& list) const {
    const auto shade = [&](int index) {
        const TrailPoint& mark = marks_[index];
        // With 160 marks of 160, index 0 gives 0, index 15 a half and index 30 full strength. With
        // 100 marks, index 0 gives 60 / 30, clamped to 1, so nothing fades until the queue is
        // nearly full.
        const float fade = mark.side == Vec3(0) ? 0 : Clamp01((index + maxMarks - MarkCount()) / kFadingMarks);
        return Blended(color.WithAlpha(color.a * mark.strength * fade));
    };
    list.BeginOnGround();
    for (int i = 1; i < MarkCount(); ++i) {
        const TrailPoint &from = marks_[i - 1], &to = marks_[i];
        if (to.side == Vec3(0)) continue;
        // A trail's first mark has no direction, so it borrows the next one's.
        const Vec3 fromSide = from.side == Vec3(0) ? to.side : from.side;
        const Vec2 left{0.2f, 0.5f}, right{0.8f, 0.5f};
        list.AddQuad({from.point - fromSide, shade(i - 1), left}, {from.point + fromSide, shade(i - 1), right},
                     {to.point + to.side, shade(i), right}, {to.point - to.side, shade(i), left});
    }
}

}  // namespace nextstop
