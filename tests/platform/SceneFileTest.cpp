/*
 * Tests how objects are built from JSON, templates and other objects, and how their transforms are
 * worked out. Spawn turns a JSON text into a tree, and the probes in it show by their numbers,
 * references and notes where each name led. The last test needs no scene and checks the
 * conversions between angles and rotations.
 */
#include "platform/Probe.h"
#include "platform/scene/Instantiate.h"

namespace nextstop {
namespace {

using SceneFile = ProbeTest;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << ToJson(ToValue(actual));
}

TEST_F(SceneFile, NestedTemplatesTakeOverridesAndKeepTheirOwnReferences) {
    // A key such as "/Inner" overrides a child that came from the template, and "Probe#extra"
    // names a second Probe. References that go against the usual direction are used on purpose:
    // B's inner probe points back to B, and B's extra probe points into A.
    Object& root = Spawn(R"({"children": [
        {"template": "Test/Pair", "name": "A"},
        {"template": "Test/Pair", "name": "B", "Probe": {"number": 7}, "Probe#extra": {"other": "A/Inner"},
         "/Inner": {"name": "Renamed", "Probe": {"other": "B:Probe#extra"}}}]})");
    Probe& b = root.Child("B")->Require<Probe>();
    EXPECT_EQ(b.number, 7);
    EXPECT_EQ(b.other->number, 2);
    // The chain runs from B to its own inner probe, on to B's extra probe, and from there to the
    // inner object of A.
    EXPECT_EQ(b.other->other->other->object().Path(), "Object/A/Inner");
    // Drops the notes made during creation, so that the poke alone is left to compare.
    Notes();
    // The template's own link from onPoke still reaches the inner object, although that object has
    // been renamed.
    b.onPoke.Raise();
    EXPECT_EQ(Notes(), "Renamed poked");
}

TEST_F(SceneFile, ACopyLeadsInnerReferencesToTwinsAndLeavesStateBehind) {
    Object& original = Instantiate("Test/Pair");
    Probe& outside = Spawn(R"({"Probe": {}})").Require<Probe>();
    original.Require<Probe>().counter = 5;
    // This reference leads out of the copied tree, so the copy must share its target, while the
    // reference to the inner object must lead to the copy's own.
    original.Require<Probe>().other->other = outside;

    Object& copy = Instantiate(original, {10, 0, 0}, FromEuler({0, 90, 0}));
    const Probe& twin = copy.Require<Probe>();
    EXPECT_EQ(twin.counter, 0);
    EXPECT_EQ(twin.other->object().Parent(), &copy);
    EXPECT_EQ(twin.other->other, &outside);
    // The inner object lies 2 along the copy's forward axis. A yaw of 90 turns forward to the
    // right, so it stands at 10 + 2 = 12 on x.
    ExpectNear(twin.other->transform().Position(), {12, 0, 0});
}

TEST_F(SceneFile, FaultsNameTheirPlaceAndLeaveNothingBehind) {
    // Each case pairs faulty data with a part of the message it must give. In the last one, column
    // 19 is the closing brace that stands where the list should have ended.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": [{"name": "B", "Nope": {}}]})", "test: Object: B: there is no component type \"Nope\""},
        {R"({"Probe": {"nope": 1}})", "Object: Probe: Probe has no field \"nope\""},
        {R"({"Probe": {"number": "one"}})", "Probe: number: expected a whole number, found \"one\""},
        {R"({"Probe": {"counter": 1}})", "counter is run-time state"},
        {R"({"Probe": {"other": "Ghost"}})", "other: there is no object named \"Ghost\""},
        {R"({"Probe": {"other": "B"}, "children": [{"name": "B"}]})", "expected an object with a Probe"},
        {R"({"Probe": {"other": "B"}, "children": [{"name": "B"}, {"name": "B"}]})", "equally near"},
        {R"({"Probe": {"onPoke": "Probe.Nope"}})", "Probe has no operation \"Nope\""},
        {R"({"Probe": {"onPoke": {"call": "Probe.Note", "args": [3]}}})", "expected a text, found 3"},
        {R"({"template": "../data/project"})", "there is no template"},
        {R"({"template": "Test/Pair", "/Outer": {}})", "there is no \"/Outer\" to override"},
        {R"({"layer": 32})", "a layer from 0 to 31"},
        {R"({"position": [1, 2})", "line 1, column 19"},
    };
    for (const auto& [json, message] : cases) {
        EXPECT_THAT([&] { Spawn(json); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(message))) << json;
    }
    // A tree that fails halfway is taken down again, so no root object remains from these cases.
    EXPECT_TRUE(RootObjects().empty());
    // Nesting this deep must end in an error and not in an exhausted stack.
    EXPECT_THROW(ParseJson(std::string(100000, '[')), DataError);
}

TEST_F(SceneFile, RectanglesFollowTheirParent) {
    Object& root = Spawn(R"({"size": [200, 100], "children": [
        {"name": "Corner", "anchor": "top-right", "at": [-10, -10], "size": [20, 20]},
        {"name": "Bar", "anchor": "fill-bottom", "size": [0, 30], "margin": [10, 0, 20, 0]}]})");
    Transform& corner = root.Child("Corner")->transform();
    root.transform().SetSize({400, 100});
    // The parent's origin is its centre, so its top right corner moves from (100, 50) to (200,
    // 50), and the offset of -10 on both axes gives (190, 40).
    ExpectNear(corner.Position(), {190, 40, 0});
    // The width is 400 less the margins of 10 and 20. The bar then runs from -190 to 180, which
    // puts its middle at -5.
    EXPECT_EQ(root.Child("Bar")->transform().Size(), Vec2(370, 30));
    ExpectNear(root.Child("Bar")->transform().Position(), {-5, -50, 0});
    corner.SetPosition({0, 0, 0});
    // Setting a position rewrites the offset from the anchor: the centre lies (-200, -50) from the
    // corner (200, 50).
    EXPECT_EQ(corner.AnchoredPosition(), Vec2(-200, -50));
}

TEST(Angles, ReadBackAsTheyWereSet) {
    // At a pitch of 90 or 270, yaw and roll turn about the same axis and cannot be told apart, so
    // those cases have no roll.
    for (const Vec3& angles : {Vec3(0), Vec3(10, 200, 350), Vec3(300, 90, 45), Vec3(90, 30, 0), Vec3(270, 30, 0)}) {
        ExpectNear(ToEuler(FromEuler(angles)), angles);
    }
    ExpectNear(FromEuler({0, 90, 0}) * kForward, kRight);
    ExpectNear(FromEuler({90, 0, 0}) * kForward, -kUp);
    // The direction falls by the square root of 2 over a level distance of the same length, which
    // is a pitch of 45 downwards.
    ExpectNear(ToEuler(LookRotation({1, -std::sqrt(2.0f), 1})), {45, 45, 0});
}

}  // namespace
}  // namespace nextstop
