/*
 * Builds the props of a harbour town at night and registers them. Houses get their lit windows
 * from the glazing that Walls reads, while towers lay out their own rows from noise. Containers
 * and hulls are plain shapes that the stacks, ships and crane reuse. AddHarbourProps files
 * everything by kind and name, and for some props sets a base on the entry that Add has just
 * returned.
 */
#include "bake/models/world/props/Props.h"

namespace bake {
namespace {

constexpr Hex kNightGlass = 0x2c3560, kTrim = 0xf0e6dc, kIron = 0x2b2f42, kWarmLight = 0xffd98a;
constexpr Hex kContainers[]{0xe0503a, 0x2a86c9, 0xf2b632, 0x2fa37a, 0xe8e4dc};

/// Two tall, narrow merchants' houses.
Versions Terrace(Hex left, Hex right) {
    Versions terrace;
    // Each house is 6.4 wide and stands 3.2 off the middle, so the two meet at x = 0. The height
    // follows the default storey of 2.9: three floors give 9.3, four give 12.2.
    for (const auto& [x, floors, wall] : {std::tuple{-3.2f, 3, left}, {3.2f, 4, right}}) {
        const float height = 2.9f * floors + 0.6f;
        terrace.Walls({6.4f, height, 9}, wall,
                      {.floors = floors,
                       .columns = 2,
                       .sideColumns = 0,
                       .size = {1.3f, 1.6f},
                       .glass = kNightGlass,
                       .lit = 0.6f,
                       .frame = kTrim},
                      {x, 0, 0});
        terrace.Roof({{6.4f, 3.4f, 9}, 0x4d4468, wall, 0.15f}, {x, height, 0});
        // Walls puts no windows in the sides here, as sideColumns is 0. These two, at 4 and 6.9,
        // go on the outer side only: 270 degrees faces -x for the left house, 90 faces +x for the
        // right.
        terrace.Add(Patch({1.3f, 1.6f}, {0, 4, 3.28f}, kWarmLight)
                        .Glowing()
                        .Repeated(2, {0, 2.9f, 0})
                        .Turned(0, x < 0 ? 270 : 90)
                        .At(x, 0, 1));
    }
    return terrace;
}

Versions Warehouse(Hex wall) {
    Versions shed;
    // The windows run from 5.3 to 6.5, above the doors, which end at 4, and the light strips,
    // which end at 4.5.
    shed.Walls({12.6f, 7.4f, 10}, wall,
               {.floors = 1,
                .columns = 3,
                .sideColumns = 2,
                .size = {2.8f, 1.2f},
                .sill = 5.3f,
                .glass = kNightGlass,
                .lit = 0.8f,
                .frame = 0});
    shed.Roof({{12.6f, 2.2f, 10}, 0x6c7390, wall, 0.3f}, {0, 7.4f, 0})
        .Add(Patch({4.2f, 4}, {3, 0, 5.06f}, 0x9aa3b8).Mirrored());
    return shed.Detail(Patch({4.2f, 0.4f}, {3, 4.1f, 5.06f}, 0xffc629).Glowing(0.6f).Mirrored() +
                       Block({1.3f, 1.3f, 1.3f}).Painted(0xb58a58).At(0, -0.1f, 5.8f));
}

Versions Diner(Hex wall) {
    Versions diner;
    diner.Walls({12, 9.6f, 9}, wall,
                {.floors = 1,
                 .columns = 4,
                 .size = {1.5f, 1.7f},
                 .sill = 6.6f,
                 .glass = kNightGlass,
                 .lit = 0.6f,
                 .frame = kTrim});
    diner.Add(Patch({10.6f, 2.5f}, {0, 0.5f, 4.56f}, 0).Graded(0xff9d47, 0xffe7a3).Glowing() +
              Block({12.5f, 0.5f, 9.5f}).Painted(kTrim).Capped(0x565a75).At(0, 9.6f, 0));
    // Four bars 2.13 apart split the 10.6 m of shop window into five nearly equal panes. They
    // stand at 4.62, in front of the glass at 4.56.
    return diner.Add(Block({12.2f, 0.35f, 1.6f}).Painted(0xd93a5b).At(0, 3.1f, 5.2f))
        .Detail(Patch({0.2f, 2.5f}, {-3.2f, 0.5f, 4.62f}, kIron).Repeated(4, {2.13f, 0, 0}));
}

/// Its windows are long lit runs, which cost far less than single panes.
Versions Skyscraper(Vec3 size, Hex wall, Hex light) {
    Versions tower;
    // The block is 1 m taller than asked and sunk by as much, for ground that slopes. The shading
    // runs before the move, while the foot is still at y = 0, so the test against 1 parts the
    // bottom corners from the top ones.
    tower.Add(Block(size + Vec3(0, 1, 0))
                  .Painted(wall)
                  .Edited([&](Vertex& v) { v.color = Shaded(v.color, v.position.y > 1 ? 1.15f : 0.7f); })
                  .At(0, -1, 0));
    tower.Add(Block({size.x * 0.55f, 3, size.z * 0.55f}).Painted(wall).At(0, size.y, 0));
    for (int side = 0; side < 4; ++side) {
        // Width and depth of the side in hand; they swap on the odd sides, which look along x.
        const Vec2 face = side % 2 ? Vec2(size.z, size.x) : Vec2(size.x, size.z);
        // Stopping 2 m below the top leaves room for a run 1.9 high. A tower of 38 m gets seven
        // rows, the last from 35.2 to 37.1.
        for (float y = 4; y < size.y - 2; y += 5.2f) {
            // A side of 14 m has 12 m to fill. With luck at 0 the run is 7.8 m long and moves 2.1
            // m to one side, so that it ends flush with the row at 6. Rows with luck of -0.6 or
            // less stay dark.
            const float luck = Noise({y, side, size.y}), width = (face.x - 2) * (0.65f + 0.35f * luck);
            const float x = (face.x - 2 - width) / 2 * (Noise({y, side, 1}) > 0 ? 1 : -1);
            if (luck > -0.6f)
                tower.Add(Patch({width, 1.9f}, {x, y, face.y / 2 + 0.12f}, luck > 0.5f ? 0xfff3cf : light)
                              .Glowing()
                              .Turned(0, 90.0f * side));
            // The dark band spans the whole row and lies 6 cm behind the lit run. From afar only
            // the lit runs remain.
            tower.Detail(Patch({face.x - 2, 1.9f}, {0, y, face.y / 2 + 0.06f}, kNightGlass).Turned(0, 90.0f * side));
        }
    }
    return tower;
}

Shape Container(int color) {
    // The remainder wraps the index round the five colours, so callers can count on past the end:
    // 5 gives the first colour again.
    return ShadeFoot(Block({2.4f, 2.5f, 6}).Painted(kContainers[color % std::size(kContainers)]), 0.2f);
}

Versions ContainerStack(int first) {
    // The third stands at 2.5, the height of the two beneath it.
    return Versions().Add(Container(first).At(-1.3f, 0, 0) + Container(first + 1).At(1.3f, 0, 0.4f) +
                          Container(first + 2).At(-1.1f, 2.5f, 0.2f));
}

Shape Hull(Vec3 size, Hex color) {
    Line deck{{-0.45f, 1, -0.5f}, {-0.5f, 1, 0.25f}, {0, 1, 0.5f}, {0.5f, 1, 0.25f}, {0.45f, 1, -0.5f}}, keel;
    // This scales the deck in place as well, so the lines below must come after it. The keel is
    // taken from the scaled point: a deck at 3.4 puts it at -0.34, just under water.
    for (Vec3& point : deck) keel.push_back((point *= size) * Vec3(0.85f, -0.1f, 0.92f));
    return ShadeFoot(Skin({keel, deck}).Painted(color), 0.4f) + Polygon(deck).Painted(0x8d8399);
}

Versions Freighter() {
    Versions ship;
    ship.Add(Hull({8, 3.4f, 26}, 0xc23b32) + Cylinder(0.9f, 2.6f, 5).Painted(0xffc629).At(0, 9.4f, -10));
    // The deckhouse stands on the deck at 3.4, so Walls adds no footing that would show through
    // the hull. It ends at 9.4, where the funnel begins.
    ship.Walls({6, 6, 4}, kTrim,
               {.floors = 2,
                .columns = 1,
                .sideColumns = 1,
                .size = {3.2f, 0.8f},
                .sill = 2.4f,
                .storey = 2,
                .lit = 1,
                .frame = 0},
               {0, 3.4f, -9.8f});
    for (int i = 0; i < 6; ++i)
        ship.Add(Container(i * 2).At(i % 2 ? 1.3f : -1.3f, i < 4 ? 3.4f : 5.9f, i / 2 % 2 ? 2.8f : -3.6f));
    return ship;
}

Versions Tug() {
    Versions tug;
    tug.Add(Hull({4.6f, 1.6f, 12}, 0x2a6fb5) + Cylinder(0.6f, 3.6f, 5).Painted(0xe0503a).At(0, 1.6f, -2));
    return tug.Walls({3, 2.8f, 3.4f}, kTrim,
                     {.floors = 1, .columns = 2, .size = {0.9f, 0.9f}, .sill = 1.4f, .lit = 1, .frame = 0},
                     {0, 1.6f, 0.8f});
}

Versions Crane() {
    const Shape legs =
        Post(0.45f, 19).At(2.6f, -3, -2.4f).Repeated(2, {0, 0, 4.8f}).Mirrored() + Block({6, 0.8f, 5.6f}).At(0, 8, 0);
    const Shape jib = Box({1.6f, 1.3f, 30}).At(0, 16.6f, 8) + Pyramid({3, 8, 3}).At(0, 17, 0);
    // The two stays run from the tip of the mast down to the jib: the long one arrives near z =
    // 18.9, the short one near z = -6.4, both about 17.15 up. The last post is the rope, from the
    // jib down to the container's top at 10.
    const Shape stays = Post(0.1f, 20.4f, 3).Turned(112, 0).At(0, 24.8f, 0) +
                        Post(0.1f, 10, 3).Turned(-140, 0).At(0, 24.8f, 0) + Post(0.07f, 6, 3).At(0, 10, 17);
    return Versions().Add((legs + jib).Flat().Painted(0xff9a2b).Glowing(0.25f) + stays.Painted(kIron) +
                          Container(1).At(0, 7.5f, 17) +
                          Box({2.4f, 2, 2.6f}).Painted(kWarmLight).Glowing(0.7f).At(0, 15, 4));
}

Versions Lighthouse() {
    Versions tower;
    for (int i = 0; i < 4; ++i)
        tower.Add(Lathe({{2.7f - 0.28f * i, 2.6f * i}, {2.42f - 0.28f * i, 2.6f * (i + 1)}}, 8)
                      .Painted(i % 2 ? 0xe23d33 : 0xfbfbf5)
                      .Glowing(0.3f));
    return tower.Add(Cylinder(2.3f, 0.35f, 8).Painted(kIron).At(0, 10.4f, 0) +
                     Post(1.1f, 1.7f, 8).Painted(0xfff3cf).Glowing().At(0, 10.7f, 0) +
                     Cone(1.7f, 1.4f, 8).Painted(0xe23d33).At(0, 12.4f, 0) +
                     Cylinder(4.2f, 0.7f, 10).Painted(0x9a93a8));
}

Versions Planter(uint32_t seed) {
    return Broadleaf(5.6f, 0x23614f, 0x62ad66, seed)
        .Detail(Block({1.6f, 0.9f, 1.6f}).Painted(0xb8aebc).Capped(0x4a3a35).At(0, -0.3f, 0));
}

Versions Poster(Hex color) {
    return Versions()
        .Add(Block({0.3f, 2.9f, 1.6f}).Painted(kIron).At(0, -0.3f, 0))
        .Detail(Patch({1.3f, 1.9f}, {0, 0.5f, 0.19f}, 0).Graded(color, 0xfff3cf).Glowing().Turned(0, 90).Around(2));
}

}  // namespace

void AddHarbourProps(PropSet set) {
    // The base is set through the reference that Add returns. Use it at once: the next Add may
    // move the entries and leave it dangling.
    set.Add("Lamp", "Lamp", StreetLamp(kIron), 0, 0.3f).base = "Scenery/LitLamp";
    set.Add("Verge", "Planter", Planter(1), 2.4f, 1.4f);
    set.Add("Verge", "OtherPlanter", Planter(2), 2.4f, 1.4f);
    set.Add("Verge", "Bench", Bench(0x2a86c9));
    set.Add("Verge", "Poster", Poster(0xff4f8b), 1.2f, 0.6f);
    set.Add("House", "RedTerrace", Terrace(0xd9574a, 0xf2b95a), 10);
    set.Add("House", "BlueTerrace", Terrace(0x4f9ad1, 0xf0e0cc), 10);
    set.Add("House", "GreenTerrace", Terrace(0xf08a5d, 0x4fae9b), 10);
    set.Add("House", "Warehouse", Warehouse(0xa85545), 10);
    set.Add("House", "Diner", Diner(0x8a6fb8), 10).base = "Scenery/NeonSign";
    set.Add("Tower", "BlueTower", Skyscraper({14, 38, 13}, 0x5568a8, kWarmLight));
    set.Add("Tower", "PlumTower", Skyscraper({13, 28, 14}, 0x8a6794, 0xffbf66));
    set.Add("Tower", "TealTower", Skyscraper({12, 46, 12}, 0x437c96, 0xa8e6ff));
    set.Add("Tower", "Offices", Skyscraper({15, 20, 13}, 0xb08a85, kWarmLight));
    set.Add("Tree", "Plane", Broadleaf(8, 0x1f5a4c, 0x5aa564, 3), 3.6f);
    set.Add("Clutter", "Containers", ContainerStack(0), 5.5f);
    set.Add("Clutter", "MoreContainers", ContainerStack(3), 5.5f);
    set.Add("Boat", "Freighter", Freighter());
    set.Add("Boat", "Tug", Tug());
    set.Add("Quay", "Crane", Crane());
    set.Add("Monument", "Lighthouse", Lighthouse()).base = "Scenery/ColouredLantern";
    AddCars(set, {0xffc629, 0xe8e4dc, 0xd93a5b});
}

}  // namespace bake
