/*
 * Builds a bus wheel from one WheelLook in two forms: vertex-coloured geometry, or a plain disc
 * that wears an SVG picture of the same design. Spoke lays out the spokes for both, so the model
 * and the picture agree. Either wheel starts as an outer half about Y, which BothSides mirrors,
 * joins with a tread and turns onto the x axis.
 */
#include "bake/models/bus/Wheels.h"

#include "bake/models/bus/BusParts.h"

namespace bake {
namespace {

constexpr Hex kTyre = 0x2b2e35;
constexpr Hex kHollow = 0x121419;
constexpr float kRimRadius = 0.64f;
constexpr float kWallY = 0.31f;
constexpr int kSides = 16;

/// Completes a wheel from its outer half, built about the Y axis.
Shape BothSides(const Shape& half, int sides) {
    // The tread takes the colour of the half's first triangle, so a half must not be empty and
    // must start with its tyre.
    const Shape tread = Lathe({{1, -0.19f}, {1, 0.19f}}, sides).Painted(half.triangles[0][0].color);
    return (half + half.Scaled({1, -1, 1}) + tread).Smooth().Turned(0, 0, -90);
}

Vec2 Polar(float radius, float degrees) {
    return radius * Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
}

/// Root, tip, tip, root.
Outline Spoke(const WheelLook& look, int index) {
    // With 10 spokes, hubShare 0.8, rimShare 0.42 and sweep 24, a share is 36 degrees: spoke 0 has
    // its root corners at 75.6 and 104.4 and its tip corners at 106.44 and 121.56.
    const float share = 360.0f / look.spokes, middle = 90 + share * index;
    const float root = share * look.hubShare / 2, tip = share * look.rimShare / 2;
    return {Polar(0.2f, middle - root), Polar(0.6f, middle + look.sweep - tip), Polar(0.6f, middle + look.sweep + tip),
            Polar(0.2f, middle + root)};
}

}  // namespace

WheelLook WheelLookOf(int bus, Hex accent, int item) {
    constexpr Hex kGold = 0xf2c14e, kWhite = 0xf4f1e8, kGraphite = 0x565d6b;
    const WheelLook looks[] = {
        {8 + bus % 2 * 2, 1, 0.62f, 0, 0xc3cad3, 0x9aa3af, kGraphite},
        {12, 1, 1, 0, kChrome, accent, 0xf6f9fc, kWhite, kRimRadius},
        {5 + bus % 3, 0.95f, 0.28f, 0, accent, kChrome, kChrome},
        {9 + bus, 0.8f, 0.42f, 24, 0xe6ebf1, kGraphite, accent, accent},
        {14 - bus, 0.7f, 0.3f, 0, kGold, kGold, 0x23262d, 0xd9b14a},
    };
    // `item` is not checked: it must be 0 to 4.
    return looks[item];
}

Shape TexturedWheel(int sides) {
    const Shape half = Lathe({{1, 0.19f}, {0.88f, kWallY}, {kRimRadius, kWallY}, {0.57f, 0.2f}, {0, 0.3f}}, sides);
    // Mapped after the turn, since it reads the wheel in the y-z plane: y = 1 gives v = 0, and z
    // from -1 to 1 gives u from 0 to 1.
    return BothSides(half, sides).Mapped([](Vec3 p, Vec3) { return Vec2(p.z, -p.y) * 0.5f + 0.5f; });
}

Shape ModelledWheel(const WheelLook& look) {
    const auto ring = [](const Outline& profile, Hex color) { return Lathe(profile, kSides).Painted(color); };
    Shape half = ring({{1, 0.19f}, {0.84f, kWallY}}, kTyre) +
                 ring({{0.84f, kWallY}, {kRimRadius + 0.03f, kWallY}}, look.band ? look.band : kTyre) +
                 ring({{kRimRadius + 0.03f, kWallY}, {0.56f, 0.24f}}, look.lip) +
                 ring({{0.56f, 0.24f}, {0, 0.1f}}, kHollow) + Lathe({{0.24f, 0.28f}, {0, 0.38f}}, 8).Painted(look.hub);
    for (int i = 0; i < look.spokes; ++i) {
        Line corners;
        for (const Vec2& p : Spoke(look, i)) corners.emplace_back(p.y, 0.34f - glm::length(p) * 0.13f, p.x);
        half += Polygon(corners).Painted(look.metal);
    }
    return BothSides(half, kSides);
}

std::string WheelPicture(const WheelLook& look, bool asIcon) {
    const Vec2 size{asIcon ? 128.0f : 256.0f};
    Drawing wheel(size);
    wheel.View({{-1, -1}, {1, 1}}, {{0, 0}, size});
    // Later discs cover the middle of earlier ones, so their order matters: with the default
    // bandFrom, the band keeps only the ring from 0.74 to 0.82. A radius of 2 reaches past the
    // picture's corners, 1.42 from the middle.
    wheel.Disc({0, 0}, asIcon ? 0.98f : 2, kTyre);
    for (int angle = 0; angle < 360; angle += 15)
        wheel.Stroke({Polar(0.9f, angle), Polar(0.96f, angle)}, 0.035f, 0x1c1e23);
    wheel.Disc({0, 0}, 0.82f, look.band ? look.band : 0x343842);
    wheel.Disc({0, 0}, look.bandFrom, kTyre);
    wheel.Disc({0, 0}, kRimRadius, look.lip);
    wheel.Disc({0, 0}, 0.54f, kHollow);
    for (int i = 0; i < look.spokes; ++i) {
        const Outline spoke = Spoke(look, i);
        wheel.Fill(spoke, look.metal);
        wheel.Stroke(spoke, 0.025f, look.metal, true);
        wheel.Stroke({spoke[0], spoke[1]}, 0.015f, {0, 0.2f});
    }
    // Must follow the spokes: this ring spans 0.55 to 0.63 and hides their tips at 0.6, as the
    // next disc hides their roots at 0.2.
    wheel.Stroke(Circle(0.59f, 48), 0.08f, look.lip, true);
    wheel.Disc({0, 0}, 0.29f, look.metal);
    for (int angle = 0; angle < 360; angle += 60) wheel.Disc(Polar(0.23f, angle), 0.026f, {0, 0.5f});
    wheel.Disc({0, 0}, 0.16f, wheel.Gradient(Shaded(Rgb(look.hub), 0.75f), Rgb(look.hub)));
    return wheel.Svg();
}

}  // namespace bake
