/*
 * Builds the parts that stand out from the body: lamps, bumpers, arch linings, mirrors, wipers,
 * roof gear and exhaust pipe. Each helper takes its anchor points from the BusDesign, so the parts
 * follow the shell when its measures change. Parts that come in pairs are modelled for +X and
 * mirrored once they are in place. The face selects lamps, mirrors and bumper colour, and
 * Fittings() adds everything up; the helpers share no state.
 */
#include "bake/models/bus/BusParts.h"

namespace bake {
namespace {

constexpr Hex kLens = 0xfff6d8;
constexpr Hex kRed = 0xe3242b;

/// A low dome that looks along +Z.
Shape RoundLens(float radius, Hex color, int sides = 8) {
    return Lathe({{radius, 0}, {radius * 0.7f, radius * 0.4f}, {0, radius * 0.5f}}, sides).Turned(90, 0).Painted(color);
}

/// A raised plate with that outline, which looks along +Z and has no back.
Shape Plate(const Outline& outline, float depth, Hex color) {
    // The extrusion is centred on z = 0, so doubling the depth puts the front face at exactly
    // `depth`: 0.03 gives a plate from -0.03 to 0.03, with its rear half sunk in the wall.
    return Extrude(outline, depth * 2).Without({0, 0, -1}).Painted(color);
}

Shape Plate(Vec2 size, float depth, Hex color) {
    return Plate(RoundedRectangle(size, std::min(size.x, size.y) * 0.22f, 1), depth, color);
}

Shape HeadLamps(const BusDesign& bus) {
    Shape lamp;
    if (bus.face == Face::Round) {
        lamp = Lathe({{0.2f, -0.1f}, {0.19f, 0.06f}, {0.14f, 0.06f}}, 12).Turned(90, 0).Painted(kChrome) +
               RoundLens(0.15f, kLens, 12).Glowing(0.6f).At(0, 0, 0.05f);
    } else if (bus.face == Face::Square) {
        // The inner Mirrored() makes two lenses per lamp, at -0.13 and 0.13; the one at the end of
        // the function makes the second lamp.
        lamp = Plate(Vec2(0.56f, 0.26f), 0.03f, kRubber) +
               RoundLens(0.095f, kLens).Glowing(0.6f).At(-0.13f, 0, 0.03f).Mirrored();
    } else {
        // The lens is 0.045 deep against 0.03 for its surround, so it stands 0.015 proud instead
        // of sharing its face.
        lamp = Plate({{-0.36f, -0.13f}, {0.16f, -0.1f}, {0.26f, 0.19f}, {-0.26f, 0.06f}}, 0.03f, kRubber) +
               Plate({{-0.28f, -0.08f}, {0.12f, -0.06f}, {0.19f, 0.13f}, {-0.22f, 0.03f}}, 0.045f, kLens).Glowing(0.7f);
    }
    return lamp.At(bus.HeadLamp()).Mirrored();
}

Shape TailLamps(const BusDesign& bus) {
    const auto lens = [&](Hex color, float y, float height) {
        return Plate(Vec2(0.27f, height), 0.025f, color).Glowing(0.7f).At(0, y, 0.04f);
    };
    // The lenses keep 0.02 apart: red spans -0.22 to 0.18, amber -0.34 to -0.24 and white -0.46 to
    // -0.36, all within the plate's -0.49 to 0.21.
    const Shape cluster = Plate(Vec2(0.33f, 0.7f), 0.04f, kRubber).At(0, -0.14f, 0) + lens(kRed, -0.02f, 0.4f) +
                          lens(kAmber, -0.29f, 0.1f) + lens(0xf2f5f8, -0.41f, 0.1f);
    // Built looking along +Z like the other plates, then turned to the rear before it is moved
    // into place.
    return cluster.Turned(0, 180).At(bus.BrakeLamp()).Mirrored();
}

/// The big warning lamps under the roof of a bus with a bonnet.
Shape EavesLamps(const BusDesign& bus) {
    const float y = bus.signY;
    const Shape pair = (RoundLens(0.1f, kRed).At(0.86f, 0, 0)).Glowing(0.4f).Mirrored();
    return pair.At(0, y, bus.FrontAt(y) - 0.04f) + pair.Turned(0, 180).At(0, y, bus.BackAt(y) + 0.03f);
}

Shape Bumpers(const BusDesign& bus) {
    const float half = bus.width / 2 + 0.04f, radius = bus.cornerRadius + 0.04f, y = bus.skirt + 0.08f;
    Outline plan = Outline{{half, -radius - 0.12f}} + Arc({half - radius, -radius}, radius, 0, 90, 3);
    // Appends the points in reverse with x negated, which closes the outline in one continuous
    // turn. The start index is taken once, so the loop reads only the original points while the
    // list grows.
    for (size_t i = plan.size(); i-- > 0;) plan.push_back(plan[i] * Vec2(-1, 1));
    // The turn by 90 lays the plan flat, its y becoming z. The faces below and behind are dropped
    // because they are hardly seen.
    const Shape bumper = Extrude(plan, 0.26f, 0.05f)
                             .Turned(90, 0)
                             .Without({0, -1, 0})
                             .Without({0, 0, -1})
                             .Smooth()
                             .Painted(bus.face == Face::Round && bus.bonnet == 0 ? kChrome : kPlastic)
                             .At(0, y, bus.length / 2 + 0.09f);
    // The bus is centred on z = 0, so half a turn puts the same bumper at the rear.
    return bumper + bumper.Turned(0, 180);
}

/// The dark insides of the arches, their rims, and a floor so that no daylight shows through.
Shape Underside(const BusDesign& bus) {
    Shape side;
    for (const float axle : bus.axles) {
        // An axle ahead of the body's front at height 0 has no arch in this body to line.
        if (axle > bus.FrontAt(0)) continue;
        std::vector<Line> rings;
        const Outline inner = WheelArch(bus, axle, bus.ArchRadius() - 0.02f);
        const Outline outer = WheelArch(bus, axle, bus.ArchRadius() + 0.06f);
        for (size_t i = 0; i < inner.size(); ++i) {
            const auto at = [&](float x, Vec2 point) { return Vec3(bus.width / 2 + x, point.y, point.x); };
            // Each ring runs from deep inside to the lip and then back out to the body, so the
            // skin between rings forms both lining and rim. The outlines are read by the same
            // index and must have equally many points; they differ only in radius.
            rings.push_back({at(-0.6f, inner[i]), at(0.05f, inner[i]), at(0, outer[i])});
        }
        side += Skin(rings).Smooth(40);
    }
    const float top = bus.wheelRadius + bus.ArchRadius(), bottom = bus.skirt - 0.08f;
    // The box reaches to 0.55 inside the body's side and the linings go 0.6 deep, so they overlap
    // by 0.05 and leave no slit.
    const Shape frame = Box({bus.width - 1.1f, top - bottom, bus.length - 0.7f}).At(0, (top + bottom) / 2, 0);
    return side.Mirrored().Painted(kRubber) + frame.Painted(0x14161a);
}

Shape Mirrors(const BusDesign& bus) {
    const bool drooping = bus.face == Face::Swept;
    // A drooping arm is rooted 0.42 above the glass and hangs down to it; the other kind rises
    // from 0.32 below.
    const float y = bus.DriversEye().y + (drooping ? 0.15f : -0.1f), rootY = drooping ? y + 0.42f : y - 0.32f;
    const Vec3 root{bus.SideAt(rootY) - 0.1f, rootY, bus.FrontAt(rootY) - bus.cornerRadius * 0.7f};
    const Vec3 glass{bus.width / 2 + 0.2f, y, bus.FrontAt(y) + (drooping ? -0.12f : -0.05f)};
    const Shape arm =
        Tube({root, {glass.x, rootY - (drooping ? 0.12f : 0), glass.z}, glass}, drooping ? 0.06f : 0.028f, 4);
    // The housing's back face lies at -0.06, so the pane at -0.065 sits just clear of it, facing
    // the driver.
    const Shape head = Box({0.18f, 0.32f, 0.12f}, 0.035f).Smooth().Painted(kPlastic) +
                       Panel({0.12f, 0.26f}).Turned(0, 180).At(0, 0, -0.065f).Graded(0x6d8aa3, 0xd9efff).Glowing(0.5f);
    return (arm.Painted(kPlastic) + head.Turned(0, 15).At(glass)).Mirrored();
}

Shape Wipers(const BusDesign& bus) {
    const auto onGlass = [&](float x, float rise) {
        const float y = bus.windscreen.x + rise;
        // The depth is looked up at each point's own height, so the blade lies along the sloping
        // glass, 0.02 in front of it.
        return Vec3(x, y, bus.FrontAt(y) + 0.02f);
    };
    return Tube({onGlass(-0.1f, -0.04f), onGlass(-0.72f, 0.13f)}, 0.016f, 3).Painted(kRubber).Repeated(2, {0.8f, 0, 0});
}

Shape Roof(const BusDesign& bus) {
    const Shape beacon =
        Lathe({{0.19f, -0.02f}, {0.17f, 0.07f}, {0, 0.07f}}, 8).Painted(kPlastic) +
        Lathe({{0.14f, 0.07f}, {0.13f, 0.22f}, {0.08f, 0.28f}, {0, 0.29f}}, 8).Painted(kAmber).Glowing(0.5f);
    Shape fittings = beacon.At(bus.Beacon());
    const Shape fan = Polygon([] {
        Line disc;
        for (const Vec2& point : Circle(0.27f, 10)) disc.emplace_back(point.y, 0.245f, point.x - 0.38f);
        return disc;
    }());
    const Shape pod = Block({1.45f, 0.3f, 1.9f}, 0.1f).Smooth().At(0, -0.07f, 0).Graded(0x8f99a7, 0xd3d9e1) +
                      fan.Painted(0x59616e).Repeated(2, {0, 0, 0.76f});
    for (const float z : bus.roofPods) fittings += pod.At(0, bus.height, z);
    // Without roof pods, two hatches fill the roof: on a bus of length 10 they sit at z = -2.8 and
    // -0.2.
    if (bus.roofPods.empty()) {
        const Shape hatch = Block({0.7f, 0.14f, 0.7f}, 0.05f).Smooth().Graded(0x6f7987, 0xbcc5d0);
        fittings += hatch.At(0, bus.height - 0.05f, -bus.length * 0.28f).Repeated(2, {0, 0, bus.length * 0.26f});
    }
    return fittings;
}

Shape ExhaustPipe(const BusDesign& bus) {
    // The black cone closes the pipe 0.02 inside its rim and passes for the dark bore.
    const Shape pipe =
        Lathe({{0.07f, -0.6f}, {0.07f, 0}}, 6).Painted(kChrome) + Lathe({{0.07f, 0}, {0, -0.02f}}, 6).Painted(0);
    return pipe.Turned(-90, 0).At(bus.ExhaustPipe());
}

}  // namespace

Shape Fittings(const BusDesign& bus) {
    return HeadLamps(bus) + TailLamps(bus) + Bumpers(bus) + Underside(bus) + Mirrors(bus) + Wipers(bus) + Roof(bus) +
           ExhaustPipe(bus) + (bus.bonnet > 0 ? EavesLamps(bus) : Shape{});
}

}  // namespace bake
