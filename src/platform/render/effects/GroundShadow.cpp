#include "platform/render/effects/GroundShadow.h"

#include "platform/render/draw/DrawList.h"

namespace nextstop {
namespace {

/// In heights of what casts it. A low sun's true shadow would stick out over edges and slopes.
constexpr float kLongestShadow = 0.7f;
/// Metres above the ground at which a shadow has faded away.
constexpr float kHighestCaster = 4;
/// Far beyond that, because a shadow that finds no ground stays with what casts it, in mid-air.
constexpr float kDeepestGround = 500;
constexpr Color kShade{0.02f, 0.04f, 0.12f, 1};

float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Anticlockwise, with no two points alike.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
    std::ranges::sort(points, {}, [](Vec2 p) { return std::pair(p.x, p.y); });
    std::vector<Vec2> hull;
    for (int half = 0; half < 2; ++half) {
        const size_t start = hull.size();
        for (const Vec2& point : points) {
            while (hull.size() >= start + 2 && Turn(hull.end()[-2], hull.back(), point) <= 1e-4f) hull.pop_back();
            hull.push_back(point);
        }
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

/// A solid shape with a rim that fades out.
void AddSoftShape(DrawList& list, const std::vector<Vec2>& hull, const GroundPlane& ground, float softness,
                  float opacity) {
    if (hull.size() < 3) return;
    const Rgba8 solid = Blended(kShade.WithAlpha(opacity));
    const auto at = [&](Vec2 point, Vec2 out = Vec2(0)) {
        point += out * softness;
        return EffectVertex{ground.At({point.x, 0, point.y}), solid, 0.5f + out * 0.5f};
    };
    const auto outward = [](Vec2 from, Vec2 to) { return glm::normalize(Vec2(to.y - from.y, from.x - to.x)); };
    for (size_t i = 0, n = hull.size(); i < n; ++i) {
        const Vec2 &a = hull[i], &b = hull[(i + 1) % n];
        const Vec2 out = outward(a, b), nextOut = outward(b, hull[(i + 2) % n]);
        if (i > 0 && i + 1 < n) list.AddTriangle(at(hull[0]), at(a), at(b));
        list.AddQuad(at(a), at(b), at(b, out), at(a, out));
        // The fade is round, so a sharp corner needs a mitre to hold all of it.
        const float alike = glm::dot(out, nextOut);
        const Vec2 mitre = alike > 0.6f ? out : (out + nextOut) / std::max(1 + alike, 0.3f);
        if (mitre != out) list.AddTriangle(at(b), at(b, out), at(b, mitre));
        list.AddTriangle(at(b), at(b, mitre), at(b, nextOut));
    }
}

}  // namespace

void GroundShadow::Describe(Description<GroundShadow>& d) {
    d.Base<Renderer>()
        .Field("size", &GroundShadow::size)
        .Field("round", &GroundShadow::round)
        .Field("opacity", &GroundShadow::opacity)
        .Field("softness", &GroundShadow::softness)
        .Field("findsGround", &GroundShadow::findsGround);
}

Bounds GroundShadow::WorldBounds() const {
    const Vec3 scaled = glm::abs(size * transform().WorldScale());
    return Bounds::Around(transform().Position(),
                          std::hypot(scaled.x, scaled.z) / 2 + scaled.y * kLongestShadow + softness);
}

void GroundShadow::OnAfterFrame() {
    if (findsGround) ground_.Update(object(), size.y / 2, kDeepestGround);
}

void GroundShadow::Submit(DrawList& list) const {
    const Vec3 origin = transform().Position();
    const Vec3 scaled = size * transform().WorldScale();
    const GroundPlane ground = ground_.Or(origin);

    const Vec3 sun = list.lighting.towardsSun;
    const Vec2 slant = -Vec2(sun.x, sun.z) / std::max(sun.y, std::hypot(sun.x, sun.z) / kLongestShadow);
    std::vector<Vec2> footprint, cast;
    const int corners = round ? 8 : 4;
    for (int i = 0; i < corners; ++i) {
        const Vec3 spoke = AngleAxis(360.0f * (i + 0.5f) / corners, kUp) * kForward * (round ? 0.5f : 0.7071f);
        const Vec3 foot = origin + transform().DirectionToWorld(spoke * glm::max(scaled - softness * 0.6f, 0.05f));
        const Vec3 top = foot + transform().Up() * scaled.y;
        footprint.emplace_back(foot.x, foot.z);
        cast.emplace_back(foot.x, foot.z);
        cast.push_back(Vec2(top.x, top.z) + slant * std::abs(top.y - foot.y));
    }

    const float height = origin.y - ground.point.y;
    const float distance = glm::distance(origin, list.view.eye);
    const float fade = InverseLerp(kHighestCaster, 0.5f, height) *
                       (maxDistance > 0 ? InverseLerp(maxDistance, maxDistance * 0.75f, distance) : 1);
    list.BeginOnGround();
    AddSoftShape(list, ConvexHull(cast), ground, softness, opacity * fade);
    // Under a box the sky's light is hidden too.
    if (!round) AddSoftShape(list, ConvexHull(footprint), ground, softness * 1.5f, opacity * fade);
}

}  // namespace nextstop
