/*
 * Makes what stands on each kind of tile, or is painted on it, apart from the road itself. Each
 * tile function fills in a Furniture: structure and detail are there to be seen, solid holds
 * simpler shapes for the bus to run into, paint lies on the road, and objects names templates to
 * be placed. Traffic on the +X side drives towards +Z and the other half the opposite way, so
 * signs are made to face -Z and then copied with Around(2) or placed along each kerb.
 */
#include "bake/models/world/tiles/Furniture.h"

#include "bake/models/world/props/Pieces.h"

namespace bake {
namespace {

constexpr Hex kRed = 0xe23d33, kWhite = 0xf7f7f2, kYellow = 0xffc629, kInk = 0x23262e, kSteel = 0x8d97a5;
constexpr Hex kStone = 0xc4b8a5, kOrange = 0xff7a1a, kBlue = 0x1f6fd6;

/// Strokes on a plate that looks along -Z, at whoever drives up to it.
Shape Glyph(const std::vector<Outline>& strokes, float width, Hex color) {
    Shape glyph;
    for (const Outline& stroke : strokes) {
        for (size_t i = 1; i < stroke.size(); ++i) {
            // Every segment becomes a quad, lengthened at both ends by 0.3 of the width so that
            // neighbours overlap at a corner. A width of 0.2 gives 0.06 m more at each end and 0.1
            // m to either side. Two equal points in a row must not occur, as a step of zero length
            // has no direction.
            const Vec2 along = glm::normalize(stroke[i] - stroke[i - 1]) * width * 0.5f;
            const Vec3 from(stroke[i - 1] - along * 0.6f, 0), to(stroke[i] + along * 0.6f, 0),
                side(-along.y, along.x, 0);
            glyph += Polygon({from + side, to + side, to - side, from - side});
        }
    }
    return glyph.Painted(color);
}

/// A yellow diamond on a post, for each direction of travel, `distance` into the tile.
void AddWarnings(Furniture& furniture, const TileDesign& tile, const std::vector<Outline>& symbol, float distance = 9) {
    // From back to front: post, steel diamond, smaller yellow panel, symbol, each at a lower z and
    // so nearer to the driver. The panel is turned by 180 degrees because it would otherwise face
    // +Z.
    const Shape plate = Box({1.5f, 1.5f, 0.06f}).Painted(kSteel).Turned(0, 0, 45).At(0, 0, 0.08f) +
                        Panel({1.36f, 1.36f}).Painted(kYellow).Turned(0, 180, 45).At(0, 0, 0.02f) +
                        Glyph(symbol, 0.15f, kInk);
    const Shape sign = Post(0.07f, 3.2f).Painted(kSteel).At(0, 0, 0.18f) + plate.Glowing(0.6f).At(0, 3.2f, 0);
    for (const Route& kerb : tile.kerbs) furniture.detail += kerb.Place(sign, distance, kPavementWidth + 0.3f);
}

Shape Stripe(Vec2 size, Vec2 center) {
    return Ground(size).At(center.x, 0.012f, center.y);
}

Shape Zebra(float z) {
    // Eight bars 1.1 m apart run from -3.85 to 3.85. The start is half of the seven gaps, so
    // another number of bars needs another start.
    return Stripe({0.6f, 3.6f}, {-3.85f, z}).Repeated(8, {1.1f, 0, 0}).Painted(kWhite);
}

/// A waist-high wall along the route, in blocks of two colours.
Shape StripedWall(const Route& line, Hex first, Hex second, float block = 4) {
    const Outline section{{-0.35f, 0}, {-0.15f, 1.05f}, {0.15f, 1.05f}, {0.35f, 0}};
    const Shape cap = Polygon({{-0.35f, 0, 0}, {-0.15f, 1.05f, 0}, {0.15f, 1.05f, 0}, {0.35f, 0, 0}}).Painted(first);
    Shape wall = line.Place(cap, 0) + line.Place(cap.InsideOut(), line.Length());
    // Rounds to whole blocks and stretches them to fit: 28 m in blocks of 2 gives 14. A line
    // shorter than half a block gets only its end caps. Below, the length is multiplied by i
    // before the division, since i / count alone would be an integer division and give 0.
    const long count = std::lround(line.Length() / block);
    for (long i = 0; i < count; ++i) {
        const Route part = line.Part(line.Length() * i / count, line.Length() * (i + 1) / count);
        wall += part.Sweep(section).Painted(i % 2 ? second : first);
    }
    return wall;
}

/// Taller than what is drawn, so that no bus climbs it.
Shape Obstacle(const Route& line) {
    return line.Sweep({{-0.25f, 0}, {-0.25f, 2.5f}, {0.25f, 2.5f}, {0.25f, 0}});
}

Shape Digger() {
    const Shape tracks = Block({0.5f, 0.7f, 3.2f}, 0.15f).At(0.85f, 0, 0).Mirrored().Painted(kInk);
    const Shape body = Block({2, 0.9f, 2.6f}).At(0, 0.7f, 0) + Block({1.4f, 0.15f, 1.5f}).At(0, 2.7f, 0.2f) +
                       Tube({{0, 1.4f, 1.2f}, {0, 3.9f, 3}, {0, 1.3f, 4.8f}}, 0.25f, 4);
    return tracks + body.Painted(kYellow) + Block({1.3f, 1.1f, 1.3f}).Painted(0x35506b).At(0, 1.6f, 0.2f) +
           Box({1, 0.8f, 0.8f}).Painted(0x4a4f59).Turned(30, 0).At(0, 0.9f, 4.7f);
}

}  // namespace

Outline Archway(float halfWidth, float height) {
    // Upright to 3 m below the top, then half an ellipse, so the height has to be over 3. With 7.5
    // and 11.5 the curve starts at 8.5.
    Outline arch{{halfWidth, 0}};
    for (const Vec2& point : Arc({0, 0}, 1, 0, 180, 8))
        arch.emplace_back(point.x * halfWidth, height - 3 + point.y * 3);
    arch.emplace_back(-halfWidth, 0);
    return arch;
}

Furniture Crossing(const TileDesign& tile) {
    Furniture furniture;
    // Each stop line covers one half of the road, on the side its traffic comes from: z 39.2 for
    // +X and 46.8 for -X, with the zebra between 41.2 and 44.8.
    furniture.paint = Zebra(kCrossingZ) + Stripe({4.4f, 0.4f}, {2.4f, kCrossingZ - 3.8f}) +
                      Stripe({4.4f, 0.4f}, {-2.4f, kCrossingZ + 3.8f});
    const Shape globe = Post(0.08f, 1).Painted(kInk).Repeated(2, {0, 2, 0}) +
                        Post(0.08f, 1).Painted(kWhite).At(0, 1, 0) +
                        Sphere(0.32f, 6).Painted(0xffa81f).Glowing().At(0, 3.2f, 0);
    furniture.detail = globe.At(kHalfRoad + 2, 0, kCrossingZ).Mirrored();
    AddWarnings(
        furniture, tile,
        {{{-0.3f, -0.45f}, {0, 0}, {0.3f, -0.45f}}, {{0, 0}, {0, 0.45f}}, {{-0.3f, 0.1f}, {0, 0.25f}, {0.3f, 0.1f}}});
    return furniture;
}

Furniture HillSigns(const TileDesign& tile) {
    Furniture furniture;
    AddWarnings(furniture, tile,
                {{{-0.5f, -0.2f}, {-0.3f, -0.2f}, {-0.1f, 0.2f}, {0.1f, 0.2f}, {0.3f, -0.2f}, {0.5f, -0.2f}}});
    return furniture;
}

Furniture Chevrons(const TileDesign& tile) {
    // Each stands across the right-hand verge of a left-hand curve, so both its faces point at the road.
    const Shape arrow = Glyph({{{0.25f, 0.4f}, {-0.2f, 0}, {0.25f, -0.4f}}}, 0.26f, kWhite).At(0, 0, -0.08f);
    const Shape plate = Box({1.25f, 1.25f, 0.1f}).Painted(kRed) + arrow + arrow.Scaled({1, 1, -1});
    const Shape board = Post(0.07f, 1.7f).Painted(kSteel).At(0, -0.2f, 0) + plate.Glowing(0.6f).At(0, 2.1f, 0);
    Furniture furniture;
    for (const Route& kerb : tile.kerbs) {
        for (float distance = 6; distance < kerb.Length() - 6; distance += 11) {
            // Compares the heading with the one a metre further on. A drop of more than half a
            // degree means a left-hand bend with a radius under about 115 m: at 60 m it is about
            // 0.95 degrees and gets a board, at 200 m it is 0.29 and does not.
            if (kerb.At(distance + 1).yaw < kerb.At(distance).yaw - 0.5f)
                furniture.detail += kerb.Place(board, distance, kRunOff - 1);
        }
    }
    AddWarnings(furniture, tile, {{{0, -0.5f}, {0, -0.28f}, {0.22f, -0.1f}, {-0.22f, 0.12f}, {0, 0.3f}, {0, 0.5f}}}, 4);
    return furniture;
}

Furniture Gantry(const TileDesign&) {
    const Shape ahead = Glyph({{{0, -0.7f}, {0, 0.7f}}, {{-0.5f, 0.2f}, {0, 0.7f}, {0.5f, 0.2f}}}, 0.22f, kWhite);
    const Shape words = Glyph({{{0, 0.45f}, {2.6f, 0.45f}}, {{0, -0.35f}, {1.8f, -0.35f}}}, 0.34f, kWhite);
    const Shape board =
        Box({5.6f, 2.4f, 0.12f}).Painted(kBlue) + (ahead.At(-1.8f, 0, 0) + words.At(-0.6f, 0, 0)).At(0, 0, -0.1f);
    Furniture furniture;
    furniture.solid = Post(0.3f, 11.4f).At(8.2f, -0.2f, 0).Mirrored();
    // The posts are both seen and hit, so solid has to be filled in first. The board's lower edge
    // is at 9.3 m, which keeps the clearance that the camera needs.
    furniture.structure =
        (furniture.solid + Box({16.4f, 0.22f, 0.22f}).At(0, 10, 0).Repeated(2, {0, 1, 0})).Painted(kSteel) +
        board.Glowing(0.6f).At(3, 10.5f, -0.25f).Around(2);
    return furniture;
}

Furniture ArchBridge(const TileDesign&) {
    constexpr float kHalfSpan = 27, kRise = 13, kSide = kHalfRoad + kPavementWidth;
    const auto archHeight = [](float z) { return kRise * (1 - z * z / (kHalfSpan * kHalfSpan)); };
    Line arch;
    Shape hangers, braces;
    for (int i = -6; i <= 6; ++i) {
        const float z = kHalfSpan * i / 6;
        arch.emplace_back(kSide + 0.3f, archHeight(z) - 0.2f, z);
        // Hangers leave out both ends, where the arch has no height. Braces stop at i = 2, where z
        // is 9 and the arch 11.6 m high; at i = 4 it is down to 7.2, too low to span the road.
        if (std::abs(i) < 6) hangers += Post(0.1f, archHeight(z)).At(kSide + 0.3f, 0, z);
        if (std::abs(i) <= 2) braces += Box({2 * kSide, 0.4f, 0.4f}).At(0, archHeight(z) - 0.2f, z);
    }
    const Route edge = Route({kSide, 0, -kHalfSpan}).Straight(2 * kHalfSpan, 0, 60);
    const Shape parapet = edge.Sweep({{-0.2f, 0}, {-0.2f, 1.1f}, {0.7f, 1.1f}, {0.7f, -1.4f}});
    const Shape pier = Block({1.8f, 7.4f, 2.4f}).At(kSide + 0.4f, -5, -kHalfSpan).Repeated(2, {0, 0, 2 * kHalfSpan});
    Furniture furniture;
    furniture.structure = (Tube(arch, 0.6f, 4).Flat().Mirrored() + braces).Painted(kRed) +
                          hangers.Mirrored().Painted(kWhite) + ShadeFoot((parapet + pier).Mirrored().Painted(0xddd6c8));
    furniture.solid = (Obstacle(edge) + pier).Mirrored();
    return furniture;
}

Furniture Gatehouse(const TileDesign& tile) {
    constexpr float kGap = 4.2f, kTaper = 7;
    const float flare = 14 * std::sin(glm::radians(kTaper)), run = 14 * std::cos(glm::radians(kTaper));
    // Works back from the narrow part: 14 m at 7 degrees is 1.7 m sideways and 13.9 m along, so
    // the wall starts at x 5.9 and z -31.9 and reaches x 4.2 at z -18. There it bends parallel to
    // the road for 36 m, then flares out again.
    const Route wall = Route({kGap + flare, 0, -18 - run}, -kTaper)
                           .Straight(14, 0, 14)
                           .Bend(kTaper, 0.1f)
                           .Straight(36, 0, 36)
                           .Bend(kTaper, 0.1f)
                           .Straight(14, 0, 14);
    // The outer line ends at the right foot, where Archway begins, so the two join into one closed
    // outline with the opening cut into it.
    const Outline span = Outline{{-8, 0}, {-8, 13}, {8, 13}, {8, 0}} + Archway(7.5f, 11.5f);
    const Shape tower =
        ShadeFoot(Block({5, 14.5f, 6}).Painted(kStone)) +
        Pyramid({6.2f, 4.5f, 7.2f}).Painted(0xb5473a).At(0, 14.5f, 0) +
        Panel({0.9f, 1.8f}).Painted(0xffd98a).Glowing().At(0, 5.5f, 3.05f).Repeated(2, {0, 5, 0}).Around(2);
    Furniture furniture;
    furniture.structure = StripedWall(wall, kRed, kWhite).Mirrored() + tower.At(10.2f, -0.2f, 0).Mirrored() +
                          ShadeFoot(Extrude(span, 4).Painted(0xd6cbb8)) +
                          Block({1.1f, 0.9f, 4}).Painted(kStone).At(-6, 13, 0).Repeated(7, {2, 0, 0});
    furniture.solid = (Obstacle(wall) + Block({5, 4, 6}).At(10, 0, 0)).Mirrored();
    furniture.paint = tile.centre.Part(24, 106).Marking(0, 0.18f).Painted(kYellow);
    AddWarnings(furniture, tile,
                {{{-0.3f, -0.45f}, {-0.3f, -0.1f}, {-0.13f, 0.1f}, {-0.13f, 0.45f}},
                 {{0.3f, -0.45f}, {0.3f, -0.1f}, {0.13f, 0.1f}, {0.13f, 0.45f}}});
    return furniture;
}

Furniture RoadWorks(const TileDesign& tile) {
    const Route side = Route({2.3f, 0, -14}).Straight(28, 0, 28);
    const Route front = Route({2.3f, 0, -14}, 90).Straight(4, 0, 4), back = Route({2.3f, 0, 14}, 90).Straight(4, 0, 4);
    Furniture furniture;
    for (const Route& line : {side, front, back}) {
        // Wall and obstacle follow the same lines, so what is seen and what is hit agree. The side
        // towards the kerb stays open.
        furniture.structure += StripedWall(line, kOrange, kWhite, 2);
        furniture.solid += Obstacle(line);
    }
    furniture.structure += Digger().At(4.2f, 0, -6);
    furniture.detail = Cone(1.3f, 1.2f, 7).Roughened(0.12f).Painted(0xb98a55).At(4, 0, 6).Repeated(2, {0.2f, 0, 3});
    furniture.paint = Stripe({2.2f, 5}, {3.8f, 0.5f}).Painted(0x4a3524) +
                      tile.oncoming.Part(22, 108).Marking(-1.55f, 0.18f).Painted(kYellow);
    furniture.objects = {{"Scenery/ArrowBoard", {3.9f, 0, -12.5f}},
                         {"Scenery/Beacon", {2.3f, 1.05f, -14}},
                         {"Scenery/Beacon", {2.3f, 1.05f, 14}}};
    // The cones taper from x 4.6 at z -31 to x 2.6 at z -17, leading traffic over before the wall
    // at -14. They are appended, so the assignment above has to come first.
    for (int i = 0; i < 5; ++i) furniture.objects.push_back({"Scenery/Cone", {4.6f - 0.5f * i, 0, -31 + 3.5f * i}});
    AddWarnings(furniture, tile, {{{0, 0.45f}, {0, -0.1f}}, {{0, -0.36f}, {0, -0.42f}}});
    return furniture;
}

Furniture TrafficIsland(const TileDesign& tile) {
    const float radius = tile.islandRadius;
    const Shape keepRight =
        Cylinder(0.7f, 0.06f, 10).Painted(kBlue).Turned(90, 0) +
        Glyph({{{-0.4f, 0}, {0.4f, 0}}, {{0.1f, 0.3f}, {0.4f, 0}, {0.1f, -0.3f}}}, 0.15f, kWhite).At(0, 0, -0.03f);
    const Shape sign = Post(0.07f, 2).Painted(kSteel).At(0, 0, 0.15f) + keepRight.Glowing(0.6f).At(0, 2.2f, 0);
    const Shape rim =
        Lathe({{radius, 0}, {radius - 0.1f, kKerbHeight}, {radius - 1.4f, kKerbHeight}}, 24).Flat().Painted(0xe4e0d6);
    Furniture furniture;
    furniture.structure = rim;
    furniture.detail = sign.At(0, 0, 2.2f - radius).Around(2);
    // A low disc with the same 24 sides as the rim, for the kerb, and a tall cylinder round the
    // monument in the middle.
    furniture.solid = Cylinder(radius, kKerbHeight, 24) + Cylinder(4.2f, 3, 10);
    // Starts 0.6 m outside the kerb and bends with a radius larger by the same 0.6, which keeps
    // the circle centred on the origin.
    const Route ring = Route({-radius - 0.6f, 0, 0}).Bend(360, radius + 0.6f, 0, 15);
    const Outline wedge{{0, -28}, {-2, -19}, {2, -19}, {0, -28}};
    furniture.paint = ring.Marking(0, 0.2f) + Glyph({wedge}, 0.2f, kWhite).Turned(90, 0).At(0, 0.012f, 0).Around(2) +
                      Glyph({{{0, -4}, {0, 1}}, {{-0.8f, -0.2f}, {0, 1}, {0.8f, -0.2f}}}, 0.3f, kWhite)
                          .Turned(90, 0)
                          .At(14.5f, 0.012f, 1.5f)
                          .Around(2);
    AddWarnings(furniture, tile, {Arc({0, 0}, 0.34f, 0, 360, 8)});
    return furniture;
}

Furniture TunnelMouth(const TileDesign&) {
    const Outline opening = Archway(7.6f, 8.5f);
    Outline rim = Archway(9, 10);
    // Reversed, the rim ends at the right foot, where the opening begins, and the two make one
    // closed ring.
    std::ranges::reverse(rim);
    // The dark closes in within a few metres, and hides where the traffic comes and goes.
    const Shape inside =
        Extrude(opening, 5).InsideOut().Without({0, 0, -1}).At(0, 0.17f, -2.5f).Edited([](Vertex& vertex) {
            vertex.color = Shaded(Rgb(0x5a5f6b), 1 + vertex.position.z / 5.5f);
        });
    Furniture furniture;
    furniture.structure = (inside + Extrude(rim + opening, 1.2f).Painted(0xddd6c8).Mottled(0.03f)).At(0, 0, kPortalZ);
    furniture.solid = Block({8, 4, 1}).At(11.6f, 0, kPortalZ).Mirrored();

    return furniture;
}

}  // namespace bake
