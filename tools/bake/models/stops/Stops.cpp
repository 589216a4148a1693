/*
 * Builds the bus stop: a platform with its shelter and furniture, and the marked bay beside it in
 * several sizes. Platform stands its pieces on paving that starts at the kerb, while Bay is
 * centred on the middle of the parking room and takes its measures from one entry of kBays. Paint,
 * glass, shadow and glow go into the model as separate entries because each needs its own
 * material. AddStopJobs registers the platform once and a bay for each size.
 */
#include "bake/models/stops/Stops.h"

#include "bake/mesh/Kit.h"

// The kerb runs along x = 0, with the road on its left. The templates under Stops/ repeat these measures.
namespace bake {
namespace {

constexpr Hex kAmber = 0xffc21f;
constexpr Hex kBlue = 0x2385ee;
constexpr Hex kNavy = 0x27396b;
constexpr Hex kGreen = 0x3df06a;
// The paving's top lies at this height, and the shelter, its shadow and the furniture are raised
// by it, so they move together when it changes.
constexpr float kPlatformHeight = 0.17f;

struct BaySize {
    const char* name;
    Vec2 size;
};
// Stop tiles refer to these bays as "Stops/" and a name from kBayNames in Templates.h, so the
// names must match there.
const BaySize kBays[] = {{"Wide", {4.6f, 18}}, {"Medium", {3.9f, 16}}, {"Tight", {3.3f, 14}}};

Shape Paving() {
    // The slab spans x = 0 to 5.6 and goes without its top, which the flags and the amber strip
    // cover exactly: the strip from 0 to 0.4, then four flags of 1.3 up to 5.6. Along z, fourteen
    // flags of 1.5 make the same 21.
    const Shape slab = Block({5.6f, kPlatformHeight, 21}).Without({0, 1, 0}).Painted(0xbdb8ad).At(2.8f, 0, 0);
    Shape flags;
    for (int x = 0; x < 4; ++x) {
        for (int z = 0; z < 14; ++z) {
            const Vec3 place = Vec3(1.05f, 0, -9.75f) + Vec3(x, 0, z) * Vec3(1.3f, 0, 1.5f);
            flags += Ground({1.3f, 1.5f}).At(place).Painted((x + z) % 2 ? 0xd9c9ae : 0xcdbb9e);
        }
    }
    return slab + (flags + Ground({0.4f, 21}).At(0.2f, 0, 0).Painted(kAmber)).At(0, kPlatformHeight, 0);
}

/// Open towards -X.
Shape Shelter() {
    const Shape posts = Block({0.12f, 2.6f, 0.12f}).Repeated(3, {0, 0, 2.2f}).At(0.8f, 0, -2.2f) +
                        Block({0.12f, 2.6f, 0.12f}).Repeated(2, {0, 0, 4.4f}).At(-0.6f, 0, -2.2f);
    const Outline vault = {{-1.35f, 0}, {-1.35f, 0.16f}, {-0.7f, 0.4f}, {0.4f, 0.42f}, {1.1f, 0.2f}, {1.1f, 0}};
    const Shape roof = Extrude(vault, 5.1f, 0.04f).At(0, 2.6f, 0).Painted(kBlue) +
                       Box({0.06f, 0.14f, 5.1f}).At(-1.38f, 2.66f, 0).Painted(kAmber);
    const Shape bench =
        (Box({0.5f, 0.07f, 3}).At(0.4f, 0.5f, 0) + Box({0.06f, 0.3f, 3}).At(0.66f, 0.85f, 0)).Painted(0xd98a3d) +
        Block({0.4f, 0.48f, 0.08f}).Repeated(2, {0, 0, 2.4f}).At(0.4f, 0, -1.2f).Painted(kNavy);
    // The picture is 0.13 deep and its frame 0.1, so it stands 0.015 proud on both sides and can
    // be seen from either.
    const Shape poster = Box({1.3f, 2, 0.1f}).At(0.1f, 1.3f, -2.2f).Painted(kNavy) +
                         Box({1.1f, 1.8f, 0.13f}).At(0.1f, 1.3f, -2.2f).Graded(0xff7a8a, 0xffe159).Glowing(0.8f) +
                         Sphere(0.3f, 8).Scaled({1, 1, 0.3f}).At(0.1f, 1.6f, -2.2f).Painted(0xffffff).Glowing();
    const Shape lamp = Box({0.2f, 0.05f, 3.6f}).At(0, 2.57f, 0).Painted(0xfff6d0).Glowing();
    return posts.Painted(kNavy) + roof + bench + poster + lamp;
}

Shape Planter() {
    return Block({1, 0.5f, 1.6f}, 0.06f).Painted(0xc9704a) + Sphere(0.5f, 6)
                                                                 .Roughened(0.06f)
                                                                 .Flat()
                                                                 .Graded(0x2f8a44, 0x7fd05a)
                                                                 .Repeated(2, {0, 0, 0.7f})
                                                                 .At(0, 0.75f, -0.35f);
}

Shape SignPost() {
    return Cylinder(0.06f, 2.7f, 6).Painted(kNavy) + Box({0.5f, 0.7f, 0.14f}, 0.03f).At(0, 1.6f, 0).Painted(0xf8f6ef);
}

Model Platform() {
    const Vec3 shelterAt{4.4f, kPlatformHeight, -3.6f};
    const Shape bin =
        Cylinder(0.28f, 0.85f, 8).Painted(0x3dba6e) + Cylinder(0.31f, 0.08f, 8).At(0, 0.85f, 0).Painted(kNavy);
    const Shape furniture =
        Planter().At(4.8f, 0, -9) + Planter().At(4.8f, 0, 9.2f) + bin.At(4.9f, 0, -7) + SignPost().At(1.7f, 0, -8);
    const Shape glass = Panel({4.4f, 2}).Turned(0, -90).At(0.8f, 1.35f, 0) + Panel({1.4f, 2}).At(0.1f, 1.35f, 2.2f);
    // The entries share one part name and differ in material: the glass needs one that honours its
    // alpha of 0.4. The shadow lies 0.01 above the paving, as at the same height the two would
    // flicker.
    return Model()
        .Add("Platform", Paving() + Shelter().At(shelterAt) + furniture.At(0, kPlatformHeight, 0))
        .Add("Platform", ShadowPatch(1).Scaled({1.8f, 1, 3.4f}).At(shelterAt).At(-0.3f, 0.01f, 0), "Shadow")
        .Add("Platform", glass.At(shelterAt).Painted(Rgb(0xbfe6ff).WithAlpha(0.4f)), "Stops/Glass");
}

/// The lines lie just outside the room that the bus must fit in, save the one along the kerb. They are white, so that
/// the one by the kerb stands out from the platform's amber edge, and wide enough to read under a wheel from the chase
/// camera.
Shape BayLines(Vec2 size) {
    constexpr float kLine = 0.36f;
    const Shape side = Ground({kLine, size.y + 2 * kLine});
    const Shape ends = Ground({size.x, kLine}).Repeated(2, {0, 0, size.y + kLine}).At(0, 0, -(size.y + kLine) / 2);
    const Shape chevron = Polygon({{0, 0, 0.7f}, {0.9f, 0, -0.1f}, {0.9f, 0, -0.7f}, {0, 0, 0.1f}}).Mirrored();
    return (side.At(-(size.x + kLine) / 2, 0, 0) + side.At((size.x - kLine) / 2, 0, 0) + ends).Painted(0xffffff) +
           chevron.Repeated(3, {0, 0, 1.5f}).At(0, 0, 2).Painted(0xffffff);
}

/// Green light that fades upwards, standing on a closed outline of x and z.
Shape Curtain(const Outline& outline, float height, float opacity) {
    Line foot, top;
    for (const Vec2& point : outline) {
        foot.emplace_back(point.x, 0, point.y);
        top.emplace_back(point.x, height, point.y);
    }
    // The alpha falls from `opacity` at the foot to 0 at the top. It is worked out from the
    // curtain's own height, so a curtain must be moved only afterwards: were the beam raised by 8
    // first, its foot would already be faded and its top would get a negative alpha.
    return Skin({foot, top}).Edited([=](Vertex& vertex) {
        vertex.color = Rgb(kGreen).WithAlpha(opacity * (1 - vertex.position.y / height));
    });
}

/// About the middle of the bay.
Model Bay(Vec2 size) {
    const Vec2 half = size / 2.0f;
    const Shape fence =
        Curtain({{-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}}, 1.5f, 0.5f);
    const Shape beam = Curtain(Circle(0.55f, 6), 34, 0.45f).At(half.x + 1.7f, 8, 0);
    // A long bus hides its bay from the chase camera, but not the tops of these.
    const Shape corners = Curtain(Circle(0.16f, 4), 7.5f, 1).At(half.x, 0, half.y).Mirrored();
    // The green ground lies lowest and the white markings 0.025 above it, so that they don't
    // flicker. The words end at z = -0.1 and the first chevron starts at 1.3, so these two can
    // share a height.
    return Model()
        .Add("Paint", Ground(size).Painted(0x2fae5a).Glowing(0.5f).At(0, 0.025f, 0), "Marking")
        .Add("Paint", BayLines(size).Glowing().At(0, 0.05f, 0), "Marking")
        .Add("Paint", Panel({2.7f, 5}).Turned(0, 180).Turned(90, 0).At(0, 0.05f, -2.6f), "Stops/Words")
        .Add("Glow", fence + corners + beam, "Stops/Glow");
}

}  // namespace

void AddStopJobs(Bakery& bakery) {
    AddModel(bakery, "Stops/Platform", "models/stops", Platform);
    for (const BaySize& bay : kBays) {
        // The job keeps a reference to the entry of kBays, not to a loop copy, which is why the
        // table must have static lifetime.
        AddModel(bakery, std::string("Stops/") + bay.name, "models/stops", [&bay] { return Bay(bay.size); });
    }
}

}  // namespace bake
