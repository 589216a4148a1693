/*
 * Checks the selector, which gathers objects below its roots, and the conditions that then cull
 * its results. The tests share one small yard of objects and compare results as a line of names,
 * so order and duplicates count. A search has to run before a condition's rule, because the rule
 * works on the list that the search left. Further tests cover material replacement and the static
 * helpers for scripts.
 */
#include "devtools/inspector/Authoring.h"
#include "devtools/query/LookConditions.h"
#include "support/GameTest.h"

namespace nextstop {
namespace {

using Selector = GameObjectSelector;

// The results list a parent before its children: Yard, Tree01, BigRock, Moss, Car, Sign. Moss is
// inactive and lies one level deeper than the rest. Names, tags, materials and transform values
// here are what the expected results below are worked out from, so a change to one object can
// alter many rows.
constexpr const char* kYard = R"({"name": "Yard", "children": [
  {"name": "Tree01", "tag": "Green", "layer": "Prop", "angles": [0, 0, 90], "BoxCollider": {},
   "MeshRenderer": {"mesh": "Props/town/Oak", "materials": ["Plain", "Unlit"]}},
  {"name": "BigRock", "position": [2, 0, 0], "MeshRenderer": {"mesh": "Props/town/Beech", "materials": ["Plain", "Marking"]},
   "children": [{"name": "Moss", "active": false, "scale": [1, 1, 3], "Text": {"italic": true, "weight": "Regular"}}]},
  {"name": "Car", "MeshRenderer": {"mesh": "Tools/Exhibits#Block", "materials": ["Bus/car1_Body"]}},
  {"name": "Sign", "Image": {"sprite": "UI/Star"}, "Text": {"weight": "Black"}}]})";

class Query : public GameTest {
protected:
    // Runs after the members below are built, so yard and selector already exist.
    Query() { selector.roots = {yard}; }

    std::string Results() const {
        std::string names;
        // An entry may be an object or a component; the conversion leads to the object, whose name
        // is what the tests compare.
        for (Entity* entry : selector.results)
            names.append(names.empty() ? "" : " ").append(FromValue<Ref<Object>>(entry)->name);
        return names;
    }

    Object& yard = Spawn(kYard);
    Selector& selector = Object::Create("Tool").Add<Selector>();
};

TEST_F(Query, EachConditionKeepsWhatItShould) {
    // A row gives the condition, its fields, the names that must remain and, for Transform, the
    // rule to call. Words in names ignore case, as TREE finds Tree01, but tags do not: green does
    // not exclude Green. In Transform, flag 1 keeps greater values, as 90 passes 45, and flag -1
    // keeps smaller ones, so BigRock at exactly 2 drops out. Without a flag the value must be
    // equal. Asking for both single and multiple materials accepts either.
    const struct {
        std::string kind, fields, kept, rule = "CullResult";
    } cases[] = {
        {"Name", R"("selfExpectWords": ["TREE", "rock"])", "Tree01 BigRock"},
        {"Name", R"("parentKeyWords": ["rock"], "selfExceptWords": [""])", "Yard Moss"},
        {"Component", R"("expectComponent": true)", "Tree01"},
        {"Component", R"("targetComponentName": "Renderer")", "Yard Moss Sign"},
        {"TagAndLayer", R"("expectTags": ["ree"])", "Tree01"},
        {"TagAndLayer", R"("exceptTags": ["green"], "expectLayers": ["Prop"])", "Tree01"},
        {"TagAndLayer", R"("exceptLayers": ["Default"])", "Tree01"},
        {"Image", R"("exceptSprites": ["UI/Star"])", ""},
        {"Text", R"("expectFonts": ["Black"])", "Sign"},
        {"Text", R"("expectFontsStyle": ["Italic"])", "Moss"},
        {"Text", R"("exceptFontsStyle": ["Normal", "Bold"])", "Moss"},
        {"Text", R"("expectFontsStyle": ["BoldAndItalic"])", ""},
        {"MeshFilter", R"("exceptMeshs": ["Tools/Exhibits#Block"])", "Tree01 BigRock"},
        {"MeshFilter", R"("selfExpectWords": ["Block", "Oak", "beech"], "requireMultiSubMesh": true)", "Tree01"},
        {"MeshFilter", R"("selfExceptWords": ["town", "Exhibits"])", "Tree01 BigRock Car"},
        {"Renderer", R"("requireSingleMatetrial": true)", "Car"},
        {"Renderer", R"("requireSingleMatetrial": true, "requireMultiMatetrial": true)", "Tree01 BigRock Car"},
        {"Renderer", R"("expectMaterials": ["Plain"], "exceptMaterials": ["Unlit"])", "BigRock"},
        {"Renderer", R"("expectTextures": ["CarTex/car1_Paint1"])", "Car"},
        {"Renderer", R"("exceptShaders": ["Unlit"])", "BigRock Car"},
        {"Transform", R"("targetValue": 45, "flag": 1)", "Tree01", "CullTranformLocalRotationZ"},
        {"Transform", R"("targetValue": 45, "flag": 1)", "", "CullTranformLocalRotationX"},
        {"Transform", R"("targetValue": 3)", "Moss", "CullTranformLocalScaleZ"},
        {"Transform", R"("targetValue": 2, "flag": -1)", "Yard Tree01 Moss Car Sign", "CullTranformLocalPositionX"},
        {"Transform", R"("flag": 2)", "", "CullTranformLocalPositionY"},
    };
    // Each row adds a new condition and calls the rule on that one; those of earlier rows stay on
    // the object without being called.
    for (const auto& each : cases) {
        selector.targetTypeName = "Transform";
        Component& condition = Authoring::AddComponent(selector.object(), "Selector" + each.kind + "Condition");
        const Value fields = ParseJson("{" + each.fields + "}");
        // Fields are set by name, the way stored data would set them, so the misspelt names in the
        // rows must match the declared ones exactly.
        for (const auto& [name, value] : fields.AsTable()) SetField(condition, name, value);
        // Fills the results afresh, so that the cull of one row does not carry over to the next.
        selector.SearchType();
        CallMethod(condition, each.rule);
        EXPECT_EQ(Results(), each.kept) << each.kind << ": " << each.fields;
    }
}

TEST_F(Query, RootsMayBeEmptyOrOverlap) {
    // BigRock is also inside Yard, so it is found twice, once for each root.
    selector.roots = {yard.Child("BigRock"), nullptr, yard};
    // Leaves out Moss, which is inactive.
    selector.includeInactive = false;
    selector.SearchType();
    // The empty root is reported with its index and skipped; the roots after it are still
    // searched.
    ExpectError("Null Root Item Elemnt At Index1");
    EXPECT_EQ(Results(), "BigRock Yard Tree01 BigRock Car Sign");

    // Car is destroyed while the results still refer to it, and the cull must drop that entry.
    DestroyNow(*yard.Child("Car"));
    CallMethod(Authoring::AddComponent(selector.object(), "SelectorEditorFlagCondition"), "CullResult");
    EXPECT_EQ(Results(), "BigRock Yard Tree01 BigRock Sign");
    // Of equal entries the last one stays: the leading BigRock goes and the one after Tree01
    // remains.
    SelectorCondition::CullDuplicateItems(selector.results);
    EXPECT_EQ(Results(), "Yard Tree01 BigRock Sign");
}

TEST_F(Query, MaterialPairsApplyInTurnAndUnevenListsChangeNothing) {
    Authoring::AddComponent(selector.object(), "SelectorRendererCondition");
    Component& tool = Authoring::AddComponent(selector.object(), "MaterialReplace");
    selector.SearchType();
    // Sets both lists, runs the tool and returns the first material of BigRock, which begins as
    // Plain.
    const auto firstAfter = [&](const char* replacements) {
        SetField(tool, "oldMaterials", ParseJson(R"(["Plain", "Unlit"])"));
        SetField(tool, "newMaterials", ParseJson(replacements));
        CallMethod(tool, "Replace");
        return yard.Child("BigRock")->Require<MeshRenderer>().SharedMaterials()[0]->name;
    };
    // Two old materials against one new one: nothing is replaced, not even the first pair, and an
    // error is logged.
    EXPECT_EQ(firstAfter(R"(["Unlit"])"), "Plain");
    ExpectError("cannot be paired");
    // The pairs run one after the other over the same slots: Plain becomes Unlit, and the second
    // pair then turns that Unlit into Marking.
    EXPECT_EQ(firstAfter(R"(["Unlit", "Marking"])"), "Marking");
}

TEST_F(Query, ScriptingHelpers) {
    EXPECT_EQ(Selector::GetFilterStr(Selector::AssetType::All), "t:object");
    EXPECT_EQ(Selector::GetFilterStr<Object>(), "t:Template ");
    // The namespace before the dot is cut off, and a filter for one type ends in a space.
    EXPECT_EQ(Selector::GetFilterStr("Ostrana.PromotBanner"), "t:PromotBanner ");
    EXPECT_TRUE(Selector::IsSubAssetType<Mesh>());
    EXPECT_FALSE(Selector::IsSubAssetType<Object>());
    EXPECT_EQ(Selector::GetFilterStr<TypeInfo>(), "t:Script ");
    // The same question asked through reflection, with the type given by its full name as text.
    EXPECT_EQ(CallMethod(selector, "IsSubAssetTypeOfType", Value::List{Value("nextstop.Sprite")}), Value(true));

    // Yard has four direct children; Moss is not counted. A number after the last colon is
    // replaced, so Road:12 becomes Road:4. Anything else there belongs to the name, so A:x becomes
    // A:x:4.
    for (const auto& [name, renamed] :
         {std::pair{"Road", "Road:4"}, {"Road:12", "Road:4"}, {"A:x", "A:x:4"}, {"A:", "A::4"}}) {
        yard.name = name;
        EXPECT_EQ(Selector::RenameWithChildCount(yard), renamed);
    }
    Object* moss = yard.Child("BigRock/Moss");
    // Car and Moss lie at different depths and meet at Yard.
    EXPECT_EQ(Selector::GetRootParent(yard.Child("Car"), moss), &yard);
    // An empty entry in the list is passed over, and a grandchild counts as contained.
    EXPECT_TRUE(Selector::IsParentContain({nullptr, yard}, moss));
    // A negative direction picks the last child.
    EXPECT_EQ(Selector::FirstOrLastChildren(yard, -1), yard.Child("Sign"));
}

}  // namespace
}  // namespace nextstop
