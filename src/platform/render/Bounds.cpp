/*
 * Moves boxes by a matrix and tests them against the six planes of a camera's view.
 */
#include "platform/render/Bounds.h"

namespace nextstop {

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 center = matrix * Vec4(Center(), 1);
    // Absolute columns give the reach along each axis: a quarter turn about z makes size (2, 4, 6)
    // into (4, 2, 6).
    const glm::mat3 reach{glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2]))};
    const Vec3 half = reach * Size() * 0.5f;
    return {center - half, center + half};
}

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    // Each plane states one clip rule, such as -w <= z, as a sum that is at least 0 inside.
    planes_ = {rows[3] + rows[2], rows[3] - rows[2], rows[3] + rows[0],
               rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
}

bool Frustum::Touches(const Bounds& box) const {
    return !box.IsEmpty() && std::ranges::all_of(planes_, [&](const Vec4& plane) {
        // If even the corner furthest along the plane's normal lies behind it, the whole box does.
        const Vec3 furthestIn = glm::mix(box.min, box.max, glm::greaterThan(Vec3(plane), Vec3(0)));
        return glm::dot(Vec3(plane), furthestIn) + plane.w >= 0;
    });
}

}  // namespace nextstop
