/*
 * Turns a table of people into jointed figures, one baking job for each row. Figure combines the
 * choices in a row: the body pieces are shared, while hair, hat, legs and extra select shapes, and
 * the row's colours paint them. The pieces are modelled round the joint of the part they belong
 * to, so hair and hats are measured from the neck and an extra from the hips. A new kind of hair,
 * hat or extra needs an enum value, a case in its function and a row that uses it.
 */
#include "bake/models/people/People.h"

#include "bake/mesh/Kit.h"

namespace bake {
namespace {

constexpr Hex kBlack = 0x22252e;
constexpr Hex kWhite = 0xf8f6ef;

enum class Hair { Short, Long, Bun, Curls };
enum class Hat { None, Peaked, Straw, Bobble };
enum class Legs { Trousers, Shorts, Skirt };
enum class Extra { Tie, Rucksack, Scarf, Vest };

// The colours do double duty: `bottom` also paints a peaked hat, and `skin` paints whatever part
// of the legs the clothes leave bare.
struct Person {
    const char* name;
    Hex skin;
    Hair hair;
    Hex hairColour;
    Hat hat;
    Hex top;
    Legs legs;
    Hex bottom;
    Extra extra;
    Hex accent;  ///< of the extra, and of a soft hat
};

// clang-format off
constexpr Person kPeople[] = {
    {"Driver",   0xf0b98d, Hair::Short, 0x5a3a22, Hat::Peaked, 0x8ec5f2, Legs::Trousers, 0x27396b, Extra::Tie,      0xe5533d},
    {"Warden",   0xc68a5c, Hair::Short, 0x2b2320, Hat::Peaked, 0x33488a, Legs::Trousers, 0x27396b, Extra::Vest,     0xd7f23c},
    {"Student",  0xf6c9a0, Hair::Long,  0xd9662b, Hat::None,   0x35c4b5, Legs::Skirt,    0x5b4bc4, Extra::Rucksack, 0xffc233},
    {"Tourist",  0xf3bd96, Hair::Short, 0xe0b552, Hat::Straw,  0xff6f61, Legs::Shorts,   0xe8d9a8, Extra::Rucksack, 0x2f8fe8},
    {"Granny",   0xf2c7a8, Hair::Bun,   0xe3e3ea, Hat::None,   0xb67ae0, Legs::Skirt,    0x7a4aa8, Extra::Scarf,    0xffd9e6},
    {"Clerk",    0x8d5a3a, Hair::Short, 0x1f1a19, Hat::None,   0xf8f6ef, Legs::Trousers, 0x4a5568, Extra::Tie,      0x2385ee},
    {"Musician", 0xa5693f, Hair::Curls, 0x2b1d18, Hat::None,   0xffc233, Legs::Trousers, 0x3a6fc4, Extra::Scarf,    0xee3f43},
    {"Hiker",    0xe8b48a, Hair::Long,  0x3a2a24, Hat::Bobble, 0x4cb84a, Legs::Trousers, 0x7a5230, Extra::Rucksack, 0xee5a3f},
};
// clang-format on

/// Hangs from the origin, and overlaps its joints so that a bend leaves no gap.
Shape Limb(float thickness, float length, Hex colour) {
    // A trousered thigh, 0.17 by 0.4, gives a box 0.485 tall from y = 0.0425 to -0.4425, which
    // reaches past the knee at -0.4.
    return Box({thickness, length + thickness / 2, thickness}, thickness / 4).At(0, -length / 2, 0).Painted(colour);
}

// Returns the bare shape; Torso paints it in the accent colour. The sizes follow the torso's box
// of 0.42 by 0.48 by 0.26: the vest, at 0.44 by 0.29, just encloses it, and the rucksack's straps,
// 0.28 deep, show 0.01 in front.
Shape Accessory(Extra extra) {
    switch (extra) {
        case Extra::Tie: return Box({0.06f, 0.28f, 0.02f}).At(0, 0.38f, 0.135f);
        case Extra::Rucksack:
            return Box({0.34f, 0.38f, 0.2f}, 0.06f).At(0, 0.33f, -0.21f) +
                   Box({0.05f, 0.34f, 0.28f}).At(0.11f, 0.4f, 0).Mirrored();
        case Extra::Scarf:
            return Box({0.32f, 0.1f, 0.31f}, 0.04f).At(0, 0.54f, 0) +
                   Box({0.09f, 0.28f, 0.03f}).At(0.08f, 0.38f, 0.14f);
        case Extra::Vest: return Box({0.44f, 0.4f, 0.29f}, 0.07f).At(0, 0.34f, 0);
    }
    // Reached only by a value outside the enum, and then adds nothing to the figure.
    return {};
}

Shape Torso(const Person& person) {
    // A skirt is a cone flattened to 0.85 from front to back. It belongs to the torso, so it keeps
    // its shape when the thighs move.
    const Shape hips = person.legs == Legs::Skirt ? Lathe({{0.33f, -0.32f}, {0.19f, 0.13f}}, 8).Scaled({1, 1, 0.85f})
                                                  : Box({0.39f, 0.2f, 0.25f}, 0.05f).At(0, 0.02f, 0);
    return Box({0.42f, 0.48f, 0.26f}, 0.07f).At(0, 0.32f, 0).Painted(person.top) + hips.Painted(person.bottom) +
           Accessory(person.extra).Painted(person.accent);
}

Shape Face(Hex skin) {
    // The face's front is at z = 0.145. Eyes at 0.148 lie just before it; with less they would
    // sink into the head.
    const Shape eyes = Panel({0.035f, 0.055f}).At(0.06f, 0.18f, 0.148f).Mirrored().Painted(kBlack);
    // The arc from 180 to 360 degrees is the lower half of a circle, which makes the mouth curve
    // upwards at its ends.
    const Shape smile = Extrude(Arc({0, 0}, 0.042f, 180, 360, 4), 0.004f).At(0, 0.112f, 0.147f).Painted(0x9c3038);
    const Shape nose = Box({0.035f, 0.03f, 0.04f}).At(0, 0.14f, 0.15f).Painted(Shaded(Rgb(skin), 0.92f));
    return Box({0.3f, 0.31f, 0.29f}, 0.06f).At(0, 0.16f, 0).Painted(skin) + eyes + smile + nose;
}

Shape Hairdo(Hair hair) {
    // The base for all styles but curls: a cap slightly wider than the head, and a piece down the
    // back.
    Shape crop =
        Box({0.32f, 0.1f, 0.31f}, 0.04f).At(0, 0.285f, 0) + Box({0.32f, 0.2f, 0.13f}, 0.03f).At(0, 0.19f, -0.1f);
    switch (hair) {
        case Hair::Short: return crop;
        case Hair::Long: return crop + Box({0.35f, 0.34f, 0.2f}, 0.05f).At(0, 0.13f, -0.08f);
        case Hair::Bun: return crop + Sphere(0.085f, 6).At(0, 0.37f, -0.08f);
        // Set back by 0.055 to keep the face clear: beside the eyes, at x = 0.06 and y = 0.18, the
        // smooth ball reaches only z = 0.126, behind the face at 0.145.
        case Hair::Curls: return Sphere(0.215f, 8).Roughened(0.015f).Flat().At(0, 0.28f, -0.055f);
    }
    return {};
}

Shape Headwear(const Person& person) {
    switch (person.hat) {
        case Hat::None: return {};
        case Hat::Peaked:
            // The hat takes the colour of the trousers, so that the two read as one uniform; only
            // the badge has its own colour.
            return (Cylinder(0.21f, 0.1f, 10).At(0, 0.27f, 0) + Box({0.26f, 0.025f, 0.14f}).At(0, 0.275f, 0.22f))
                       .Painted(person.bottom) +
                   Box({0.06f, 0.05f, 0.02f}).At(0, 0.325f, 0.21f).Painted(0xffc233);
        case Hat::Straw:
            // The ribbon's radius of 0.195 is 0.005 more than the crown's, which keeps it visible
            // all the way round.
            return (Cylinder(0.32f, 0.02f, 10) + Cylinder(0.19f, 0.13f, 10)).At(0, 0.28f, 0).Painted(0xf2d98a) +
                   Cylinder(0.195f, 0.04f, 10).At(0, 0.3f, 0).Painted(person.accent);
        case Hat::Bobble:
            // The wool closes to a point at y = 0.44, and the bobble, whose underside is at 0.415,
            // sinks into it.
            return Lathe({{0.21f, 0.25f}, {0.2f, 0.35f}, {0.1f, 0.43f}, {0, 0.44f}}, 8).Painted(person.accent) +
                   Sphere(0.055f, 6).At(0, 0.47f, 0).Painted(kWhite);
    }
    return {};
}

Model Figure(const Person& person) {
    // A toy's head: large enough for its face to be read from the road.
    const Shape head =
        (Face(person.skin) + Hairdo(person.hair).Painted(person.hairColour) + Headwear(person)).Scaled(1.25f);
    // Trousers cover thigh and shin, shorts only the thigh, and a skirt neither, so bare sections
    // use the skin colour and thinner limbs. Black shoes go with trousers, white ones with the
    // rest.
    const bool hasTrousers = person.legs == Legs::Trousers;
    // The sole lies 0.44 below the knee, and the shoe's top at -0.34 overlaps the end of the shin.
    const Shape shoe = Box({0.15f, 0.1f, 0.28f}, 0.03f).At(0, -0.39f, 0.05f).Painted(hasTrousers ? kBlack : kWhite);
    return Model()
        .Add("Torso", Torso(person))
        .Add("Head", head)
        .Add("Arm", Limb(0.13f, 0.28f, person.top))
        .Add("Forearm", Limb(0.1f, 0.3f, person.skin))
        .Add("Thigh", person.legs == Legs::Skirt ? Limb(0.13f, 0.4f, person.skin) : Limb(0.17f, 0.4f, person.bottom))
        .Add("Shin", (hasTrousers ? Limb(0.15f, 0.34f, person.bottom) : Limb(0.12f, 0.34f, person.skin)) + shoe);
}

}  // namespace

void AddPeopleJobs(Bakery& bakery) {
    for (const Person& person : kPeople) {
        // The job keeps a reference to the row, which stays valid because kPeople has static
        // storage. A local table or a copied loop variable would not outlive this function.
        AddModel(bakery, std::string("People/") + person.name, "models/people", [&person] { return Figure(person); });
    }
}

}  // namespace bake
