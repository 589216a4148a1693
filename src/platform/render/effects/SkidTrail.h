#pragma once

#include <deque>

#include "platform/render/Renderer.h"

namespace nextstop {

/// The marks that one tyre leaves on the ground. The oldest fade away as new ones are laid.
class SkidTrail : public Renderer {
public:
    static void Describe(Description<SkidTrail>& d);

    float width = 0.3f;
    /// At full strength.
    Color color{0.05f, 0.05f, 0.06f, 0.55f};
    int maxMarks = 160;

    /// Carries the trail on to a point of the ground. `strength` is 0..1.
    void Mark(Vec3 point, Vec3 normal, float strength);
    /// Ends the trail; the next mark starts another.
    void Lift() { touching_ = false; }
    int MarkCount() const { return static_cast<int>(marks_.size()); }

    Bounds WorldBounds() const override { return bounds_; }
    void Submit(DrawList& list) const override;

private:
    struct TrailPoint {
        Vec3 point;
        /// To the trail's edge; zero at the start of a trail, which has no direction yet.
        Vec3 side;
        float strength;
    };

    std::deque<TrailPoint> marks_;
    Bounds bounds_;
    bool touching_ = false;
};

}  // namespace nextstop
