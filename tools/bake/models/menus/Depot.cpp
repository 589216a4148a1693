/*
 * Builds the garage as a square hall with a round turntable in its middle. A wall is made once,
 * facing +Z, then filled with furniture bay by bay and turned to each of the four sides. Floor,
 * paint, plinth and roof are modelled with the floor at y = 0, and Depot lowers them together so
 * that the turntable's top is the zero height. The measurements at the top tie these pieces
 * together, so a change to one of them moves walls, columns, beams and paint alike.
 */
#include "bake/models/menus/MenuSets.h"
#include "bake/models/menus/Workshop.h"

namespace bake {
namespace {

// Metres. The garage's camera circles up to 15 from the middle, so the furniture keeps to the walls.
constexpr float kHalf = 17;
constexpr float kHeight = 10;
// A fifth of a wall: 34 / 5 = 6.8. Columns stand on the bay edges, windows and furniture in the
// bay middles.
constexpr float kBay = 2 * kHalf / 5;
constexpr float kStage = 6.7f;
// Slightly more than the plinth's 0.2, so the turntable stands 0.04 proud of it.
constexpr float kStageHeight = 0.24f;

constexpr Hex kLamp = 0xfff6dc;

Shape Band(float from, float to, Hex bottom, Hex top) {
    return Panel({2 * kHalf, to - from}).Graded(bottom, top).At(0, (from + to) / 2, 0);
}

/// Looks along +Z from z = 0, like the furniture.
Shape Wall() {
    // The bands must meet: each starts at the height where the last one ends, up to kHeight.
    const Shape plaster = Band(0, 2, 0x1d4a96, 0x2f74d0) + Band(2, 2.3f, kAmber, kAmber) +
                          Band(2.3f, 5.4f, 0xdfe6f2, 0xc3d0e8) + Band(5.4f, kHeight, 0xa9b9da, 0x4a5a8a);
    const Shape column = Block({0.6f, kHeight, 0.7f}).Graded(0x44588c, 0x232f55) +
                         Block({0.72f, 1.3f, 0.82f}).Painted(kAmber) +
                         Panel({0.72f, 0.2f}).Painted(0x2a2d38).At(0, 0.25f, 0.43f).Repeated(3, {0, 0.4f, 0}) +
                         Box({0.14f, 1.8f, 0.1f}).Painted(kLamp).Glowing().At(0, 3.7f, 0.4f);
    // Four panes 1.27 apart span 3.81, hence the start at -1.905 below to centre them. The small
    // steps in z keep the panes in front of the frame, and the frame in front of the plaster.
    const Shape pane = Panel({1.15f, 0.8f}).Repeated(4, {1.27f, 0, 0}).Repeated(2, {0, 0.9f, 0});
    const Shape window = Panel({5.25f, 2}).Painted(kSteel).At(0, 6.9f, 0.04f) +
                         pane.Graded(0xe2f6ff, 0x7cc8ff).Glowing().At(-1.905f, 6.45f, 0.08f);
    const Shape pipes = Tube({{-kHalf, 5.2f, 0.2f}, {kHalf, 5.2f, 0.2f}}, 0.09f).Painted(0xe8433f) +
                        Box({2 * kHalf, 0.3f, 0.3f}).Painted(kSteel).At(0, 5.6f, 0.15f);
    // Columns stand at x = -17, -10.2, -3.4, 3.4 and 10.2. The corner at +17 gets its column from
    // the neighbouring wall once the four are turned into place.
    return plaster.Glowing(0.6f) + pipes + column.At(-kHalf, 0, 0.3f).Repeated(5, {kBay, 0, 0}) +
           window.At(-2 * kBay, 0, 0).Repeated(5, {kBay, 0, 0});
}

Shape RollerDoor(Hex light, Hex dark) {
    // Twelve slats of 0.36 reach 4.32 high, and the frame's top beam starts at 4.275, so it covers
    // their upper edge.
    const Shape slats = Panel({5, 0.36f}).Graded(dark, light).At(0, 0.18f, 0.1f).Repeated(12, {0, 0.36f, 0});
    const Shape ports =
        Panel({0.8f, 0.34f}).Painted(0xd9f3ff).Glowing().At(-1.65f, 2.7f, 0.14f).Repeated(4, {1.1f, 0, 0});
    const Shape frame =
        Block({0.3f, 4.4f, 0.4f}).At(2.6f, 0, 0.2f).Mirrored() + Box({5.6f, 0.55f, 0.6f}).At(0, 4.55f, 0.3f);
    return slats.Glowing(0.5f) + ports + frame.Painted(kSteel);
}

/// What stands in the five bays of a wall, as seen from the hall: left to right.
Shape Furnished(const std::array<Shape, 5>& bays) {
    Shape wall = Wall();
    // Counts down because the half turn below swaps the ends: bay 0 is placed at x = 13.6 and ends
    // up at -13.6.
    for (int i = 0; i < 5; ++i) wall += bays[i].At((2 - i) * kBay, 0, 0);
    return wall.Turned(0, 180).At(0, 0, kHalf);
}

Shape Walls() {
    const Shape bench = Workbench().At(0.8f, 0, 0) + ToolChest(0xe8433f).At(-2, 0, 0);
    const Shape tyres = TyreRack().At(-0.5f, 0, 0) + TyreStack(3).At(2.5f, 0, 0);
    const Shape fuel = Pump().At(1.7f, 0, 0) + Drums().At(-0.5f, 0, 0) + TrafficCone().At(-2.2f, 0, 1);
    const Shape crew = Lockers().At(0.9f, 0, 0) + ToolChest(kAmber).At(-1.9f, 0, 0);
    const Shape door = RollerDoor(0xffc94a, 0xe89410), sideDoor = RollerDoor(0xe9eef7, 0xa9b5cc);
    // The scene hangs the logo between the planters, and plants them.
    const Shape planters = Planter().At(2.3f, 0, 0).Mirrored();
    // The shapes above are shared between walls, so a change to one shows wherever it is listed.
    // Each list needs its five entries in bay order.
    return Furnished({planters, bench, door, tyres, crew}) +
           Furnished({Shelves(1), fuel, sideDoor, bench, Shelves(2)}).Turned(0, 90) +
           Furnished({fuel, door, Shelves(3), door, bench}).Turned(0, 180) +
           Furnished({tyres, crew, sideDoor, Shelves(4), fuel}).Turned(0, 270);
}

Shape Ring(float inner, float outer, float y, int sides = 72) {
    return Lathe({{outer, y}, {inner, y}}, sides);
}

/// Tiles in a pool of light, which falls off towards the walls.
Shape Floor() {
    const auto pool = [](Vertex& corner) {
        const float reach = glm::length(Vec2(corner.position.x, corner.position.z));
        // Full brightness, 1.15, holds up to 5 from the middle and falls to 0.55 at 20. The hall's
        // corners, about 24 away, stay at 0.55.
        corner.color = Shaded(corner.color, glm::mix(1.15f, 0.55f, glm::smoothstep(5.0f, 20.0f, reach)));
    };
    Shape tiles;
    constexpr int kTiles = 20;
    constexpr float kTile = 2 * kHalf / kTiles;
    for (int i = 0; i < kTiles * kTiles; ++i) {
        const int x = i % kTiles, z = i / kTiles;
        // Tiles are 1.7 wide, with centres from -16.15 to 16.15, so they end exactly at the walls.
        // Their many corners also give the light enough points to fade over.
        tiles += Ground(Vec2(kTile))
                     .Painted((x + z) % 2 ? 0x8b9abd : 0x7f8eb3)
                     .At((x + 0.5f) * kTile - kHalf, 0, (z + 0.5f) * kTile - kHalf);
    }
    // The light is applied once the tiles are in place, because it measures each corner's distance
    // from the hall's middle.
    return tiles.Edited(pool).Glowing();
}

Shape FloorPaint() {
    const auto onCircle = [](float degrees, float radius) {
        return Vec3(std::sin(glm::radians(degrees)), 0, std::cos(glm::radians(degrees))) * radius;
    };
    const float inner = kStage + 0.75f, outer = kStage + 1.2f;
    const auto stripe = [&](float from, Hex color) {
        // A slanted stripe: it covers 5 degrees on both circles, but the outer edge is shifted by
        // 3. A pair takes 10 degrees, so 36 pairs close the ring.
        return Polygon({onCircle(from, inner), onCircle(from + 3, outer), onCircle(from + 8, outer),
                        onCircle(from + 5, inner)})
            .Painted(color);
    };
    // Each line is 29 long and centred at 14.4, so its ends at 14.5 meet the outer edges of the
    // lines beside it.
    const Shape walkway = Ground({2 * kHalf - 5, 0.2f}).Painted(0xd9a63a).At(0, 0, kHalf - 2.6f).Around(4);
    // Lifted by 0.02 so that the paint does not share a plane with the tiles.
    return ((stripe(0, kAmber) + stripe(5, 0x2a3350)).Around(36) + walkway).Glowing().At(0, 0.02f, 0);
}

Shape Plinth() {
    // Steps up and inwards from the floor: a dark foot, a glowing strip, then a steel top that
    // runs 0.1 in under the turntable's edge.
    return Lathe({{kStage + 0.5f, 0}, {kStage + 0.4f, 0.1f}}, 72).Painted(0x232f55) +
           Lathe({{kStage + 0.4f, 0.1f}, {kStage + 0.3f, 0.2f}}, 72).Painted(0x7fe3ff).Glowing() +
           Ring(kStage - 0.1f, kStage + 0.3f, 0.2f).Painted(kSteel);
}

Shape Roof() {
    const Shape ceiling = Ground(Vec2(2 * kHalf)).InsideOut().Painted(0x2b3763).At(0, kHeight, 0);
    const Shape beam = Box({2 * kHalf, 0.7f, 0.35f}).Painted(kSteel).At(0, kHeight - 0.9f, 0);
    const Shape tubes =
        Box({3, 0.12f, 0.4f}).Painted(kLamp).Glowing().At(-2 * kBay, kHeight - 1.35f, 0).Repeated(5, {kBay, 0, 0});
    // Four beams, at z = -10.2, -3.4, 3.4 and 10.2, in line with the columns of the side walls.
    return ceiling + (beam + tubes).At(0, 0, -1.5f * kBay).Repeated(4, {0, 0, kBay});
}

Shape Turntable() {
    const auto lit = [](Vertex& corner) {
        corner.color = Shaded(corner.color, 1.05f - 0.03f * glm::length(corner.position));
    };
    const Shape plate = Ring(0, kStage - 0.7f, 0).Painted(0xe4ecfa) +
                        Ring(kStage - 0.7f, kStage - 0.55f, 0).Painted(kAmber) +
                        Ring(kStage - 0.55f, kStage, 0).Painted(0x566a9e);
    const Shape studs = Ring(0, 0.09f, 0.015f, 12).Painted(0xaeefff).At(0, 0, kStage - 0.28f).Around(36);
    const Shape seams = Ground({0.05f, kStage - 0.7f}).Painted(0xaab8d6).At(0, 0.004f, (kStage - 0.7f) / 2).Around(12);
    // The studs join after the shading and keep their plain colour. The rim hangs to -0.06, below
    // the plinth's top at -0.04 once the hall is lowered, so no gap shows.
    return ((plate + seams).Edited(lit) + studs).Glowing() + Lathe({{kStage, -0.06f}, {kStage, 0}}, 72).Painted(kSteel);
}

}  // namespace

Model Depot() {
    return Model()
        .Add("Hall", (Plinth() + Walls() + Floor() + Roof()).At(0, -kStageHeight, 0))
        .Add("Hall", FloorPaint().At(0, -kStageHeight, 0), "Marking")
        .Add("Turntable", Turntable());
}

}  // namespace bake
