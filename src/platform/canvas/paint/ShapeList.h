#pragma once

#include <span>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/render/gl/Texture.h"

namespace nextstop {

/// The part of the screen that may be drawn to and touched, in pixels.
struct Clip {
    Rect bounds{Vec2(-1e6f), Vec2(1e6f)};
    /// The innermost mask with round corners; it counts when `radius` is above 0.
    Rect rounded;
    float radius = 0;

    /// What is left of this clip inside `rect`.
    Clip Within(Rect rect, float cornerRadius = 0) const;
    bool Contains(Vec2 point) const;
    bool operator==(const Clip&) const = default;
};

bool Overlap(Rect a, Rect b);

/// Flat triangles in screen pixels, back to front, gathered into as few batches as their order allows.
class ShapeList {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Rgba8 color;
    };

    /// What the shapes of one batch have in common.
    struct Style {
        /// Null for plain colour. It must live until the list is painted.
        const Texture* texture = nullptr;
        Clip clip;
        bool greyed = false;

        bool operator==(const Style&) const = default;
    };

    struct Batch {
        Style style;
        Rect bounds;
        std::vector<uint32_t> indices;
    };

    /// Adds a polygon as a fan around its first corner.
    void AddFan(const Style& style, std::span<const Vertex> corners);
    void Clear();

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<Batch>& Batches() const { return batches_; }

private:
    Batch& BatchFor(const Style& style, Rect bounds);

    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace nextstop
