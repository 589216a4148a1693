#pragma once

#include <array>
#include <limits>

#include "platform/math/Math.h"

namespace nextstop {

/// An upright box. It starts out holding nothing.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(Vec3 center, float radius) { return {center - radius, center + radius}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    void Add(Vec3 point) { Add({point, point}); }
    void Add(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
    /// 0 for a point inside.
    float DistanceTo(Vec3 point) const { return glm::distance(point, glm::clamp(point, min, max)); }
    /// The upright box around this one once it is moved.
    Bounds Transformed(const Mat4& matrix) const;
};

/// The space a camera sees.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    /// May be true for a box just off a corner.
    bool Touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes_;
};

}  // namespace nextstop
