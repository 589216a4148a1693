/*
 * Exercises the editing aids for level building. The nested prefab tests turn a tree into a flat
 * list of nodes with depths, build it again, and carry component settings along as triples of
 * name, type and text. The others move anchors, origins and list entries and compare positions
 * before and after. Much is called by name through Do or CallMethod, as tools would, so the
 * described names matter as much as the C++ ones. Expected failures are counted in the log,
 * because one bad entry must not stop the rest.
 */
#include "devtools/aids/Placement.h"
#include "devtools/aids/RectTransformInfoViewer.h"
#include "devtools/nested/NestedPrefabNode.h"
#include "devtools/nested/PaintExData.h"
#include "platform/physics/RigidBody.h"
#include "support/GameTest.h"

namespace nextstop {
namespace {

class Aids : public GameTest {};

/// "Block(Ball)Block"
std::string TreeText(const Object& root) {
    std::string text;
    for (const Object* child : root.Children()) {
        text += child->Children().empty() ? child->name : fmt::format("{}({})", child->name, TreeText(*child));
    }
    return text;
}

TEST_F(Aids, NodesAreRebuiltWithTheirPosesAndSettings) {
    Object& root = Spawn(R"({"NestedPrefabNode": {}, "children": [
      {"name": "Plain"},
      {"template": "Dev/Block", "scale": 2, "children": [
        {"template": "Dev/Ball", "position": [0, 1, 0], "PaintExData": {"paint": "#102030", "gloss": 0.25}}]},
      {"template": "Dev/Ball", "NestedPrefabNode": {"assetName": "Ball", "CreatBySelf": true},
       "children": [{"template": "Dev/Block"}]}]})");
    auto& node = root.Require<NestedPrefabNode>();
    // Records the present children into nodeList; LoadAsset then builds from that list. Loading
    // twice shows that a rebuild replaces the earlier objects and does not add to them.
    node.GetNowData();
    node.LoadAsset();
    node.LoadAsset();
    // Plain comes from no template: it stays in the tree but takes no entry, so nodeList[0] is the
    // Block. The last Ball has a node of its own, so the Block under it is not brought back here.
    ASSERT_EQ(TreeText(root), "PlainBlock(Ball)Ball");
    EXPECT_FALSE(node.nodeList[2].isFirsrOfChild);
    EXPECT_EQ(node.nodeList[1].exData[1].ToString(), "(gloss,System.Single, 0.25)");
    // Local height 1 under a parent of scale 2 gives 2, so the recorded pose is applied inside the
    // scaled parent.
    EXPECT_EQ(root.Child("Block/Ball")->transform().Position(), Vec3(0, 2, 0));
    EXPECT_EQ(root.Child("Block/Ball")->Require<PaintExData>().paint, "#102030");
}

TEST_F(Aids, ABadNodeIsLeftOutWithAllUnderIt) {
    // The list is flat: an entry with depth n goes under the nearest earlier one with depth n - 1.
    // Gone has no template, depth 2 straight after depth 0 skips a level, and -1 is impossible.
    Object& root = Spawn(R"({"NestedPrefabNode": {"AutoCreat": true, "nodeList": [
      {"prefab": "template:Dev/Block"}, {"prefab": "template:Dev/Ball", "depth": 1},
      {"name": "Gone"}, {"prefab": "template:Dev/Ball", "depth": 1},
      {"prefab": "template:Dev/Block"}, {"prefab": "template:Dev/Ball", "depth": 2}, {"prefab": "template:Dev/Ball", "depth": 3},
      {"prefab": "template:Dev/Ball", "depth": -1}, {"prefab": "template:Dev/Ball"}]}})");
    StepFrames();
    EXPECT_EQ(TreeText(root), "Block(Ball)BlockBall");
    // Three messages for five missing entries: the Ball under Gone and the one at depth 3 go with
    // their parents, without a message of their own.
    EXPECT_EQ(CountLogged("left out"), 3);
    ExpectError("no template");
    ExpectError("impossible depth");
}

// Settings are matched to the names given in Describe. sizes starts with a 9 so that being set to
// an empty list can be told from not being set.
struct Knobs : NestedPrefabExData {
    static void Describe(Description<Knobs>& d) {
        d.Base<NestedPrefabExData>()
            .Field("count", &Knobs::count)
            .Field("flags", &Knobs::flags)
            .Field("sizes", &Knobs::sizes);
    }
    int count = 1;
    std::vector<bool> flags;
    std::vector<float> sizes{9};
};

TEST_F(Aids, ABadSettingDoesNotStopTheRest) {
    Knobs& knobs = Object::Create("Desk").Add<Knobs>();
    // Fills dataList[0], which is passed in last below. flags can only end up right if the bad
    // entries before it did not end the loop.
    knobs.RegisterListValue(std::vector{true, false}, "flags");
    knobs.SetExData({{"missing", "System.Int32", "1"},
                     {"count", "System.Int32", "x"},
                     {"count", "System.Single", "2.5"},
                     {"flags", "List.System.String", "a"},
                     {"sizes", "List.System.Single", ""},
                     knobs.dataList[0]});
    EXPECT_EQ(CountLogged("Desk didn't have a field :(missing)"), 1);
    EXPECT_EQ(CountLogged("Set Value Error"), 2);
    ExpectError("Desk -> Field Name count Set Value Error  -> type System.");
    EXPECT_EQ(knobs.count, 1);
    EXPECT_TRUE(knobs.sizes.empty());
    EXPECT_EQ(knobs.flags, (std::vector{true, false}));
}

TEST_F(Aids, SettingsAreRegisteredByNameAsTheTypeTheyHave) {
    Knobs& knobs = Object::Create("Desk").Add<Knobs>();
    const auto call = [&](const char* method, const char* arguments) {
        return CallMethod(knobs, method, ParseJson(arguments).AsList());
    };
    // The type comes from the value, not from a field: Knobs has no speed, and 1.5 is registered
    // as a Single all the same.
    call("RegisterValue", R"([1.5, "speed"])");
    call("RegisterValue", R"([3, "count"])");
    call("RegisterListValue", R"([[true, false], "flags"])");
    std::vector<std::string> texts;
    for (const NestedPrefabsStringData& triple : knobs.dataList) texts.push_back(triple.ToString());
    EXPECT_THAT(texts, testing::ElementsAre("(speed,System.Single, 1.5)", "(count,System.Int32, 3)",
                                            "(flags,List.System.Boolean, True,False)"));
    // An empty list has no element to take a type from, so it is refused, although ListToString
    // can write one.
    EXPECT_THROW(call("RegisterListValue", R"([[], "sizes"])"), DataError);

    EXPECT_EQ(call("ListToString", "[[]]"), Value(""));
    // Spaces after the commas are dropped, for numbers and for text alike.
    EXPECT_EQ(call("StringToList", R"(["1, 2,3", "System.Int32"])"), ParseJson("[1, 2, 3]"));
    EXPECT_EQ(call("StringToList", R"(["a, b", "System.String"])"), ParseJson(R"(["a", "b"])"));
    EXPECT_THROW(call("StringToList", R"(["1", "System.Double"])"), DataError);
}

TEST_F(Aids, AnyDescribedEnumerationIsParsedByName) {
    NestedPrefabExData& settings = Object::Create("Desk").Add<NestedPrefabExData>();
    const struct {
        const char* type;
        const char* text;
        const char* value;
    } cases[] = {
        {"MiniMapPoint.MiniPointType", "Player", "Player"},
        {"UnlockTypeKeys", "Gift", "Gift"},
        {"WidgetName", "ModesSelectPanel", "ModesSelectPanel"},
        {"Ostrana.PromotResourceType", "ShortVideo", "ShortVideo"},
        {"UnlockTypeKeys", "Coins", "None"},
        {"MiniMapPoint.MiniPointType", "other", "Player"},
    };
    for (const auto& [type, text, value] : cases) {
        EXPECT_EQ(CallMethod(settings, "GetEnumValue", std::vector<Value>{type, text}), Value(value)) << type << text;
    }
    EXPECT_EQ(CountLogged("Parse Error:"), 2);
    ExpectError("Parse Error:");
    for (const char* unknown : {"MiniPointType", "NoSuchEnum", ""}) {
        EXPECT_THROW(CallMethod(settings, "GetEnumValue", std::vector<Value>{unknown, "Player"}), DataError);
    }
}

TEST_F(Aids, ATreeIsFlattenedByName) {
    auto& node = Spawn(R"({"NestedPrefabNode": {"nodeList": [{"name": "Kept"}]}})").Require<NestedPrefabNode>();
    // The last argument, 1, is the depth of the top entries; their lists go one deeper each time.
    Do("call", "NestedPrefabNode", "TreeDataToUseData", ParseJson(R"([
        {"name": "A", "list": [{"name": "A1"}, {"name": "A2", "list": [{"name": "A21"}]}]}, {"name": "B"}])"),
       1);
    std::vector<std::string> flat;
    for (const NestedPrefabNodeData& entry : node.nodeList)
        flat.push_back(fmt::format("{}{}{}", entry.name, entry.depth, entry.isFirsrOfChild ? "*" : ""));
    EXPECT_THAT(flat, testing::ElementsAre("Kept0", "A1*", "A12*", "A22", "A213*", "B1"));
}

TEST_F(Aids, ReanchoringLeavesARectangleWhereItIs) {
    Object& parent =
        Spawn(R"({"size": [400, 200], "children": [{"name": "Box", "anchor": [0, 0, 0.5, 1], "pivot": [1, 0.25],
      "at": [100, 10], "size": [-80, -40], "RectTransformInfoViewer": {"targetRect": "."}}]})");
    const Transform& box = parent.Child("Box")->transform();
    const Vec3 position = box.Position();
    Do("call", "RectTransformInfoViewer", "SetHorizontalToParentAnchor");
    // 300 / 400 = 0.75. The vertical anchors stay at 0 and 1 until the next call, which brings
    // them to 60 / 200 = 0.3.
    EXPECT_EQ(box.GetAnchors().min, Vec2(0.75f, 0));
    EXPECT_EQ(box.GetAnchors().max, Vec2(0.75f, 1));
    Do("call", "RectTransformInfoViewer", "SetAllAnchorToParentAnchor");
    EXPECT_FLOAT_EQ(box.GetAnchors().max.y, 0.3f);
    // New anchors alone would move and resize the box, so its offset and size have to be worked
    // out again to match.
    EXPECT_LT(glm::distance(box.Position(), position), 1e-3f);
    EXPECT_EQ(box.Size(), Vec2(120, 160));

    RectTransformInfoViewer::SetToParentAnchorBothAxis(nullptr, 0, 0);
    ExpectError("Null targetRect value");
}

TEST_F(Aids, PlacesAreCopiedAndOriginsMoved) {
    Object& shelf = Spawn(
        R"({"name": "Shelf", "scale": 2, "SceneObjectPrefabList": {"prefabs": ["./B", null, "./A", "./B/A"]}, "children": [
      {"name": "A", "position": [1, 2, 3], "scale": 3},
      {"name": "B", "position": [1, 1, 1], "AnchorLocalPosition": {"anchorValue": [1, 0, 1]}, "children": [{"name": "A"}]}]})");
    auto& list = shelf.Require<SceneObjectPrefabList>();
    // Two entries are named A; the later one, B/A, wins. Sorting puts them side by side at 0 and
    // 1, which is where the conflict is reported.
    EXPECT_EQ(list.GetPrefab("A"), shelf.Child("B/A"));
    list.SortPrefabList();
    ExpectError("ShelfError name Conflict with element index 0 and 1");

    Do("call", "AnchorLocalPosition", "SetToAnchorPositionWithoutChangeChildren");
    // The anchor 1, 0, 1 is local and doubled by the shelf's scale. The child must stay at 2, 2, 2
    // although its parent moved down.
    EXPECT_EQ(shelf.Child("B")->transform().Position(), Vec3(2, 0, 2));
    EXPECT_EQ(shelf.Child("B/A")->transform().Position(), Vec3(2));

    Object& stand = Object::Create("Stand");
    // With these flags the stand takes over name, parent and position, but keeps its own scale of
    // 1 and not A's 3.
    SceneObjectPrefabReplace::CopyTransformInfo(*shelf.Child("A"), stand, false, true);
    EXPECT_EQ(shelf.Child("A"), &stand);
    EXPECT_EQ(stand.transform().Position(), Vec3(2, 4, 6));
    EXPECT_EQ(stand.transform().LocalScale(), Vec3(1));
}

TEST_F(Aids, TheScratchComponentsDoTheirFewLines) {
    Spawn(R"({"name": "Kept", "Dontde": {}, "Ctrl": {}, "RigidBody": {}, "DemoScript1": {"targetTypeName": "Collider"},
      "GetColorData": {"nowColor": [0.5, 0.25, 1, 0]}, "children": [{"name": "Tree", "BoxCollider": {}}, {"name": "Tree"}]})");
    StepFrames();
    Do("load", "Empty");
    StepFrames(2);
    EXPECT_NEAR(The<RigidBody>().velocity.x, 10, 0.1);
    EXPECT_EQ(ToJson(Do("get", "DemoScript1", "list")), ToJson(Do("find", "BoxCollider")));
    Do("call", "GetColorData", "GetColor");
    // Channels are cut off, not rounded: 0.5 * 255 = 127.5 gives 127. Alpha is written as 255
    // although the colour has 0.
    EXPECT_EQ(Do("get", "GetColorData", "colordata"), Value("127,63,255,255"));
    Do("call", "Dontde", "sas");
    EXPECT_EQ(FindObject("Tree"), nullptr);
}

}  // namespace
}  // namespace nextstop
