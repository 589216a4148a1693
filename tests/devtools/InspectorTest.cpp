/*
 * Drives the content editor through taps and typing, and checks the templates and levels it saves.
 * The fixture keeps its edited content in a folder that outlives a restart, so a test can save,
 * start the game again and see what was really written. The last test needs no taps: it sends each
 * template through JSON text and compares a text summary of both trees.
 */
#include "devtools/inspector/Authoring.h"
#include "devtools/inspector/Inspector.h"
#include "platform/Probe.h"
#include "platform/resources/Content.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneReader.h"
#include "platform/scene/SceneWriter.h"

namespace nextstop {
namespace {

class Editor : public GameTest {
protected:
    Editor() {
        // Set before Reopen, so that the game it starts already has the folder to save into.
        options.editedContent = folder.Path() / "content";
        Reopen();
    }
    void Reopen() {
        Restart();
        // Added again after each Restart, before any test loads a template that holds a Probe.
        State<TypeRegistry>().Add<Probe>();
        StepFrames();
    }
    void Tap(const char* control) {
        Do("tap", control);
        StepFrames(3);
    }
    void Enter(const char* row, const char* text) {
        Tap(row);
        Do("type", text);
        StepFrames(2);
        // Return goes down and up with frames between, so the game sees a press and a release as
        // separate events.
        for (const bool down : {true, false}) {
            Do("key", "Return", down);
            StepFrames(2);
        }
    }
};

TEST_F(Editor, ATemplateIsOpenedEditedAndSavedByTapsAndTyping) {
    Enter("Template", "Test/Pair");
    Tap("Open");
    Tap("Probe");
    // The typed text is parsed as JSON, so a bare word is refused with a message in the status,
    // while 7 is taken as a number.
    Enter("number", "seven");
    EXPECT_THAT(Do("get", "Inspector", "status").AsText(), testing::HasSubstr("syntax error"));
    Enter("number", "7");
    Tap("Count");
    EXPECT_EQ(Do("get", "Inspector", "status"), "Count gave 1");
    Tap("Probe");
    // Typed in lower case on purpose: the search must still offer WidgetButton.
    Enter("Add component", "widgetbutton");
    Tap("Add WidgetButton");
    Tap("Save");

    // The restart drops the edited objects, so the values below can come from the saved template
    // alone.
    Reopen();
    Probe& probe = Instantiate("Test/Pair").Require<Probe>();
    EXPECT_EQ(probe.number, 7);
    // The inner object's number was not edited and must come through the save as it was.
    EXPECT_EQ(probe.other->number, 2);
    EXPECT_TRUE(probe.object().Get("WidgetButton"));
    Authoring::ResetComponent(probe);
    EXPECT_TRUE(probe.number == 0 && !probe.other);
}

TEST_F(Editor, ACopyIsSavedAsOverridesOfItsTemplateAndOnlyInsideTheContentFolder) {
    Object& copy = Instantiate("Test/Pair");
    copy.Require<Probe>().other->number = 5;
    // Just the changed value is written, under the path of the child it belongs to; what equals
    // Test/Pair is left to the template.
    EXPECT_EQ(ReadJsonFile(Authoring::SaveTemplate(copy, "Test/Variant")),
              ParseJson(R"({"template": "Test/Pair", "/Inner": {"Probe": {"number": 5}}})"));
    // The name climbs out of the content folder, which must be refused with an exception.
    EXPECT_THROW(Authoring::SaveTemplate(copy, "../../outside"), DataError);
}

TEST_F(Editor, ARoadGeneratedAndSavedLoadsAsALevel) {
    Enter("Template", "Level/Base");
    Tap("Place");
    Tap("RoadMapCreator");
    Do("wheel", -100);
    StepFrames(3);
    Tap("CrearWorld");
    const Value tiles = Do("get", "RoadMapCreator", "mapsName");
    // Without this, two empty lists would compare equal after the reload and prove nothing.
    ASSERT_FALSE(tiles.AsList().empty());
    const std::filesystem::path levels = *options.editedContent / "templates/Level";
    std::filesystem::create_directories(levels);
    // ToJson adds the quotes and escapes that the arguments row needs, since a path may hold
    // backslashes.
    Enter("arguments", ToJson((levels / "Level1.json").string()).c_str());
    Tap("SaveLevel(Text)");

    Restart("ingame");
    Step(0.5);
    EXPECT_EQ(Do("get", "RoadMapCreator", "mapsName"), tiles);
    EXPECT_EQ(Do("find", "Map").AsList().size(), tiles.AsList().size() + 2);
}

/// Every setting of every object and component, with references by their place in the tree.
std::string Summary(const Object& root) {
    std::map<const Entity*, size_t> places;
    std::vector<const Entity*> entities;
    root.Search(Inactive::Include, [&](Object& object) {
        entities.push_back(&object);
        std::vector<Component*> components = object.Components();
        // Sorted by type name so that the order of components does not count; stable, so two of
        // one type keep theirs.
        std::ranges::stable_sort(components, {}, [](Component* each) { return each->Type().name; });
        entities.insert(entities.end(), components.begin(), components.end());
        // False lets the walk go on to the next object.
        return false;
    });
    // The size is read before the insertion, so numbering starts at 0. All entities are numbered
    // before any field is spelled, so a reference to a later object resolves too.
    for (const Entity* entity : entities) places.emplace(entity, places.size());

    // A std::function, because the lambda calls itself for the elements of lists and tables.
    const std::function<std::string(const Value&)> spell = [&](const Value& value) {
        // The same reference in two trees gives the same text, such as @3, though the pointers
        // differ. An entity outside the tree falls through to its JSON.
        if (value.IsEntity() && places.contains(value.AsEntity())) return fmt::format("@{}", places[value.AsEntity()]);
        // Rounding hides small losses from writing decimals: 1 and 1.01 both give 7, while 1.1
        // gives 8. The odd factor keeps halves off the rounding edge, as 0.5 becomes 3.66 and
        // gives 4.
        if (value.IsNumber()) return fmt::format("{}", std::lround(value.AsNumber() * 7.3137));
        std::string text;
        if (value.IsList())
            for (const Value& element : value.AsList()) text += spell(element) + ",";
        // Members are spelled by value, without their keys.
        if (value.IsTable())
            for (const auto& member : value.AsTable()) text += spell(member.second) + ";";
        return text.empty() ? ToJson(value) : text;
    };
    std::string summary;
    for (const Entity* entity : entities) {
        for (const FieldInfo& field : entity->Type().fields) {
            if (field.stored) summary += field.name + "=" + spell(GetField(*entity, field.name)) + "\n";
        }
    }
    return summary;
}

TEST_F(Editor, EveryTemplateReadsBackAsItWasWritten) {
    for (const std::string& path : Content::List("templates", ".json")) {
        const Object& original = GetTemplate(path);
        // Goes through real text and not just the value tree, so that losses in printing and
        // parsing show up as well.
        const Value document = ParseJson(ToJson(WriteTemplate(original, path), JsonLayout::Readable));
        EXPECT_EQ(Summary(ReadTemplate(document, original.name, path)), Summary(original)) << path;
    }
}

}  // namespace
}  // namespace nextstop
