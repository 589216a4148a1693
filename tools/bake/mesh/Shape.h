#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Math.h"

namespace bake {

using nextstop::Color;
using nextstop::Vec2;
using nextstop::Vec3;

/// A colour written as 0xRRGGBB.
using Hex = uint32_t;

constexpr Color Rgb(Hex hex) {
    return {(hex >> 16 & 255) / 255.0f, (hex >> 8 & 255) / 255.0f, (hex & 255) / 255.0f, 1};
}

/// The same hue, lighter or darker.
constexpr Color Shaded(Color color, float brightness) {
    return (color * brightness).WithAlpha(color.a);
}

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Color color;
    /// (0, 0) is the top left corner of the texture, as in its SVG.
    Vec2 uv;
    /// 0 is lit by the scene; 1 shows its full colour in any light.
    float glow = 0;
};

/// Its front is the side from which the corners run clockwise.
using Triangle = std::array<Vertex, 3>;

/// Points out of the front; its length is twice the area.
Vec3 AreaVector(const Triangle& triangle);

/// Some triangles. Every operation gives a changed copy, so a recipe reads as a chain, and shapes add up with `+`:
///
///     Shape tree = Cylinder(0.2f, 2).Painted(0x7a5230) + Sphere(1.5f).Flat().Painted(0x4caf50).At(0, 3, 0);
struct [[nodiscard]] Shape {
    std::vector<Triangle> triangles;

    /// Adds a flat triangle, unless it has no area.
    void Add(Vertex a, Vertex b, Vertex c);
    /// Adds a four-sided face, corners clockwise.
    void Add(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    Shape& operator+=(const Shape& other);

    Shape At(Vec3 offset) const;
    Shape At(float x, float y, float z) const { return At({x, y, z}); }
    /// Turned about the origin: roll first, then pitch, then yaw, in degrees.
    Shape Turned(float pitch, float yaw, float roll = 0) const;
    /// A negative factor mirrors.
    Shape Scaled(Vec3 factors) const;
    Shape Scaled(float factor) const { return Scaled(Vec3(factor)); }
    /// Itself and its mirror image across x = 0.
    Shape Mirrored() const;
    /// `count` copies, each `step` further than the last.
    Shape Repeated(int count, Vec3 step) const;
    /// `count` copies spread evenly about the Y axis.
    Shape Around(int count) const;
    /// Every point moved by `move`. The result is flat-shaded.
    Shape Deformed(const std::function<Vec3(Vec3)>& move) const;
    /// Every point nudged by up to `amount`, for rocks and foliage. Faces stay joined.
    Shape Roughened(float amount, uint32_t seed = 0) const;
    /// Seen from the other side.
    Shape InsideOut() const;
    /// Less the faces that look that way, such as an underside nobody sees.
    Shape Without(Vec3 facing) const;

    /// Each face shaded as a facet.
    Shape Flat() const;
    /// Shaded as one surface across edges that bend less than `angle` degrees. Large faces stay flat.
    Shape Smooth(float angle = 50) const;

    Shape Painted(Color color) const;
    Shape Painted(Hex hex) const { return Painted(Rgb(hex)); }
    /// Recolours only the faces within `angle` degrees of looking up: snow, grass on a cliff, a roof.
    Shape Capped(Hex hex, float angle = 45) const;
    /// Blends from one colour at its lowest point to another at its highest.
    Shape Graded(Hex bottom, Hex top) const;
    /// Each face lighter or darker by up to `amount`, so that a large surface is not one dead colour.
    Shape Mottled(float amount, uint32_t seed = 0) const;
    Shape Glowing(float glow = 1) const;
    /// Texture coordinates from each point and the direction its face looks in.
    Shape Mapped(const std::function<Vec2(Vec3 position, Vec3 facing)>& map) const;
    /// The texture repeated every `metres`, projected along the axis nearest each face's direction.
    Shape Tiled(float metres) const;
    /// Any other change, corner by corner.
    Shape Edited(const std::function<void(Vertex&)>& edit) const;

    /// The corners of the box that holds it.
    Vec3 Min() const;
    Vec3 Max() const;
};

inline Shape operator+(Shape a, const Shape& b) {
    a += b;
    return a;
}

/// A repeatable number in -1..1 for a place.
float Noise(Vec3 position, uint32_t seed = 0);

}  // namespace bake
