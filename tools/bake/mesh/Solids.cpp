/*
 * Makes solids by joining rings of points. Skin stitches neighbouring rings with quads and Loft
 * closes the two ends with Polygon; Extrude, Box and Tube go through Loft, while Lathe uses Skin
 * and leaves its ends open. Rings must have equal counts and wind so that Winding points from the
 * first ring towards the last, or the solid faces inwards. Solids about the Y axis are built along
 * Z and then turned upright.
 */
#include "bake/mesh/Solids.h"

#include <stdexcept>

namespace bake {
namespace {

/// Twice the area, pointing out of the side from which the points run clockwise.
Vec3 Winding(const Line& ring) {
    // Sums signed triangles fanned out from the first point. Where a ring is hollow they cancel,
    // so the result holds for concave rings too.
    Vec3 sum{0};
    for (size_t i = 0; i < ring.size(); ++i)
        sum += glm::cross(ring[i] - ring[0], ring[(i + 1) % ring.size()] - ring[0]);
    return sum;
}

/// Whether the corner at `index` can be cut off without crossing the rest.
bool IsEar(const Line& ring, size_t index, Vec3 normal) {
    const Vec3 &a = ring[(index + ring.size() - 1) % ring.size()], &b = ring[index],
               &c = ring[(index + 1) % ring.size()];
    const auto side = [&](Vec3 from, Vec3 to, Vec3 p) { return glm::dot(glm::cross(to - from, p - from), normal); };
    // Hollow and straight corners are no ears.
    if (side(a, b, c) <= 0) return false;
    return std::ranges::none_of(ring, [&](Vec3 p) {
        // Corners are compared by value, so a point that occurs twice in the ring does not block
        // its own ear.
        return p != a && p != b && p != c && side(a, b, p) >= 0 && side(b, c, p) >= 0 && side(c, a, p) >= 0;
    });
}

Line Lifted(const Outline& outline, float z) {
    Line ring;
    for (const Vec2& point : outline) ring.emplace_back(point, z);
    return ring;
}

Outline Inset(const Outline& outline, float distance) {
    const auto inward = [](Vec2 from, Vec2 to) { return glm::normalize(Vec2(from.y - to.y, to.x - from.x)); };
    Outline inset;
    for (size_t i = 0, n = outline.size(); i < n; ++i) {
        const Vec2 before = inward(outline[(i + n - 1) % n], outline[i]);
        const Vec2 after = inward(outline[i], outline[(i + 1) % n]);
        // Moves each corner so that both its edges shift by `distance`: a right angle moves by (d,
        // d), a straight run by d. Inward is the left of each edge, which needs a Winding with
        // positive z. Neighbouring points must differ, and an edge must not double straight back.
        inset.push_back(outline[i] + (before + after) * distance / (1 + glm::dot(before, after)));
    }
    return inset;
}

}  // namespace

Outline Arc(Vec2 center, float radius, float from, float to, int steps) {
    Outline arc;
    // Both ends are included, so `steps` pieces give steps + 1 points.
    for (int i = 0; i <= steps; ++i) {
        const float angle = glm::radians(from + (to - from) * i / steps);
        arc.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return arc;
}

Outline Circle(float radius, int sides) {
    // Starting half a side in puts a flat side, not a corner, towards +X: 4 sides have corners at
    // 45, 135, 225 and 315 degrees. The last point stops one side short of the first, so none
    // repeats.
    return Arc({0, 0}, radius, 180.0f / sides, 360 - 180.0f / sides, sides - 1);
}

Outline RoundedRectangle(Vec2 size, float radius, int steps) {
    const Vec2 c = size * 0.5f - radius;
    return Arc(c, radius, 0, 90, steps) + Arc({-c.x, c.y}, radius, 90, 180, steps) + Arc(-c, radius, 180, 270, steps) +
           Arc({c.x, -c.y}, radius, 270, 360, steps);
}

Outline operator+(Outline first, const Outline& second) {
    for (const Vec2& point : second) {
        const auto same = [&](Vec2 other) { return glm::distance(point, other) < 1e-5f; };
        // Checking the front as well keeps a closed outline from repeating its first point. Arcs
        // meet this way when a rounded rectangle's radius is half its side.
        if (first.empty() || !(same(first.back()) || same(first.front()))) first.push_back(point);
    }
    return first;
}

Shape Polygon(const Line& corners) {
    Line rest = corners;
    rest.erase(std::unique(rest.begin(), rest.end()), rest.end());
    // Taken once from the whole ring, so every ear is judged against the same direction while
    // corners disappear.
    const Vec3 normal = Winding(rest);
    Shape face;
    // Cuts off one ear at a time, so a simple ring of 5 corners gives 3 triangles. The search
    // restarts after each cut because the neighbours have changed, and ends when no corner is an
    // ear.
    for (size_t i = 0; rest.size() >= 3 && i < rest.size();) {
        if (IsEar(rest, i, normal)) {
            face.Add({rest[(i + rest.size() - 1) % rest.size()]}, {rest[i]}, {rest[(i + 1) % rest.size()]});
            rest.erase(rest.begin() + static_cast<long>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    return face;
}

Shape Panel(Vec2 size, Vec2 uvMin, Vec2 uvMax) {
    const Vec2 h = size * 0.5f;
    return Polygon({{h.x, h.y, 0}, {-h.x, h.y, 0}, {-h.x, -h.y, 0}, {h.x, -h.y, 0}}).Mapped([&](Vec3 p, Vec3) {
        // The panel faces +Z, and its +X, +Y corner gets `uvMin`: seen from the front, +X is on
        // the left.
        return glm::mix(uvMin, uvMax, 0.5f - Vec2(p) / size);
    });
}

Shape Ground(Vec2 size, int cells) {
    const auto corner = [&](int x, int z) {
        // With 4 cells over a size of 8, corner 1 lies at -2. More cells give vertex shading more
        // points to work with.
        const Vec2 point = (Vec2(x, z) / static_cast<float>(cells) - 0.5f) * size;
        return Vertex{{point.x, 0, point.y}};
    };
    Shape ground;
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x)
            ground.Add(corner(x, z), corner(x, z + 1), corner(x + 1, z + 1), corner(x + 1, z));
    }
    return ground;
}

Shape Box(Vec3 size, float bevel) {
    const Vec3 h = size * 0.5f;
    if (bevel <= 0) return Extrude({{h.x, h.y}, {-h.x, h.y}, {-h.x, -h.y}, {h.x, -h.y}}, size.z);
    const Outline waist = RoundedRectangle(size, bevel, 1);
    Outline end;
    // Each pair of chamfer points collapses onto one corner of the smaller end: with a size of 2
    // and a bevel of 0.1, (1, 0.9) and (0.9, 1) both become (0.9, 0.9). The counts still match for
    // Loft, and the bevel must stay under half of every side.
    for (const Vec2& point : waist) end.push_back(glm::sign(point) * (Vec2(h) - bevel));
    return Loft({Lifted(end, -h.z), Lifted(waist, bevel - h.z), Lifted(waist, h.z - bevel), Lifted(end, h.z)});
}

Shape Block(Vec3 size, float bevel) {
    return Box(size, bevel).At(0, size.y / 2, 0).Without({0, -1, 0});
}

Shape Extrude(Outline outline, float depth, float bevel) {
    // Either winding is accepted; a negative z is reversed here because both Inset and Loft need
    // it positive.
    if (Winding(Lifted(outline, 0)).z < 0) std::ranges::reverse(outline);
    const float h = depth / 2;
    if (bevel <= 0) return Loft({Lifted(outline, -h), Lifted(outline, h)});
    const Outline end = Inset(outline, bevel);
    return Loft({Lifted(end, -h), Lifted(outline, bevel - h), Lifted(outline, h - bevel), Lifted(end, h)});
}

Shape Lathe(const Outline& profile, int sides) {
    std::vector<Line> rings;
    for (const Vec2& point : profile) rings.push_back(Lifted(Circle(point.x, sides), point.y));
    // A profile point at radius 0 makes a ring of equal points, whose quads shrink to triangles.
    // The profile has to start and end there to close the solid, and run upwards along the outside
    // to face out.
    return Skin(rings).Turned(-90, 0).Smooth();
}

Shape Cylinder(float radius, float height, int sides) {
    // From 6 sides up the sides meet at 60 degrees or less and blend, while the rims at 90 stay
    // sharp.
    return Extrude(Circle(radius, sides), height).Turned(-90, 0).At(0, height / 2, 0).Smooth(65);
}

Shape Cone(float radius, float height, int sides) {
    return Lathe({{0, 0}, {radius, 0}, {0, height}}, sides);
}

Shape Sphere(float radius, int sides) {
    return Lathe(Arc({0, 0}, radius, -90, 90, std::max(2, (sides + 1) / 2)), sides).Edited([](Vertex& vertex) {
        // On a sphere about the origin the position gives the exact normal, which replaces the one
        // Lathe averaged from faces.
        vertex.normal = glm::normalize(vertex.position);
    });
}

Shape Tube(const Line& path, float radius, int sides) {
    std::vector<Line> rings;
    Vec3 side{0};
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec3 before = i > 0 ? glm::normalize(path[i] - path[i - 1]) : Vec3(0);
        const Vec3 after = i + 1 < path.size() ? glm::normalize(path[i + 1] - path[i]) : Vec3(0);
        // At a bend this is the direction halfway between both segments, and at an end that of the
        // only one. Neighbouring points must differ.
        const Vec3 along = glm::normalize(before + after);
        // Carrying the side vector along keeps the rod from twisting.
        if (i == 0) side = std::abs(along.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
        // Takes out the part that runs along the path, so the ring stays square to it.
        side = glm::normalize(side - along * glm::dot(side, along));
        Line& ring = rings.emplace_back();
        for (const Vec2& p : Circle(radius, sides))
            ring.push_back(path[i] + side * p.x + glm::cross(along, side) * p.y);
    }
    return Loft(rings).Smooth(65);
}

Shape Skin(const std::vector<Line>& rings) {
    Shape skin;
    for (size_t r = 0; r + 1 < rings.size(); ++r) {
        const Line &from = rings[r], &to = rings[r + 1];
        if (from.size() != to.size()) throw std::invalid_argument("a loft's rings must have equally many points");
        for (size_t i = 0; i < from.size(); ++i) {
            // The last point joins back to the first, so rings are closed without repeating a
            // point.
            const size_t next = (i + 1) % from.size();
            skin.Add({from[i]}, {from[next]}, {to[next]}, {to[i]});
        }
    }
    return skin;
}

Shape Loft(const std::vector<Line>& rings) {
    // Both caps wind towards the last ring, so the first must be turned over to face out. At least
    // one ring is required.
    return Skin(rings) + Polygon(rings.front()).InsideOut() + Polygon(rings.back());
}

Shape ShadowPatch(float radius, float opacity, int sides) {
    return Lathe({{radius, 0}, {radius * 0.5f, 0}, {0, 0}}, sides).Edited([&](Vertex& vertex) {
        // The rings lie at the full radius, half of it and 0, so 0.75 falls clear of them all.
        // Only the rim is transparent, and the fade covers the outer half.
        vertex.color.a = glm::length(vertex.position) > radius * 0.75f ? 0 : opacity;
    });
}

}  // namespace bake
