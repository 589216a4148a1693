/*
 * Checks generated meshes by measurement instead of by eye: signed volume shows whether a solid is
 * closed and faces outward, and projected area shows whether a road faces up. The later tests
 * write a model to disk, load it with the game's own reader and compare names, materials and
 * packed vertex data. The same written bytes, damaged in chosen places, must then be refused.
 * Nothing is shared between tests, since the temporary folder belongs to the fixture.
 */
#include <cstring>
#include <numbers>

#include "bake/mesh/Kit.h"
#include "platform/render/ModelFile.h"
#include "platform/resources/Content.h"
#include "support/GameTest.h"

namespace bake {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// Right only for a closed shape whose faces all look outward.
float Volume(const Shape& shape) {
    // Sums the signed tetrahedra between the origin and the triangles. AreaVector is twice a
    // triangle's area long, hence 6 and not 3, and a face seen from behind counts negative.
    float volume = 0;
    for (const Triangle& t : shape.triangles) volume += glm::dot(t[0].position, AreaVector(t)) / 6;
    return volume;
}

TEST(MeshKit, SolidsAreClosedAndFaceOutward) {
    // The L covers 3 + 1 = 4, so a depth of 2 gives 8. Wrong handling of the clockwise order would
    // make the volume negative.
    const Outline letterL{{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 0}};
    // Round solids use 64 sides, which costs a cylinder about 0.16 percent of its volume and so
    // fits the 1 percent tolerance. Mirrored keeps the original beside its reflection, so two unit
    // boxes give 2.
    const std::tuple<const char*, Shape, float> cases[] = {
        {"box", Box({1, 2, 3}), 6},
        {"bevelled box", Box({2, 2, 2}, 0.1f), 7.885f},
        {"concave extrusion, given clockwise", Extrude(letterL, 2), 8},
        {"cylinder", Cylinder(1, 2, 64), 2 * kPi},
        {"cone", Cone(1, 3, 64), kPi},
        {"sphere", Sphere(1, 64), 4 * kPi / 3},
        {"tube", Tube({{0, 0, 0}, {2, 0, 0}, {5, 0, 0}}, 1, 64), 5 * kPi},
        {"mirrored and turned", Box({1, 1, 1}).At(2, 0, 0).Mirrored().Turned(20, 30, 40), 2},
    };
    for (const auto& [name, shape, volume] : cases) {
        SCOPED_TRACE(name);
        // Away from the origin, a hole shows in the volume.
        EXPECT_NEAR(Volume(shape.At(7, 5, 3)), volume, volume * 0.01f);
        for (const Triangle& t : shape.triangles) {
            // Stored normals must lie on the same side as the winding, or lighting and culling
            // would disagree.
            for (const Vertex& vertex : t) ASSERT_GT(glm::dot(vertex.normal, AreaVector(t)), 0);
        }
    }
}

TEST(MeshKit, ARouteEndsWhereItIsSteeredAndItsRoadFacesUp) {
    // The first straight climbs 4 to z = -30, the bend of radius 30 leads to x = 30, z = 0, and
    // the last straight descends 4 to x = 65.
    const Route route = Route({0, 0, -65}).Straight(35, 4).Bend(90, 30).Straight(35, -4);
    const Station end = route.At(route.Length());
    EXPECT_LT(glm::distance(end.position, Vec3(65, 0, 0)), 1e-3f);
    EXPECT_FLOAT_EQ(end.yaw, 90);
    EXPECT_LT(glm::distance(end.Beside({5, 0}), Vec3(65, 0, -5)), 1e-3f);

    // Area seen from above: slopes count by their footprint and downward faces subtract. The road
    // is 10 wide over 70 of straights and a quarter circle of 15 pi.
    const auto groundCovered = [](const Shape& shape) {
        float area = 0;
        for (const Triangle& t : shape.triangles) area += AreaVector(t).y / 2;
        return area;
    };
    EXPECT_NEAR(groundCovered(route.Sweep({{-5, 0}, {5, 0}})), 10 * (70 + 15 * kPi), 3);
    EXPECT_NEAR(groundCovered(route.Marking(0, 1, 3)), route.Length() / 3, 0.3f);
}

TEST(MeshKit, ShadingDarkensOnlyWhatIsNearSomething) {
    // The block's near face stands at x = 4.1, so with a reach of 1 only the floor's edge at x = 4
    // may darken. The comparison below fails both for a missing shadow and for a stray one.
    const Shape floor = ShadeCorners(Ground({8, 8}, 4), {.reach = 1}, Block({1, 3, 20}).At(4.6f, 0, 0));
    for (const Triangle& triangle : floor.triangles) {
        for (const Vertex& vertex : triangle) EXPECT_EQ(vertex.color.r < 0.95f, vertex.position.x == 4);
    }
}

class ModelFileTest : public testing::Test {
protected:
    std::string Written(const Model& model) {
        const Path file = folder_.Path() / "model.glb";
        model.Write(file);
        return nextstop::ReadFile(file);
    }

private:
    nextstop::playtest::TemporaryFolder folder_;
};

TEST_F(ModelFileTest, TheGameReadsWhatTheKitWrote) {
    Model model;
    model.Add("Sign", Panel({2, 1}).At(3, 0, 0).Painted(0x4080c0).Glowing(), "Zinc").Add("Sign", Box({1, 1, 1}), "Ash");
    model.Add("Sign.far", Box({1, 1, 1}));
    const nextstop::ModelFile file(Written(model));

    const nextstop::Mesh& sign = *file.Find("Sign");
    EXPECT_EQ(sign.far, file.Find("Sign.far"));
    EXPECT_EQ(sign.bounds.max.x, 4);
    ASSERT_EQ(sign.Sections().size(), 2u);
    EXPECT_EQ(sign.Sections()[0].material, "Zinc");

    // Goes through the index list, so corners 0 to 2 are the first triangle of the first section,
    // the Zinc panel.
    const auto corner = [&](int index) { return sign.Vertices()[sign.Indices()[index]]; };
    EXPECT_GT(glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position).z, 0);
    EXPECT_NEAR(corner(0).Normal().z, 1, 0.01f);
    EXPECT_EQ(corner(0).color, nextstop::Rgba8(0x40, 0x80, 0xc0, 255));
    EXPECT_EQ(corner(0).normalAndGlow.w, 255);
    // The panel spans x from 2 to 4 and y from -0.5 to 0.5; u falls from 1 to 0 as x grows, and v
    // is 0 at the top.
    EXPECT_EQ(corner(0).uv, Vec2(4 - corner(0).position.x, 1 - 2 * corner(0).position.y) / 2.0f);
}

TEST_F(ModelFileTest, ADamagedFileIsAnError) {
    const std::string whole = Written(Box({1, 1, 1}));
    // Replacements are as long as what they replace, so the sizes stored in the file still agree.
    // If the text is absent, replace throws instead of testing an undamaged file.
    const auto changed = [&](std::string_view from, std::string_view to) {
        return std::string(whole).replace(whole.find(from), from.size(), to);
    };
    for (const std::string& damaged :
         {std::string("no model"), whole.substr(0, whole.size() - 40), changed("\"count\":24", "\"count\":99"),
          changed("\"count\":24", "\"count\":12"), changed("\"POSITION\":1", "\"POSITION\":9")}) {
        EXPECT_THROW(nextstop::ModelFile{damaged}, nextstop::DataError);
    }
}

}  // namespace
}  // namespace bake
