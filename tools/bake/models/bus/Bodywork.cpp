#include "bake/models/bus/BusParts.h"

namespace bake {
namespace {

/// The rectangle of (x, z) that a body fills at one height.
struct Plan {
    float y, front, back, side, radius;
};

/// One ring of a body. Along each side it has a point for each of `edge`, given in (z, y) from front to back.
Line Ring(const Plan& plan, const Outline& edge) {
    const float x = plan.side - plan.radius;
    Line ring;
    for (const Vec2& p : Arc({x, plan.front - plan.radius}, plan.radius, 90, 0, 4)) ring.emplace_back(p.x, plan.y, p.y);
    for (const Vec2& p : edge) ring.emplace_back(plan.side, p.y, p.x);
    for (const Vec2& p : Arc({x, plan.back + plan.radius}, plan.radius, 0, -90, 4)) ring.emplace_back(p.x, plan.y, p.y);
    for (size_t i = ring.size(); i-- > 0;) ring.push_back(ring[i] * Vec3(-1, 1, 1));
    return ring;
}

/// A body through the plans, topped with a rounded roof. `lowerEdge` cuts the arches out of its sides.
Shape Hull(std::vector<Plan> plans, float roofRadius, const Outline& lowerEdge = {}) {
    const Plan eaves = plans.back(), below = plans.end()[-2];
    for (const float angle : {glm::radians(30.0f), glm::radians(60.0f), glm::radians(90.0f)}) {
        const float rise = roofRadius * std::sin(angle), inset = roofRadius * (1 - std::cos(angle));
        const float lean = rise / (eaves.y - below.y);
        plans.push_back({eaves.y + rise, eaves.front - inset + (eaves.front - below.front) * lean,
                         eaves.back + inset + (eaves.back - below.back) * lean, eaves.side - inset,
                         std::max(eaves.radius - inset, 0.08f)});
    }
    std::vector<Line> rings;
    for (const Plan& plan : plans) {
        Outline edge = lowerEdge;
        // Above the arches their points merge into the corner, and the faces between them vanish.
        if (rings.size() == 1) std::ranges::for_each(edge, [&](Vec2& point) { point.y = plan.y; });
        if (rings.size() > 1) std::ranges::fill(edge, Vec2(plan.front - plan.radius, plan.y));
        rings.push_back(Ring(plan, edge));
    }
    return (Skin(rings) + Polygon(rings.back())).Smooth(48);
}

Shape MainBody(const BusDesign& bus) {
    const auto planAt = [&](float y) {
        return Plan{y, bus.FrontAt(y), bus.BackAt(y), bus.SideAt(y), bus.cornerRadius};
    };
    std::vector<Plan> plans{planAt(bus.skirt)};
    for (const BodyLevel& level : bus.levels) plans.push_back(planAt(level.y));
    Outline arches;
    for (const float axle : bus.axles) {
        if (axle < bus.FrontAt(0)) arches = arches + WheelArch(bus, axle, bus.ArchRadius());
    }
    return Hull(plans, bus.roofRadius, arches);
}

Shape Bonnet(const BusDesign& bus) {
    const float front = bus.length / 2 - 0.04f, back = bus.FrontAt(0) - 0.3f, top = bus.windscreen.x - 0.08f;
    return Hull({{bus.skirt, front, back, 0.8f, 0.16f}, {top - 0.24f, front, back, 0.8f, 0.16f}}, 0.24f);
}

Shape Wings(const BusDesign& bus) {
    Outline inner = WheelArch(bus, bus.axles[0], bus.ArchRadius());
    std::ranges::reverse(inner);
    const Shape wing = Extrude(WheelArch(bus, bus.axles[0], bus.ArchRadius() + 0.17f) + inner, 0.46f, 0.05f);
    return wing.Turned(0, -90).At(bus.width / 2 - 0.2f, 0, 0).Smooth().Mirrored();
}

/// Each face takes its paint from the view that it faces most squarely.
Vec2 AtlasPoint(const BusDesign& bus, Vec3 position, Vec3 facing) {
    const Vec3 lean = glm::abs(facing);
    Wall wall = lean.x > lean.z ? (facing.x > 0 ? Wall::Right : Wall::Left) : (facing.z > 0 ? Wall::Front : Wall::Back);
    Vec2 point{lean.x > lean.z ? position.z : position.x, position.y};
    if (facing.y > 0.85f && position.y > bus.windscreen.y) {
        wall = Wall::Roof;
        point = {position.z, position.x};
    }
    const auto [area, pixels] = ViewOf(bus, wall);
    return (pixels.Center() + (point - area.Center()) / area.Size() * Vec2(1, -1) * pixels.Size()) / kAtlasSize;
}

}  // namespace

Outline WheelArch(const BusDesign& bus, float axle, float radius) {
    const float below = glm::degrees(std::asin((bus.wheelRadius - bus.skirt) / radius));
    return Arc({axle, bus.wheelRadius}, radius, -below, 180 + below, 8);
}

Shape Bodywork(const BusDesign& bus) {
    Shape body = MainBody(bus).Mapped(std::bind_front(AtlasPoint, bus));
    if (bus.bonnet > 0) {
        const auto plain = [](Vec3, Vec3) { return kPlainPaint.Center() / kAtlasSize; };
        body += Wings(bus).Mapped(plain) + Bonnet(bus).Mapped([&](Vec3 position, Vec3 facing) {
            return facing.y > 0.2f ? plain(position, facing) : AtlasPoint(bus, position, facing);
        });
    }
    return body;
}

}  // namespace bake
