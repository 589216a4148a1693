/*
 * Builds the snow map's roadside models out of simple solids and files each under the kind that
 * the tile code asks for. A builder returns a Versions, which holds one shape for close up and one
 * for far off: Add puts a part in both, Detail only in the near one, and some builders fill in the
 * two by hand. AddSnowProps calls the builders and hands the results to the PropSet, with the
 * shadow's radius and the thickness that a bus runs into.
 */
#include "bake/models/world/props/Props.h"

namespace bake {
namespace {

constexpr Hex kSnow = 0xeef4fc, kBlueSnow = 0xc4d8f0, kNeedles = 0x174d40, kFir = 0x2a7558, kGranite = 0x5d6778,
              kCoal = 0x23262e;

Versions Chalet(Hex timber, Hex shutters) {
    const Glazing windows{.floors = 1, .columns = 3, .size = {1.2f, 1.2f}, .sill = 1, .lit = 0.75f, .frame = shutters};
    Versions chalet;
    // The storeys stack by hand: 2.8 m, then 2.7 m of timber from there, then the roof at 5.5. The
    // upper floor is 0.2 m wider and deeper, so its front lies at z 4.1, where the balcony begins
    // and just behind the lit pane at 4.18.
    chalet.Walls({10, 2.8f, 8}, 0xece6da, windows).Walls({10.2f, 2.7f, 8.2f}, timber, windows, {0, 2.8f, 0});
    chalet.Roof({{10.2f, 3, 8.2f}, kSnow, timber, 1.1f, 0.55f}, {0, 5.5f, 0});
    chalet.Detail(Block({9, 0.9f, 1}).Painted(Shaded(Rgb(timber), 0.7f)).Capped(kSnow).At(0, 2.6f, 4.6f));
    return chalet.Detail(Block({1, 2.4f, 1}).Painted(kGranite).Capped(kSnow).At(2.4f, 6.8f, -1) +
                         Patch({1, 1}, {0, 6.1f, 4.18f}, 0xffd98a).Glowing());
}

/// All roof, with a glazed gable.
Versions Cabin(Hex timber) {
    Versions cabin;
    cabin.Walls({8, 0.8f, 8}, kGranite, {.floors = 0}).Roof({{8, 7.4f, 8}, kSnow, timber, 0.4f, 0.7f}, {0, 0.8f, 0});
    cabin.Add(
        Polygon({{1.7f, 3.7f, 4.08f}, {0, 6.8f, 4.08f}, {-1.7f, 3.7f, 4.08f}}).Graded(0xffb547, 0xffe7a3).Glowing() +
        Patch({1.3f, 2.2f}, {0, 0.8f, 4.08f}, 0x3d2a1e));
    return cabin.Detail(Patch({0.9f, 1}, {1.8f, 1.6f, 4.08f}, 0xffd98a).Glowing().Mirrored() +
                        Block({1.4f, 1.5f, 3}).Painted(0x9a6a3e).Capped(kSnow).At(5.6f, -0.4f, 1));
}

Versions Chapel() {
    Versions chapel;
    chapel
        .Walls({7, 5.5f, 11}, 0xf3ead8,
               {.floors = 1, .columns = 0, .sideColumns = 3, .size = {1, 2.4f}, .sill = 2, .lit = 1, .allRound = true})
        .Roof({{7, 4, 11}, kSnow, 0xf3ead8, 0.6f, 0.5f}, {0, 5.5f, 0});
    chapel.Walls(
        {3.8f, 13, 3.8f}, 0xf3ead8,
        {.floors = 1, .columns = 1, .sideColumns = 1, .size = {1, 1.8f}, .sill = 10.2f, .glass = kCoal, .frame = 0},
        {0, 0, 5});
    return chapel.Add(Pyramid({4.6f, 7.5f, 4.6f}).Painted(0xc23b32).At(0, 13, 5));
}

Versions Snowman() {
    const Shape body =
        Sphere(0.75f, 6).At(0, 0.55f, 0) + Sphere(0.52f, 6).At(0, 1.5f, 0) + Sphere(0.37f, 6).At(0, 2.15f, 0);
    const Shape clothes = Lathe({{0.45f, 2.4f}, {0.25f, 2.43f}, {0.25f, 2.85f}, {0, 2.85f}}, 5).Painted(kCoal) +
                          Post(0.4f, 0.18f, 6).Painted(0xe23d33).At(0, 1.8f, 0) +
                          Pyramid({0.13f, 0.5f, 0.13f}).Painted(0xff7a1a).Turned(90, 0).At(0, 2.15f, 0.28f) +
                          Post(0.04f, 0.9f, 3).Painted(0x7a5230).Turned(0, 0, -60).At(0.4f, 1.55f, 0).Mirrored();
    // The far shape is one pyramid, 2.7 m high against 2.85 m for the top of the hat. Only the
    // body is graded; the clothes join it afterwards and so keep their own colours.
    return {body.Graded(kBlueSnow, kSnow) + clothes, Pyramid({1.3f, 2.7f, 1.3f}).Painted(kSnow)};
}

Versions Crag(float size, uint32_t seed) {
    const Versions rocks = Rocks(size, 0x4c5566, 0x8a94a6, seed);
    return {rocks.near.Capped(kSnow), rocks.far.Graded(kGranite, kSnow)};
}

Versions FestiveFir() {
    constexpr Hex kBaubles[]{0xff4040, 0xffd21f, 0x4db5ff};
    Versions fir = Conifer(13, kNeedles, kFir, 0x3c8f68);
    const Shape bauble = Lathe({{0, -0.32f}, {0.3f, 0}, {0, 0.32f}}, 4).Glowing();
    for (int i = 0; i < 21; ++i) {
        const int tier = i / 7;
        // Seven baubles to a tier, as 51.4 degrees is about a seventh of a turn. For i = 9 the
        // tier is 1, so the bauble hangs 2.25 m out and 5.35 m up, turned by 462.6 degrees. It is
        // moved out before it is turned, or a whole tier would hang on one side.
        fir.Detail(
            bauble.Painted(kBaubles[i % 3]).At(3.1f - 0.85f * tier, 2.1f + 3.25f * tier, 0).Turned(0, 51.4f * i));
    }
    return fir.Add(bauble.Scaled(2.4f).Painted(0xffd21f).At(0, 13.4f, 0));
}

Versions Floes(uint32_t seed) {
    // The noise reads only x and z, so the top and bottom of an edge shift together and the sides
    // stay upright.
    const Shape floe = Cylinder(3.4f, 0.7f, 6).Without({0, -1, 0}).Deformed([seed](Vec3 p) {
        return p + 0.8f * Vec3(Noise({p.x, 0, p.z}, seed), 0, Noise({p.x, 1, p.z}, seed));
    });
    return Versions().Add(
        (floe + floe.Scaled({0.6f, 1, 0.6f}).At(3, 0, 7) + floe.Scaled({0.45f, 1, 0.7f}).At(-2.5f, 0, -7))
            .Painted(0xa5d8f0)
            .Capped(kSnow)
            .At(0, -0.3f, 0));
}

}  // namespace

void AddSnowProps(PropSet set) {
    set.Add("Lamp", "Lamp", StreetLamp(0x39435a), 0, 0.3f);
    set.Add("Verge", "YoungFir", Conifer(4.6f, kNeedles, kFir, kSnow), 2, 0.5f);
    set.Add("Verge", "Sapling", Conifer(3.2f, kNeedles, kFir, kSnow), 1.5f, 0.4f);
    // A drift has no trunk, so a bus drives through it, while the stones below stop one.
    set.Add("Verge", "Drift", Rocks(2.6f, kBlueSnow, kSnow, 1));
    set.Add("Verge", "Stones", Crag(1.9f, 5), 1.7f, 1.2f);
    set.Add("Verge", "Snowman", Snowman(), 1.3f, 0.9f);
    set.Add("House", "Chalet", Chalet(0x96582f, 0xc23b32), 9);
    set.Add("House", "DarkChalet", Chalet(0x64402a, 0x2f8a5a), 9);
    set.Add("House", "RedChalet", Chalet(0xb53a30, kSnow), 9);
    set.Add("House", "Cabin", Cabin(0xa8683a), 8);
    set.Add("Tower", "Chapel", Chapel());
    set.Add("Tower", "Crag", Crag(15, 2));
    set.Add("Tree", "Fir", Conifer(10, kNeedles, kFir, kSnow), 3.5f);
    set.Add("Tree", "TallFir", Conifer(13, 0x123f38, 0x21654e, 0xe3eefa), 4.2f);
    set.Add("Tree", "GreenFir", Conifer(8, kNeedles, kFir, 0x5a9c80), 3);
    set.Add("Clutter", "Boulders", Crag(4, 3), 3.2f);
    set.Add("Clutter", "Bank", Rocks(4, kBlueSnow, kSnow, 4));
    set.Add("Boat", "Floes", Floes(1));
    set.Add("Boat", "MoreFloes", Floes(2));
    set.Add("Quay", "Jetty", Jetty());
    set.Add("Monument", "FestiveFir", FestiveFir(), 5);
    AddCars(set, {0xff7a1a, 0xc23b32, 0x2f6fb5});
}

}  // namespace bake
