/*
 * Holds the measurements and liveries of the buses and works out from them where things sit.
 * LevelAt blends the insets of the two nearest body levels, and FrontAt, BackAt and SideAt turn
 * the result into surface positions for the bodywork, the boards and the driver's eye. ViewOf ties
 * each side of the body to its own part of the paint texture, and AtlasPoint uses that to map the
 * faces. The table is built on the first call and shared by reference afterwards.
 */
#include "bake/models/bus/BusDesign.h"

namespace bake {

namespace {

// The colours that the liveries share.
constexpr Hex kCream = 0xfff4dc, kSnow = 0xf6f8fa, kInk = 0x23262d, kNavy = 0x1d2b5c, kSun = 0xffc928;

}  // namespace

// Rules that other code relies on: `levels` isn't empty and rises in y, because LevelAt searches
// it by halves. The first level lies above the arches, whose top is at 2 * wheelRadius + 0.09:
// 0.97 against 1.04 for car1. The last level plus `roofRadius` gives `height`, as in 2.3 + 0.3 =
// 2.6, since Hull rounds the roof from there. `windows` needs an entry for Sill, and three axles
// are the most that the wheel names allow. Designated initialisers must follow the order of the
// struct, and a member left out keeps its default.
const std::vector<BusDesign>& BusDesigns() {
    // clang-format off
    static const std::vector<BusDesign> designs{
        // The minibus: short, round-eyed, with a snub nose.
        {.key = "car1", .length = 6.0f, .width = 2.1f, .height = 2.6f, .skirt = 0.36f,
         .wheelRadius = 0.44f, .wheelX = 0.9f, .axles = {1.95f, -1.7f},
         .doors = {0.45f}, .doorWidth = 1.0f, .doorTop = 2.24f, .cornerRadius = 0.36f, .roofRadius = 0.3f,
         .levels = {{1.04f}, {1.22f, 0.07f}, {1.33f, 0.24f}, {1.44f, 0.66f, 0.01f, 0.01f}, {2.3f, 1.2f, 0.1f, 0.09f}},
         .windows = {{1.5f, 2.16f, 3.0f, 5}}, .windscreen = {1.5f, 2.2f}, .rearWindow = {1.5f, 2.14f},
         .signY = 2.33f, .destination = "SHUTTLE", .advert = {-1.3f, 1.24f, 1.4f},
         .face = Face::Round,
         .wheelAccent = 0x1fb5ad,
         .liveries = {{{Pattern::TwoTone, 0x1fb5ad, kCream, 0xff8a3c, kCream},
                       {Pattern::Flowers, 0xff8fb8, kSnow, kSun, kSnow},
                       {Pattern::Chequer, kSun, kInk, kSnow, kSun},
                       {Pattern::Waves, 0x8fdcff, 0x1466c4, 0x2fa8ee, kSnow},
                       {Pattern::Flames, 0x30333d, 0xf2491f, kSun, 0x30333d}}}},
        // The school bus: a long bonnet, a high floor and a domed roof.
        {.key = "car2", .length = 8.6f, .width = 2.4f, .height = 3.0f, .skirt = 0.5f,
         .wheelRadius = 0.54f, .wheelX = 1.05f, .axles = {3.25f, -2.1f},
         .doors = {1.8f}, .doorWidth = 0.9f, .doorTop = 2.48f, .cornerRadius = 0.24f, .roofRadius = 0.46f,
         .levels = {{1.24f}, {1.72f}, {2.54f, 0.14f, 0.03f, 0.04f}}, .bonnet = 1.75f,
         .windows = {{1.78f, 2.42f, 2.4f, 7}}, .windscreen = {1.8f, 2.44f}, .rearWindow = {1.8f, 2.4f},
         .signY = 2.62f, .destination = "SCHOOL", .advert = {-0.1f, 1.34f, 2.4f},
         .face = Face::Round,
         .wheelAccent = 0xffc21c,
         .liveries = {{{Pattern::Rails, 0xffbe14, kInk, kInk, 0xfff0c2},
                       {Pattern::Tiger, 0xff8a1f, kInk, kCream, 0xff8a1f},
                       {Pattern::Flowers, 0x7fd0f5, kSnow, 0xff6f61, kSnow},
                       {Pattern::Flames, 0xd42a2a, 0xff8a1f, 0xffe45c, kInk},
                       {Pattern::Stars, 0x4a2f9c, 0xd9549c, kSun, 0x4a2f9c}}}},
        // The city bus: a low, glassy box with two doors.
        {.key = "car3", .length = 10.0f, .width = 2.5f, .height = 3.0f, .skirt = 0.32f,
         .wheelRadius = 0.52f, .wheelX = 1.1f, .axles = {2.6f, -2.7f},
         .doors = {3.95f, -0.6f}, .doorWidth = 1.2f, .doorTop = 2.5f, .cornerRadius = 0.3f, .roofRadius = 0.2f,
         .levels = {{1.18f}, {2.8f, 0.16f, 0.05f, 0.04f}},
         .windows = {{1.42f, 2.5f, 5.0f, 7}}, .ribbonGlass = true, .windscreen = {1.2f, 2.46f},
         .rearWindow = {1.8f, 2.46f}, .signY = 2.66f, .destination = "12 CENTRE", .advert = {1.0f, 0.95f, 1.7f},
         .face = Face::Square, .roofPods = {1.2f, -2.2f},
         .wheelAccent = 0x2f7fe0,
         .liveries = {{{Pattern::Slashes, 0x2f7fe0, kSnow, 0x7fe0ff, kSnow},
                       {Pattern::Swoosh, 0x63c74d, 0x1d7a45, kSnow, kSnow},
                       {Pattern::Skyline, 0x7a4fd0, 0x1c1a40, 0xff8f6b, 0x7a4fd0},
                       {Pattern::Retro, kCream, 0xc22f2a, 0xffb020, kCream},
                       {Pattern::Chequer, 0xf0562e, kInk, kSnow, kSnow}}}},
        // The coach: a high deck behind a raked screen.
        {.key = "car4", .length = 10.6f, .width = 2.5f, .height = 3.5f, .skirt = 0.38f,
         .wheelRadius = 0.56f, .wheelX = 1.1f, .axles = {2.9f, -2.8f},
         .doors = {4.2f}, .doorWidth = 0.9f, .doorTop = 2.6f, .cornerRadius = 0.44f, .roofRadius = 0.34f,
         .levels = {{1.26f}, {1.6f, 0.03f}, {2.4f, 0.22f, 0.04f, 0.02f}, {3.16f, 0.6f, 0.2f, 0.08f}},
         .windows = {{2.02f, 3.0f, 3.9f, 6}}, .ribbonGlass = true, .windscreen = {1.5f, 2.9f},
         .rearWindow = {2.25f, 2.9f}, .signY = 3.08f, .destination = "SEASIDE", .advert = {0, 1.55f, 2.8f},
         .face = Face::Swept, .roofPods = {-0.6f}, .wheelModels = true,
         .wheelAccent = 0xff7a2f,
         .liveries = {{{Pattern::Swoosh, kSnow, 0xff7a2f, kNavy, kSnow},
                       {Pattern::Waves, 0xffd75e, 0x0e86b8, 0x35cfd0, kSnow},
                       {Pattern::Peaks, 0x8ed1f7, 0x3d7fb0, kSun, kSnow},
                       {Pattern::Retro, 0x1f7a5c, 0xff8a3c, kCream, kCream},
                       {Pattern::Slashes, 0xd8263c, kInk, kSnow, kInk}}}},
        // The double-decker: tall and upright.
        {.key = "car5", .length = 9.4f, .width = 2.5f, .height = 4.3f, .skirt = 0.34f,
         .wheelRadius = 0.54f, .wheelX = 1.1f, .axles = {2.3f, -2.5f},
         .doors = {3.65f}, .doorWidth = 1.15f, .doorTop = 2.24f, .cornerRadius = 0.46f, .roofRadius = 0.4f,
         .levels = {{1.22f}, {2.5f, 0.04f}, {3.9f, 0.3f, 0.2f, 0.08f}},
         .windows = {{1.42f, 2.2f, 4.7f, 7}, {3.02f, 3.78f, 4.7f, 7}}, .windscreen = {1.32f, 2.24f},
         .rearWindow = {1.6f, 2.2f}, .signY = 2.62f, .destination = "7 OLD TOWN", .advert = {-0.4f, 2.61f, 2.5f},
         .face = Face::Round, .wheelModels = true,
         .wheelAccent = 0xe0342f,
         .liveries = {{{Pattern::TwoTone, 0xe0342f, 0xe0342f, kCream, kCream},
                       {Pattern::TwoTone, 0x1e7d4f, kCream, 0xe6b23c, 0x1e7d4f},
                       {Pattern::Skyline, 0x2f62c9, 0x141c3d, 0xffb46b, 0x2f62c9},
                       {Pattern::Flowers, 0xffd23f, kSnow, 0xf0567a, kSnow},
                       {Pattern::Tiger, kSnow, kInk, 0xc9d0d9, kSnow}}}},
        // The tourer: three axles, and a roof that sweeps down into its nose.
        {.key = "car6", .length = 12.0f, .width = 2.55f, .height = 3.8f, .skirt = 0.38f,
         .wheelRadius = 0.56f, .wheelX = 1.12f, .axles = {3.55f, -2.35f, -3.75f},
         .doors = {4.85f}, .doorWidth = 0.9f, .doorTop = 2.45f, .cornerRadius = 0.52f, .roofRadius = 0.3f,
         .levels = {{1.26f}, {1.9f, 0.12f}, {2.6f, 0.42f, 0.06f, 0.02f}, {3.1f, 0.8f, 0.2f, 0.05f},
                    {3.5f, 1.25f, 0.4f, 0.1f}},
         .windows = {{2.2f, 3.3f, 4.55f, 6}}, .ribbonGlass = true, .windscreen = {1.45f, 3.1f},
         .rearWindow = {2.45f, 3.1f}, .signY = 3.27f, .destination = "GRAND TOUR", .advert = {0.6f, 1.68f, 3.1f},
         .face = Face::Swept, .roofPods = {1.4f, -1.8f},
         .wheelAccent = 0x9a5cf0,
         .liveries = {{{Pattern::Swoosh, 0x5b35b5, 0x241552, kSun, 0x5b35b5},
                       {Pattern::Slashes, 0xc9d1db, kNavy, 0x19b9e8, kSnow},
                       {Pattern::Stars, kNavy, 0x1f8fc4, kSun, kNavy},
                       {Pattern::Peaks, 0xff9a5c, 0x8a3f7a, 0xfff0a8, kCream},
                       {Pattern::Retro, 0x262931, 0xb8862b, 0xffe08a, 0x262931}}}},
    };
    // clang-format on
    return designs;
}

BodyLevel BusDesign::LevelAt(float y) const {
    // The first level at or above y. Its predecessor is then strictly below y, so the division
    // further down can't be by zero.
    const auto above = std::ranges::lower_bound(levels, y, {}, &BodyLevel::y);
    // Outside the levels the nearest one holds, with its own y. At `height` the surface is
    // therefore that of the eaves, without the rounding of the roof.
    if (above == levels.begin()) return levels.front();
    if (above == levels.end()) return levels.back();
    const BodyLevel& below = above[-1];
    // On car5, y = 3.2 lies halfway between the levels at 2.5 and 3.9, so t = 0.5 and the front
    // inset is the mean of 0.04 and 0.3, which is 0.17.
    const float t = (y - below.y) / (above->y - below.y);
    return {y, glm::mix(below.front, above->front, t), glm::mix(below.back, above->back, t),
            glm::mix(below.side, above->side, t)};
}

Vec3 BusDesign::HeadLamp() const {
    // These fixed numbers go with those in Bonnet: its nose is at the same z, and its flat front
    // reaches x = 0.8 - 0.16 = 0.64. Change them together.
    if (bonnet > 0) return {0.56f, 1.2f, length / 2 - 0.04f};
    // The lamp sits below the first level, where the front inset is 0, so half the length is the
    // surface itself. A design with an inset down there would leave the lamp floating.
    return {width / 2 - cornerRadius * 0.6f - 0.22f, skirt + 0.54f, length / 2};
}

Vec3 BusDesign::BrakeLamp() const {
    // Also the anchor of the reverse lamp and the tail board. At this height the listed designs
    // have no inset at the back, so z needs no BackAt.
    return {width / 2 - cornerRadius * 0.7f - 0.1f, skirt + 0.86f, -length / 2};
}

Vec3 BusDesign::DriversEye() const {
    // Normally 0.75 above the lower edge of the glass, but at least 0.24 below its upper edge. On
    // car1 the second limit wins: 2.2 - 0.24 = 1.96 instead of 2.25.
    const float y = std::min(windscreen.x + 0.75f, windscreen.y - 0.24f);
    return {0.68f - width / 2, y, FrontAt(y) - 1.15f};
}

// The pixel areas of the five walls and kPlainPaint fill the 1024-pixel square without
// overlapping. Resizing one means moving its neighbours.
AtlasView ViewOf(const BusDesign& bus, Wall wall) {
    // The margin keeps a neighbouring view from bleeding in when the texture is seen from afar.
    const Vec3 half = Vec3(bus.width, 0, bus.length) * 0.5f + 0.1f;
    const float bottom = bus.skirt - 0.1f, top = bus.height + 0.1f;
    // The ends carry lettering, so their pixels are square.
    const auto end = [&](float right, Rect pixels) {
        // The larger scale of the two wins, so the whole end fits. Car1's front needs 2.3 m over
        // 320 pixels and 2.44 m over 384; the width wins, and the area becomes 2.3 by 2.76 m, with
        // the spare height above the roof.
        const Vec2 size = pixels.Size() * std::max(half.x * 2 / pixels.Size().x, (top - bottom) / pixels.Size().y);
        // With `right` at -1 the area runs from +x to -x, because someone facing the front sees
        // the right side of the bus on their left.
        return AtlasView{Rect::At({-right * size.x / 2, bottom}, size * Vec2(right, 1)), pixels};
    };
    switch (wall) {
        // Length and height are scaled separately here, so pixels aren't square: car1 gets about
        // 165 to the metre along z and 131 in height.
        case Wall::Right: return {{{-half.z, bottom}, {half.z, top}}, {{0, 0}, {1024, 320}}};
        // Runs from front to back, as the left side appears from outside.
        case Wall::Left: return {{{half.z, bottom}, {-half.z, top}}, {{0, 320}, {1024, 640}}};
        case Wall::Front: return end(-1, {{0, 640}, {320, 1024}});
        case Wall::Back: return end(1, {{320, 640}, {672, 1024}});
        case Wall::Roof: break;
    }
    // Here z comes first, which is why AtlasPoint swaps its coordinates for the roof.
    return {{{-half.z, -half.x}, {half.z, half.x}}, {{672, 640}, {1024, 928}}};
}

}  // namespace bake
