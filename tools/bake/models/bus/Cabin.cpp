/*
 * Models what is seen from the driver's place, plus the steering wheel as a mesh of its own.
 * Cabin() takes the driver's eye as its measure: the dashboard's top lies 0.5 below it, and that
 * same height goes to Frame() as the sill, so door and dashboard meet. The instruments are built
 * with the eye as origin and moved there last, while the frame is built directly in the bus's own
 * coordinates.
 */
#include "bake/models/bus/BusParts.h"

namespace bake {
namespace {

constexpr Hex kLining = 0xd9d4c7;

/// A flat disc that faces the driver.
Shape Dot(float radius, Hex color, int sides = 20) {
    return Lathe({{radius, 0}, {0, 0}}, sides).Turned(-90, 0).Painted(color);
}

// The layers step towards the driver, from 0 to -0.002, -0.004 and -0.006, so that no two flat
// faces share a plane and flicker. A needle angle of 0 points straight up.
Shape Dial(float radius, float needleAngle) {
    const Shape tick = Box({0.005f, 0.016f, 0.001f}).Without({0, 0, 1}).At(0, radius * 0.74f, -0.004f);
    Shape dial = Dot(radius, kChrome) + Dot(radius * 0.9f, 0x10141c).At(0, 0, -0.002f);
    for (int angle = -120; angle <= 120; angle += 30) dial += tick.Turned(0, 0, angle);
    const Shape needle = Polygon({{-0.006f, 0, -0.006f}, {0, radius * 0.75f, -0.006f}, {0.006f, 0, -0.006f}});
    return (dial + needle.Painted(0xff5a3c).Turned(0, 0, needleAngle)).Glowing(0.8f);
}

Shape RouteMap() {
    // Four stops 0.0566 apart run from -0.085 to 0.085, which are the two ends of the 0.17 line.
    const Shape stop = Dot(0.011f, 0xffffff, 8).At(-0.085f, 0, -0.004f);
    const Shape line = Panel({0.17f, 0.008f}).Turned(0, 180).At(0, 0, -0.002f).Painted(kAmber);
    return (Panel({0.24f, 0.11f}).Turned(0, 180).Graded(0x14507a, 0x1d8fb8) + line + stop.Repeated(4, {0.0566f, 0, 0}))
        .Glowing();
}

/// About the driver's eye.
Shape Instruments() {
    const Shape binnacle = Box({0.56f, 0.24f, 0.2f}, 0.05f).Smooth().Painted(kRubber) +
                           Dial(0.085f, 40).At(-0.11f, 0, -0.102f) + Dial(0.085f, -15).At(0.11f, 0, -0.102f);
    Shape console = Box({0.5f, 0.2f, 0.16f}, 0.04f).Smooth().Painted(kRubber) + RouteMap().At(-0.08f, 0, -0.083f);
    for (int i = 0; const Hex color : {0xe3242bu, kAmber, 0x53c653u, 0xf2f5f8u}) {
        // Fills a grid of two by two: i = 2 gives column 0, row 1, so the third button sits at
        // (0.1, -0.03).
        const int column = i % 2, row = i / 2;
        console += Dot(0.018f, color, 8).Glowing(0.8f).At(0.1f + column * 0.06f, 0.03f - row * 0.06f, -0.083f);
        ++i;
    }
    return binnacle.Turned(20, 0).At(0, -0.43f, 0.98f) + console.Turned(25, 15).At(0.66f, -0.48f, 0.98f);
}

Shape Frame(const BusDesign& bus, float sill) {
    const float top = bus.windscreen.y + 0.06f;
    const auto corner = [&](float y) {
        // Below the windscreen's lower edge the front is still taken at that edge, so the foot of
        // the pillar does not follow the body further down.
        return Vec3(bus.SideAt(y) - 0.16f, y,
                    bus.FrontAt(std::max(y, bus.windscreen.x)) - bus.cornerRadius * 0.3f - 0.16f);
    };
    const Vec3 foot = corner(sill), head = corner(top);
    const Shape pillar = Tube({foot - Vec3(0, 0.1f, 0), head}, 0.042f, 6) +
                         Tube({foot - Vec3(0, 0, 1.7f), {head.x, top, foot.z - 1.7f}}, 0.05f, 4);
    const Shape door = Box({0.1f, sill - bus.skirt, 2.6f}).At(foot.x, (sill + bus.skirt) / 2, foot.z - 1.3f);
    const Shape ceiling = Box({head.x * 2, 0.04f, 2.4f}).At(0, top, head.z - 1.2f).Painted(kLining).Glowing(0.55f);
    const Shape floor = Box({foot.x * 2, 0.04f, 2.6f}).At(0, sill - 0.3f, foot.z - 1.3f);
    // Only the parts built at +X are mirrored; ceiling, floor and cross bar already span both
    // sides and would be doubled.
    return ((pillar + Tube({head, head - Vec3(0, 0, 2.4f)}, 0.05f, 5)).Painted(0x555c69) + door.Painted(kPlastic))
               .Mirrored() +
           ceiling + floor.Painted(kRubber) + Tube({head, head * Vec3(-1, 1, 1)}, 0.05f, 5).Painted(0x555c69);
}

}  // namespace

Shape Cabin(const BusDesign& bus) {
    const Vec3 eye = bus.DriversEye();
    const float top = eye.y - 0.5f, near = eye.z + 0.9f, far = bus.FrontAt(bus.windscreen.x) - 0.16f;
    // A side view as (z, y), which the turn by -90 lays across the bus. The far edge stays at
    // least 0.03 above the windscreen's lower edge, so no gap opens under the glass.
    const Outline section{{near, top - 0.5f},
                          {near - 0.04f, top - 0.08f},
                          {near + 0.08f, top},
                          {far, std::max(top, bus.windscreen.x + 0.03f)},
                          {far, top - 0.5f}};
    const Shape dashboard = Extrude(section, bus.width - 0.34f).Turned(0, -90).Smooth().Graded(0x1b1e24, 0x4a5260);
    return dashboard + Instruments().At(eye) + Frame(bus, top);
}

Shape SteeringWheel() {
    // A full circle set 0.2 from the axis sweeps out a ring.
    const Shape rim = Lathe(Arc({0.2f, 0}, 0.02f, -90, 270, 6), 28).Smooth(80).Painted(0x7d5236);
    const Shape spoke = Box({0.045f, 0.014f, 0.2f}).At(0, 0, 0.1f).Painted(0x8a93a1);
    const Shape hub = Lathe({{0.07f, -0.02f}, {0.06f, 0.025f}, {0, 0.03f}}, 10).Painted(kRubber) +
                      Lathe({{0.026f, 0.028f}, {0, 0.036f}}, 10).Painted(kAmber);
    return (rim + spoke.Turned(0, 180) + spoke.Turned(0, 95).Mirrored() + hub).Turned(-90, 0);
}

}  // namespace bake
