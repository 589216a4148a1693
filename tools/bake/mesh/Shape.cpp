/*
 * Builds and edits loose triangles that share no vertices: each triangle owns its three corners.
 * Most operations copy the shape and run an edit over its corners through Edited, or over whole
 * faces through EachFace. Corners that touch are matched by position, rounded to the millimetre in
 * Place, which lets Smooth join faces and Noise treat them alike. Add sets flat normals, and the
 * operations that change the form must keep normals and winding in step.
 */
#include "bake/mesh/Shape.h"

#include <limits>
#include <map>

namespace bake {
namespace {

/// Points within a millimetre count as one.
std::array<long, 3> Place(Vec3 position) {
    return {std::lround(position.x * 1000), std::lround(position.y * 1000), std::lround(position.z * 1000)};
}

Vec3 Facing(const Triangle& triangle) {
    return glm::normalize(AreaVector(triangle));
}

Shape EachFace(Shape shape, const std::function<void(Triangle&)>& edit) {
    std::ranges::for_each(shape.triangles, edit);
    return shape;
}

// Swapping two corners flips the winding but leaves the normals alone, so callers turn those
// themselves.
void Reverse(Triangle& triangle) {
    std::swap(triangle[1], triangle[2]);
}

}  // namespace

Vec3 AreaVector(const Triangle& triangle) {
    return glm::cross(triangle[1].position - triangle[0].position, triangle[2].position - triangle[0].position);
}

float Noise(Vec3 position, uint32_t seed) {
    // The 1 keeps seed 0 at the origin from hashing to zero all the way through. Unsigned products
    // wrap, which the mixing relies on.
    uint32_t hash = seed * 0x9e3779b9u + 1;
    for (const long coordinate : Place(position)) {
        hash = (hash ^ static_cast<uint32_t>(coordinate)) * 0x85ebca6bu;
        hash = (hash ^ hash >> 15) * 0xc2b2ae35u;
        hash ^= hash >> 13;
    }
    // The top 24 bits fit a float exactly. Divided by 2^23 they run from 0 to just under 2, hence
    // -1 to just under 1.
    return static_cast<float>(hash >> 8) / (1 << 23) - 1;
}

void Shape::Add(Vertex a, Vertex b, Vertex c) {
    const Vec3 area = AreaVector({a, b, c});
    // Rounding leaves three points on a long line a sliver of area, whose direction means nothing.
    const float span = glm::distance(a.position, b.position) + glm::distance(a.position, c.position);
    // This has to come before the normal is set, since an area of zero has no direction to
    // normalize.
    if (glm::length(area) <= 1e-5f * span + 1e-9f) return;
    a.normal = b.normal = c.normal = glm::normalize(area);
    triangles.push_back({a, b, c});
}

void Shape::Add(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // Each half is dropped on its own when it has no area, so a quad with two equal corners
    // becomes one triangle.
    Add(a, b, c);
    Add(a, c, d);
}

Shape& Shape::operator+=(const Shape& other) {
    triangles.insert(triangles.end(), other.triangles.begin(), other.triangles.end());
    return *this;
}

Shape Shape::Edited(const std::function<void(Vertex&)>& edit) const {
    return EachFace(*this, [&](Triangle& triangle) { std::ranges::for_each(triangle, edit); });
}

Shape Shape::At(Vec3 offset) const {
    return Edited([&](Vertex& vertex) { vertex.position += offset; });
}

Shape Shape::Turned(float pitch, float yaw, float roll) const {
    const auto about = [](Vec3 axis, float degrees) { return glm::angleAxis(glm::radians(degrees), axis); };
    // The rightmost quaternion acts first, which gives roll, pitch, yaw.
    const glm::quat turn = about({0, 1, 0}, yaw) * about({1, 0, 0}, pitch) * about({0, 0, 1}, roll);
    return Edited([&](Vertex& vertex) {
        vertex.position = turn * vertex.position;
        vertex.normal = turn * vertex.normal;
    });
}

Shape Shape::Scaled(Vec3 factors) const {
    const Shape scaled = Edited([&](Vertex& vertex) {
        vertex.position *= factors;
        // Normals take the inverse factors to stay at right angles to a stretched surface: a slope
        // normal of (0.71, 0.71, 0) under {2, 1, 1} becomes (0.45, 0.89, 0). No factor may be
        // zero.
        vertex.normal = glm::normalize(vertex.normal / factors);
    });
    // One or three negative factors mirror the shape and turn its winding round; two amount to a
    // half turn and do not.
    return factors.x * factors.y * factors.z < 0 ? EachFace(scaled, Reverse) : scaled;
}

Shape Shape::Mirrored() const {
    return *this + Scaled({-1, 1, 1});
}

Shape Shape::Repeated(int count, Vec3 step) const {
    Shape row;
    for (int i = 0; i < count; ++i) row += At(step * static_cast<float>(i));
    return row;
}

Shape Shape::Around(int count) const {
    Shape ring;
    for (int i = 0; i < count; ++i) ring += Turned(0, 360.0f * i / count);
    return ring;
}

Shape Shape::Deformed(const std::function<Vec3(Vec3)>& move) const {
    // Moving points leaves the old normals stale, so Flat rebuilds them and drops faces that
    // collapsed. Any smoothing has to come afterwards.
    return Edited([&](Vertex& vertex) { vertex.position = move(vertex.position); }).Flat();
}

Shape Shape::Roughened(float amount, uint32_t seed) const {
    // Each axis has its own seed, and multiplying by 3 keeps neighbouring seeds from sharing one:
    // 0 uses 0 to 2, 1 uses 3 to 5.
    return Deformed(
        [&](Vec3 p) { return p + amount * Vec3(Noise(p, seed * 3), Noise(p, seed * 3 + 1), Noise(p, seed * 3 + 2)); });
}

Shape Shape::InsideOut() const {
    return EachFace(Edited([](Vertex& vertex) { vertex.normal = -vertex.normal; }), Reverse);
}

Shape Shape::Without(Vec3 facing) const {
    Shape rest = *this;
    // 0.95 allows about 18 degrees of tilt, provided `facing` has length 1.
    std::erase_if(rest.triangles, [&](const Triangle& t) { return glm::dot(Facing(t), facing) > 0.95f; });
    return rest;
}

Shape Shape::Flat() const {
    Shape flat;
    for (const auto& [a, b, c] : triangles) flat.Add(a, b, c);
    return flat;
}

Shape Shape::Smooth(float angle) const {
    std::map<std::array<long, 3>, std::vector<Vec3>> facesAt;
    for (const Triangle& triangle : triangles) {
        for (const Vertex& vertex : triangle) facesAt[Place(vertex.position)].push_back(AreaVector(triangle));
    }
    const float limit = std::cos(glm::radians(angle));
    return EachFace(*this, [&](Triangle& triangle) {
        const Vec3 facing = Facing(triangle);
        for (Vertex& vertex : triangle) {
            Vec3 sum{0};
            for (const Vec3& area : facesAt[Place(vertex.position)]) {
                // Area vectors are summed unnormalized, so larger faces pull harder. At 50 degrees
                // the limit is 0.64, and the faces of a cube, with a dot product of 0, stay apart.
                if (glm::dot(glm::normalize(area), facing) >= limit) sum += area;
            }
            vertex.normal = glm::normalize(sum);
        }
    });
}

Shape Shape::Painted(Color color) const {
    return Edited([&](Vertex& vertex) { vertex.color = color; });
}

Shape Shape::Capped(Hex hex, float angle) const {
    return EachFace(*this, [&](Triangle& triangle) {
        if (Facing(triangle).y < std::cos(glm::radians(angle))) return;
        for (Vertex& vertex : triangle) vertex.color = Rgb(hex);
    });
}

Shape Shape::Graded(Hex bottom, Hex top) const {
    const float low = Min().y;
    const float height = std::max(Max().y - low, 1e-6f);
    return Edited([&](Vertex& v) { v.color = nextstop::Lerp(Rgb(bottom), Rgb(top), (v.position.y - low) / height); });
}

Shape Shape::Mottled(float amount, uint32_t seed) const {
    return EachFace(*this, [&](Triangle& t) {
        // One number for the whole face, from the sum of its corners, keeps a triangle in a single
        // shade.
        const float brightness = 1 + amount * Noise(t[0].position + t[1].position + t[2].position, seed);
        for (Vertex& vertex : t) vertex.color = Shaded(vertex.color, brightness);
    });
}

Shape Shape::Glowing(float glow) const {
    return Edited([&](Vertex& vertex) { vertex.glow = glow; });
}

Shape Shape::Mapped(const std::function<Vec2(Vec3, Vec3)>& map) const {
    return EachFace(*this, [&](Triangle& triangle) {
        // Taken from the corners rather than the vertex normals, so smoothing does not disturb the
        // mapping.
        const Vec3 facing = Facing(triangle);
        for (Vertex& vertex : triangle) vertex.uv = map(vertex.position, facing);
    });
}

Shape Shape::Tiled(float metres) const {
    return Mapped([&](Vec3 p, Vec3 facing) {
        const Vec3 lean = glm::abs(facing);
        // Ties go to the view from above. On a wall facing Z with `metres` 2, the point (3, 1, 0)
        // maps to (1.5, -0.5).
        if (lean.y >= lean.x && lean.y >= lean.z) return Vec2(p.x, -p.z) / metres;
        return Vec2(lean.x > lean.z ? p.z : p.x, -p.y) / metres;
    });
}

Vec3 Shape::Min() const {
    // An empty shape returns this huge value unchanged, so callers need at least one triangle for
    // a real box.
    Vec3 least{std::numeric_limits<float>::max()};
    for (const Triangle& triangle : triangles) {
        for (const Vertex& vertex : triangle) least = glm::min(least, vertex.position);
    }
    return least;
}

Vec3 Shape::Max() const {
    // The largest coordinate is the smallest of the negated shape, negated back.
    return -Scaled(-1).Min();
}

}  // namespace bake
