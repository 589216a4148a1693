/*
 * Darkens vertex colours where nearby geometry blocks the sky. ShadeCorners turns the shape and
 * its neighbours into obstacles, then casts rays from each vertex of the shape and shades it by
 * how soon they stop. ShadeFoot casts none and goes by height alone. Both return a copy in which
 * only the colours differ.
 */
#include "bake/mesh/Occlusion.h"

#include <glm/gtc/constants.hpp>

namespace bake {
namespace {

constexpr int kRays = 24;

struct Obstacle {
    Vec3 corner, edge1, edge2;
    Vec3 min, max;

    /// How far the ray goes before it meets either side, or `limit`.
    float Distance(Vec3 origin, Vec3 direction, float limit) const {
        // A determinant near zero means the ray runs parallel to the triangle. Its sign is not
        // tested, so either side stops a ray.
        const Vec3 p = glm::cross(direction, edge2);
        const float determinant = glm::dot(edge1, p);
        if (std::abs(determinant) < 1e-9f) return limit;
        const Vec3 offset = (origin - corner) / determinant;
        const Vec3 q = glm::cross(offset, edge1);
        const float u = glm::dot(offset, p), v = glm::dot(direction, q), distance = glm::dot(edge2, q);
        return u >= 0 && v >= 0 && u + v <= 1 && distance > 0 ? std::min(distance, limit) : limit;
    }
};

/// A spiral over the half sphere about `normal`, denser where light counts for more.
Vec3 RayDirection(Vec3 normal, int index) {
    const Vec3 side = glm::normalize(glm::cross(normal, std::abs(normal.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0)));
    // The root spreads rays evenly over the disc under the half sphere, which crowds them towards
    // the normal. The 0.9 holds the widest spread to 0.94, so that no ray skims the surface.
    const float spread = std::sqrt((index + 0.5f) / kRays * 0.9f);
    const float angle = index * glm::two_pi<float>() / glm::golden_ratio<float>();
    return (side * std::cos(angle) + glm::cross(normal, side) * std::sin(angle)) * spread +
           normal * std::sqrt(1 - spread * spread);
}

}  // namespace

Shape ShadeCorners(const Shape& shape, const CornerShading& shading, const Shape& neighbours) {
    std::vector<Obstacle> obstacles;
    const Shape everything = shape + neighbours;
    for (const Triangle& triangle : everything.triangles) {
        const Vec3 a = triangle[0].position, b = triangle[1].position, c = triangle[2].position;
        obstacles.push_back({a, b - a, c - a, glm::min(a, glm::min(b, c)) - shading.reach,
                             glm::max(a, glm::max(b, c)) + shading.reach});
    }
    std::vector<const Obstacle*> nearby;
    return shape.Edited([&](Vertex& vertex) {
        // Starting 2% of the reach off the surface keeps the vertex's own faces from stopping rays
        // at distance zero.
        const Vec3 origin = vertex.position + vertex.normal * shading.reach * 0.02f;
        nearby.clear();
        for (const Obstacle& obstacle : obstacles) {
            // The boxes are already grown by the reach, so a triangle whose box misses the origin
            // is too far away to cast shade.
            if (glm::clamp(origin, obstacle.min, obstacle.max) == origin) nearby.push_back(&obstacle);
        }
        float hidden = 0;
        for (int i = 0; i < kRays; ++i) {
            const Vec3 direction = RayDirection(vertex.normal, i);
            float distance = shading.reach;
            if (shading.onGround && direction.y < 0 && origin.y >= -0.01f) {
                // From 0.5 up with direction.y at -0.8, the ground is 0.625 away. An origin just
                // below the plane gives a negative distance, clamped to 0.
                distance = std::clamp(-origin.y / direction.y, 0.0f, distance);
            }
            for (const Obstacle* obstacle : nearby) distance = obstacle->Distance(origin, direction, distance);
            hidden += (1 - distance / shading.reach) / kRays;
        }
        vertex.color = Shaded(vertex.color, 1 - shading.strength * hidden * (1 - vertex.glow));
    });
}

Shape ShadeFoot(const Shape& shape, float strength) {
    const float top = shape.Max().y, height = std::max(top - shape.Min().y, 1e-6f);
    return shape.Edited([&](Vertex& v) { v.color = Shaded(v.color, 1 - strength * (top - v.position.y) / height); });
}

}  // namespace bake
