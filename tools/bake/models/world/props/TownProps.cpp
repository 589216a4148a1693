/*
 * Builds the town map's houses, shops, landmarks and flower beds, and registers them together with
 * trees, cars and boats from the shared builders. Doors, panes and signs are set a few centimetres
 * in front of the wall behind them, since two surfaces in one plane would flicker. AddTownProps is
 * the way in; several entries under one kind give the dice a choice.
 */
#include "bake/models/world/props/Props.h"

namespace bake {
namespace {

constexpr Hex kCream = 0xfbfbf5, kBrick = 0xb5573f, kSlate = 0x56627a, kTiles = 0xd9583b;

// Sunk by 0.3 m, so that it shows 1 m of its height and still meets ground that falls away a
// little.
Shape Hedge(float length) {
    return Block({length, 1.3f, 0.9f}).Graded(0x2f7d36, 0x5cb545).At(0, -0.3f, 0);
}

/// Its ridge runs along the road.
Versions Cottage(Hex wall, Hex roof, Hex door) {
    Versions house;
    house.Walls({10, 3.6f, 7}, wall, {.floors = 1, .columns = 2, .size = {1.9f, 1.4f}});
    // The roof is given as 7 wide and 10 deep, then turned by 90 degrees to fit walls that are 10
    // wide and 7 deep.
    house.Roof({{7, 3, 10}, roof, wall}, {0, 3.6f, 0}, 90).Add(Patch({1.2f, 2.3f}, {0, 0, 3.56f}, door));
    house.Detail(Block({0.9f, 2.2f, 0.9f}).Painted(kBrick).At(3, 5.2f, -0.8f) +
                 Hedge(4.6f).At(3.6f, 0, 5.8f).Mirrored());
    return house.Detail(Block({2, 1.3f, 2.2f}).Painted(wall).At(-1.8f, 4, 2) +
                        Pyramid({2.6f, 0.8f, 2.8f}).Painted(roof).At(-1.8f, 5.3f, 2) +
                        Patch({1.1f, 0.9f}, {-1.8f, 4.3f, 3.15f}, 0x4a7fb0));
}

/// Its gable faces the road, with a garage beside it.
Versions Villa(Hex wall, Hex roof) {
    Versions house;
    // The house spans x from -5.8 to 1.8 and the garage from 1.8 to 6, so they touch without
    // overlapping. A new width for either means moving a centre too.
    house.Walls({7.6f, 6.2f, 8.4f}, wall, {.columns = 2}, {-2, 0, 0})
        .Roof({{7.6f, 3.1f, 8.4f}, roof, wall}, {-2, 6.2f, 0});
    house.Walls({4.2f, 3, 6}, wall, {.floors = 0}, {3.9f, 0, 0})
        .Add(Block({4.6f, 0.25f, 6.6f}).Painted(roof).At(4, 3, 0));
    return house.Detail(Patch({3, 2.3f}, {3.9f, 0, 3.05f}, kCream) + Patch({1, 2.2f}, {-2, 0, 4.26f}, 0x7a4a2b) +
                        Hedge(7).At(-2.2f, 0, 5.9f) + Patch({0.9f, 0.9f}, {-2, 6.8f, 4.26f}, kCream));
}

Versions Shop(Hex wall, Hex accent) {
    Versions shop;
    shop.Walls({12, 7.4f, 8}, wall, {.floors = 1, .columns = 4, .sill = 4.9f});
    shop.Add(Block({12.5f, 0.5f, 8.5f}).Painted(kCream).Capped(0x8f97a3).At(0, 7.4f, 0) +
             Patch({10.4f, 2.3f}, {0, 0.4f, 4.06f}, 0).Graded(0x35608a, 0x7fb6de));
    for (int i = 0; i < 8; ++i) {
        // Eight strips of 1.4 m cover the awning from -5.6 to 5.6. At i = 3 the strip runs from
        // -1.4 to 0 and, being odd, is cream. Each has a slope and a 0.35 m hem that hangs from
        // its lower edge.
        const float left = -5.6f + 1.4f * i, right = left + 1.4f;
        shop.Detail((Polygon({{left, 3.7f, 4}, {left, 2.9f, 5.9f}, {right, 2.9f, 5.9f}, {right, 3.7f, 4}}) +
                     Patch({1.4f, 0.35f}, {left + 0.7f, 2.55f, 5.9f}, 0))
                        .Painted(i % 2 ? kCream : accent));
    }
    // From afar one quad stands in for all the strips. It goes down to 2.7 rather than 2.9, to
    // make up for part of the missing hem.
    shop.far += Polygon({{-5.6f, 3.7f, 4}, {-5.6f, 2.7f, 5.9f}, {5.6f, 2.7f, 5.9f}, {5.6f, 3.7f, 4}}).Painted(accent);
    return shop.Detail(Patch({6, 0.7f}, {0, 3.85f, 4.06f}, accent) +
                       Block({2, 0.9f, 1.4f}).Painted(0xc9ced6).At(2.5f, 7.9f, -1));
}

Versions ClockTower() {
    // One clock face is made for the front of a tower centred on the origin. Around(4) copies it
    // to the other walls about that origin, so the move to the tower's real centre at z 2.5 has to
    // come last.
    const Shape face = Cylinder(1.4f, 0.1f, 8).Painted(kCream).Turned(90, 0).At(0, 15, 2.5f) +
                       Patch({0.2f, 1.1f}, {0, 15, 2.66f}, 0x23262e) +
                       Patch({0.8f, 0.2f}, {0.35f, 14.9f, 2.66f}, 0x23262e);
    Versions hall;
    hall.Walls({14, 7, 8}, 0xf0dcb4, {.floors = 1, .columns = 4, .size = {1.3f, 3.4f}, .sill = 2, .allRound = true})
        .Roof({{8, 3.4f, 14}, kSlate, 0xf0dcb4}, {0, 7, 0}, 90);
    hall.Walls({5, 17.5f, 5}, 0xe8cf9f, {.floors = 0}, {0, 0, 2.5f})
        .Add(Pyramid({6, 7, 6}).Painted(0x3f9c8f).At(0, 17.5f, 2.5f));
    hall.far += Patch({2.4f, 2.4f}, {0, 13.8f, 2.6f}, kCream).Around(4).At(0, 0, 2.5f);
    return hall.Detail(face.Around(4).At(0, 0, 2.5f));
}

Versions Windmill() {
    const Shape sail = Patch({1.9f, 7}, {0.8f, 1, 0}, kCream);
    Shape sails;
    // A patch shows from one side only, hence the second copy, turned inside out.
    for (int i = 0; i < 4; ++i) sails += (sail + sail.InsideOut()).Turned(0, 0, 25 + 90.0f * i);
    // The sails reach 8.2 m from a hub at 12.4, which leaves about 4.2 m to the ground. Their
    // plane at z 3.9 clears the tower, whose radius is about 3.5 m at that height. The foot goes
    // 2.5 m below ground, so that a slope does not leave it hanging.
    return Versions().Add(Lathe({{4.4f, -2.5f}, {2.5f, 12}}, 7).Flat().Graded(0xa84a35, 0xd9795a) +
                          Lathe({{3, 12}, {2, 14}, {0, 15.2f}}, 7).Flat().Painted(kSlate) +
                          sails.Glowing(0.3f).At(0, 12.4f, 3.9f) +
                          Post(0.3f, 2.5f, 3).Painted(kSlate).Turned(90, 0).At(0, 12.4f, 1.6f));
}

Versions Flowers(Hex first, Hex second, uint32_t seed) {
    Versions bed = Rocks(2.1f, 0x2f7d36, 0x6cc24a, seed);
    for (int i = 0; i < 7; ++i) {
        const Shape bloom = Pyramid(Vec3(0.34f, 0.22f, 0.34f)).Painted(i % 2 ? first : second).Glowing(0.4f);
        // The blooms sit on three rings, each 0.17 m wider and 0.12 m lower than the last. For i =
        // 5 that is 0.64 m out, 0.88 m up and turned by 255 degrees.
        bed.Detail(bloom.At(0.3f + 0.17f * (i % 3), 1.12f - 0.12f * (i % 3), 0).Turned(0, 51.0f * i));
    }
    return bed;
}

Versions Fountain() {
    const Shape stone = Lathe({{4.2f, 0}, {4.2f, 0.8f}, {3.7f, 0.8f}, {3.7f, 0.5f}}, 10) +
                        Lathe({{0.8f, 0.5f}, {0.45f, 2.2f}, {2.1f, 2.9f}, {1.8f, 2.95f}}, 8) +
                        Lathe({{0.3f, 2.9f}, {0.25f, 4.2f}, {1, 4.6f}, {0, 4.6f}}, 6);
    // The two flat sheets of water share their radius and number of sides with the stone round
    // them, 3.7 with 10 and 1.8 with 8, so that the edges meet. Change them in pairs.
    const Shape water = Lathe({{3.7f, 0.6f}, {0, 0.6f}}, 10) + Lathe({{1.8f, 2.92f}, {0, 2.92f}}, 8) +
                        Lathe({{0.1f, 4.6f}, {0.45f, 5.8f}, {0, 6.2f}}, 5);
    return Versions().Add(stone.Flat().Painted(0xe4ddce) + water.Graded(0x4db5e8, 0xdff5ff).Glowing(0.5f));
}

}  // namespace

void AddTownProps(PropSet set) {
    set.Add("Lamp", "Lamp", StreetLamp(0x2f5d50), 0, 0.3f);
    set.Add("Verge", "StreetLime", Broadleaf(6, 0x3a9440, 0x9be05a, 1), 2.8f, 0.5f);
    set.Add("Verge", "StreetMaple", Broadleaf(6.4f, 0x2d8440, 0x74cc58, 6), 2.8f, 0.5f);
    set.Add("Verge", "StreetCherry", Broadleaf(5.4f, 0xe57fa8, 0xffd0e0, 2), 2.6f, 0.5f);
    set.Add("Verge", "Roses", Flowers(0xff4f6d, 0xffffff, 3), 1.9f);
    set.Add("Verge", "Marigolds", Flowers(0xffd21f, 0xff8a2b, 4), 1.9f);
    set.Add("Verge", "Bench", Bench(0xc47f3d));
    set.Add("House", "YellowCottage", Cottage(0xffdf8a, kTiles, 0x2f6fb5), 9);
    set.Add("House", "WhiteCottage", Cottage(0xf7f1e3, 0x3f77b8, 0xd9412f), 9);
    set.Add("House", "BlueVilla", Villa(0x9fd0ee, kSlate), 9);
    set.Add("House", "PeachVilla", Villa(0xffbd9b, 0xa8473a), 9);
    set.Add("House", "MintVilla", Villa(0xf5ecd0, kTiles), 9);
    set.Add("House", "Bakery", Shop(0xd9745a, 0x2f9e62), 10);
    set.Add("House", "Grocer", Shop(0xf2d9a6, 0xe23d33), 10);
    set.Add("Tower", "TownHall", ClockTower());
    set.Add("Tower", "Windmill", Windmill());
    set.Add("Tower", "Flats",
            Versions()
                .Walls({14, 12.5f, 9}, 0xf3c9a0,
                       {.floors = 3, .columns = 4, .size = {1.6f, 1.6f}, .sill = 3, .frame = 0, .allRound = true})
                .Add(Pyramid({15.4f, 3.4f, 10.4f}).Painted(kTiles).At(0, 12.5f, 0)));
    set.Add("Tree", "Oak", Broadleaf(9, 0x28783a, 0x74c84e, 3), 4.2f);
    set.Add("Tree", "Lime", Broadleaf(7.5f, 0x459c3a, 0xb0e35c, 4), 3.6f);
    set.Add("Tree", "Beech", Broadleaf(8, 0x2f8a4a, 0x8fd45a, 5), 3.8f);
    set.Add("Tree", "Spruce", Conifer(10, 0x1d6238, 0x2f8a48, 0x46a456), 3.4f);
    set.Add("Clutter", "Bush", Rocks(3, 0x2a7535, 0x63bb48, 5), 2.6f);
    set.Add("Clutter", "Lilac", Flowers(0xb58cff, 0xffffff, 7), 1.9f);
    set.Add("Boat", "RedSail", SailingBoat(0xfbfbf5, 0xe23d33));
    set.Add("Boat", "YellowSail", SailingBoat(0x2f6fb5, 0xffc629));
    set.Add("Quay", "Jetty", Jetty());
    // It has no trunk of its own: TrafficIsland supplies a solid cylinder of the same 4.2 m
    // radius.
    set.Add("Monument", "Fountain", Fountain());
    AddCars(set, {0xe23d33, 0x2f9e62, 0x2f7fe0});
}

}  // namespace bake
