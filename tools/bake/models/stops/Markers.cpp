#include "bake/mesh/Kit.h"
#include "bake/models/stops/Stops.h"

namespace bake {
namespace {

constexpr Hex kWhite = 0xf8f6ef;
constexpr Hex kInk = 0x1d2b53;
constexpr Hex kRed = 0xee3f43;
constexpr std::array<Hex, 5> kPartyColours = {kRed, 0xffc21f, 0x3dba2e, 0x2385ee, 0xb67ae0};

constexpr float kPillarX = 6.8f;
/// Of the banner's lower edge: the chase camera passes under it.
constexpr float kHeadroom = 9;

Hex PartyColour(int index) {
    return kPartyColours[static_cast<size_t>(index) % kPartyColours.size()];
}

/// Level, and centred on the origin.
Shape Chequers(int columns, int rows, float side) {
    Shape board;
    for (int x = 0; x < columns; ++x) {
        for (int z = 0; z < rows; ++z)
            board += Ground(Vec2(side)).At(Vec3(x, 0, z) * side).Painted((x + z) % 2 ? kInk : kWhite);
    }
    return board.At(Vec3(columns - 1, 0, rows - 1) * (-side / 2));
}

/// A level shape stood up, to be seen from both sides.
Shape Upright(const Shape& shape) {
    return shape.Turned(90, 0).Around(2);
}

Shape Pillar() {
    Shape pillar = Block({1.6f, 0.7f, 1.6f}, 0.12f).Painted(kInk);
    for (int band = 0; band < 7; ++band) {
        pillar += Lathe({{0.55f, 0}, {0.55f, 1.2f}}, 10)
                      .At(0, 0.7f + 1.2f * static_cast<float>(band), 0)
                      .Painted(band % 2 ? kWhite : kRed);
    }
    const Shape flag = Cylinder(0.05f, 2.4f, 5).Painted(kWhite) + Upright(Chequers(4, 3, 0.42f)).At(0.88f, 1.75f, 0);
    return pillar + flag.Turned(0, 0, -12).At(0, kHeadroom + 2.4f, 0);
}

Shape Balloons(int firstColour) {
    const Vec3 places[] = {{0.5f, 4.2f, -0.6f}, {1.4f, 4.9f, -0.2f}, {1.5f, 3.7f, -0.7f}, {2.2f, 4.1f, 0.2f}};
    Shape bunch;
    for (const Vec3& place : places) {
        bunch += Sphere(0.52f, 8).Scaled({1, 1.2f, 1}).At(place).Painted(PartyColour(firstColour++)).Glowing(0.3f) +
                 Tube({{0.7f, 0.7f, -0.4f}, place}, 0.015f, 3).Painted(kWhite);
    }
    return bunch.At(kPillarX, 0, 0);
}

Shape Bunting() {
    const Shape pennant = Polygon({{-0.42f, 0, 0}, {0.42f, 0, 0}, {0, -0.8f, 0}}).Around(2);
    Shape line;
    for (int i = 0; i < 13; ++i)
        line += pennant.At(0.94f * static_cast<float>(i - 6), kHeadroom, 0).Painted(PartyColour(i));
    return line.Glowing(0.6f);
}

Model Finish() {
    const Shape beam = Box({2 * kPillarX + 1.6f, 2.5f, 1.2f}, 0.2f).At(0, kHeadroom + 1.25f, 0).Painted(kRed);
    return Model()
        .Add("Arch",
             Pillar().At(kPillarX, 0, 0).Mirrored() + beam + Bunting() + Balloons(0) + Balloons(2).Scaled({-1, 1, 1}))
        .Add("Arch", Chequers(10, 3, 1).At(0, 0.04f, 0), "Marking")
        .Add("Arch", ShadowPatch(1.8f).At(kPillarX, 0.03f, 0).Mirrored(), "Shadow");
}

/// Points along +Z. It is a level arrow crossed with an upright one, so that no view sees it edge on. The dark rim sets
/// it off from sand and sunsets.
Model Arrow() {
    const Outline outline = {{0, 1.25f},       {1, 0.1f},      {0.42f, 0.1f}, {0.42f, -0.95f},
                             {-0.42f, -0.95f}, {-0.42f, 0.1f}, {-1, 0.1f}};
    const Outline rim = {{0, 1.46f},       {1.29f, -0.03f},  {0.55f, -0.03f}, {0.55f, -1.08f},
                         {-0.55f, -1.08f}, {-0.55f, -0.03f}, {-1.29f, -0.03f}};
    const Shape blade = Extrude(outline, 0.16f).Graded(0xffb515, 0xffe95c);
    const Shape fin = blade.Scaled({0.9f, 1, 0.3f}).Turned(0, 90);
    return (blade + fin + Extrude(rim, 0.1f).Painted(0x16234a)).Turned(90, 0).Glowing();
}

/// A bus's open door, seen from +X: a dark opening with a lit step.
Model Doorway() {
    const Shape opening = Panel({1.1f, 1.9f}).At(0, 1.05f, 0).Graded(0x4a4038, 0x14161f);
    const Shape step = Box({1.1f, 0.07f, 0.3f}).At(0, 0.1f, 0.1f).Painted(0xffc21f);
    return (opening + step).Turned(0, 90).Glowing();
}

}  // namespace

void AddMarkerJobs(Bakery& bakery) {
    AddModel(bakery, "Markers/Finish", "models/stops", Finish);
    AddModel(bakery, "Markers/Arrow", "models/stops", Arrow);
    AddModel(bakery, "Markers/Doorway", "models/stops", Doorway);
}

}  // namespace bake
