/*
 * Gathers polygons in screen pixels into batches that can each be drawn with one style. AddFan
 * drops what lies outside the clip, asks BatchFor where the shape may go, and appends its corners
 * to one vertex array that the batches share through their indices. The clip helpers decide both
 * what is drawn and which points count as inside.
 */
#include "platform/canvas/paint/ShapeList.h"

namespace nextstop {

bool Overlap(Rect a, Rect b) {
    // Rectangles that only share an edge do not overlap, nor does one whose minimum has passed its
    // maximum, as an empty clip's may.
    return glm::all(glm::lessThan(glm::max(a.min, b.min), glm::min(a.max, b.max)));
}

Clip Clip::Within(Rect rect, float cornerRadius) const {
    // Starting from a copy keeps an outer round mask when `rect` has square corners. A new round
    // mask replaces the outer one, of which only the bounds remain.
    Clip inner = *this;
    inner.bounds = {glm::max(bounds.min, rect.min), glm::min(bounds.max, rect.max)};
    if (cornerRadius > 0) {
        inner.rounded = rect;
        inner.radius = std::min({cornerRadius, rect.Size().x / 2, rect.Size().y / 2});
    }
    return inner;
}

bool Clip::Contains(Vec2 point) const {
    if (!bounds.Contains(point)) return false;
    // Positive on both axes only in a corner's square, where the distance to the arc's centre
    // decides. Elsewhere within the bounds of the mask the length is at most the radius.
    const Vec2 intoCorner = glm::abs(point - rounded.Center()) - rounded.Size() / 2.0f + radius;
    return radius <= 0 || glm::length(glm::max(intoCorner, 0.0f)) <= radius;
}

void ShapeList::AddFan(const Style& style, std::span<const Vertex> corners) {
    if (corners.size() < 3) return;
    Rect bounds{corners[0].position, corners[0].position};
    for (const Vertex& corner : corners) {
        bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
    }
    if (!Overlap(bounds, style.clip.bounds)) return;

    std::vector<uint32_t>& indices = BatchFor(style, bounds).indices;
    // Taken before the corners are appended. Five corners give the triangles 0 1 2, 0 2 3 and 0 3
    // 4, counted from `first`.
    const auto first = uint32_t(vertices_.size());
    for (uint32_t i = 2; i < corners.size(); ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
}

void ShapeList::Clear() {
    vertices_.clear();
    batches_.clear();
}

ShapeList::Batch& ShapeList::BatchFor(const Style& style, Rect bounds) {
    // A shape may join an earlier batch as long as it need not be drawn over anything in between.
    for (auto batch = batches_.rbegin(); batch != batches_.rend(); ++batch) {
        // Tested before the overlap, since a shape may cover others of its own batch: its indices
        // come last there.
        if (batch->style == style) {
            batch->bounds = {glm::min(batch->bounds.min, bounds.min), glm::max(batch->bounds.max, bounds.max)};
            return *batch;
        }
        // Batch bounds may take in gaps between shapes. That can cost an extra batch but never
        // breaks the order.
        if (Overlap(batch->bounds, bounds)) break;
    }
    return batches_.emplace_back(Batch{style, bounds, {}});
}

}  // namespace nextstop
