/*
 * Carries out an author's edits on live objects: adding and resetting components, converting
 * fields to and from text, calling methods and saving templates. Everything goes through the type
 * descriptions, so only described fields and methods can be reached. Typed text becomes a Value,
 * and AuthorResolver turns the references in it into objects or components, starting from the
 * edited entity.
 */
#include "devtools/inspector/Authoring.h"

#include <fstream>

#include "platform/app/Application.h"
#include "platform/reflect/Json.h"
#include "platform/resources/Content.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/PathResolver.h"
#include "platform/scene/SceneReader.h"
#include "platform/scene/SceneWriter.h"
#include "platform/scene/World.h"

namespace nextstop::Authoring {
namespace {

/// Beyond the paths of scene files, it takes the ids that the inspector shows, which reach anywhere.
class AuthorResolver : public PathResolver {
public:
    explicit AuthorResolver(Entity& entity) : PathResolver(*FromValue<Ref<Object>>(&entity)) {}

    Entity* Locate(const Value& reference) const override {
        // A number is taken as an id and searched for in the whole world; any other reference
        // follows the usual path rules.
        if (!reference.IsNumber()) return PathResolver::Locate(reference);
        if (Entity* entity = State<World>().FindById(FromValue<int>(reference))) return entity;
        reference.Reject("the id of an object or a component");
    }
};

void RunReset(Component& component) {
    // Only a described Reset without parameters is run; a type that lacks one is left alone.
    if (component.Type().FindMethod("Reset", 0)) CallMethod(component, "Reset");
}

bool IsPlainText(const FieldInfo& field) {
    using enum Shape::Kind;
    return field.shape->kind == Text || field.shape->kind == Resource || field.shape->kind == Reference;
}

}  // namespace

Component& AddComponent(Object& object, const std::string& typeName) {
    const TypeInfo& type = State<TypeRegistry>().Get(typeName);
    // The twins are counted before the new component joins them. The first of a type gets no
    // label, the second gets "2" and the third "3".
    const auto twins =
        std::ranges::count_if(object.Components(), [&](Component* each) { return &each->Type() == &type; });
    Component& component = object.Add(type);
    if (twins > 0) component.instanceLabel = std::to_string(twins + 1);
    RunReset(component);
    return component;
}

void ResetComponent(Component& component) {
    Object& blank = State<World>().NewObject("Defaults", nullptr);
    // Marked for destruction at once, so the helper object goes even if a later step throws.
    // Unlike DestroyNow, this leaves it usable for the rest of the call.
    Destroy(blank);
    const Component& defaults = blank.Add(component.Type());
    for (const FieldInfo& field : component.Type().fields) {
        if (field.stored) SetField(component, field.name, GetField(defaults, field.name));
    }
    // Runs after the defaults are copied, since they would otherwise overwrite what Reset sets.
    RunReset(component);
}

std::string FieldText(const Entity& entity, const FieldInfo& field) {
    const Value value = GetField(entity, field.name);
    if (!IsPlainText(field)) return ToJson(value);
    if (value.IsNull()) return "";
    if (value.IsResource()) return value.AsResource()->name;
    if (!value.IsEntity()) return value.AsText();

    Object& origin = *FromValue<Ref<Object>>(&entity);
    try {
        if (std::string path = ReferenceText(*value.AsEntity(), origin, origin.Root()); !path.empty()) return path;
    } catch (const DataError&) {
        // No path names it, but its id does.
    }
    return ToJson(value);
}

void SetFieldText(Entity& entity, const FieldInfo& field, const std::string& text) {
    // Digits alone in a reference field are an id, so "12" is parsed as a number while "Panel/12"
    // stays a path. This reads back the ids that FieldText falls back to.
    const bool isId = field.shape->kind == Shape::Kind::Reference && text.find_first_not_of("0123456789") == text.npos;
    Value value;
    // Empty text is a real value only for a text field; for any other kind it leaves the value
    // null, which clears a reference.
    if (field.shape->kind == Shape::Kind::Text || !text.empty())
        value = IsPlainText(field) && !isId ? Value(text) : ParseJson(text);
    SetField(entity, field.name, value, AuthorResolver(entity));
}

Value Call(Entity& entity, const std::string& method, const std::string& arguments) {
    // The brackets make the arguments one JSON list, so an empty string becomes a call without
    // arguments.
    return CallMethod(entity, method, ParseJson("[" + arguments + "]").AsList(), AuthorResolver(entity));
}

std::filesystem::path SaveTemplate(const Object& root, const std::string& path) {
    const Options& options = Application::Current().GetOptions();
    if (!options.editedContent) throw std::runtime_error("no content folder is being edited: start with --editor");
    if (path.empty() || !Content::StaysInside(path)) throw DataError(fmt::format("\"{}\" is no template path", path));

    // Read back first: a file that would not load must not replace one that does.
    const std::string text = ToJson(WriteTemplate(root, path), JsonLayout::Readable) + "\n";
    DestroyNow(ReadTemplate(ParseJson(text), root.name, path));

    std::filesystem::path file = *options.editedContent / "templates" / (path + ".json");
    const std::filesystem::path draft = file.string() + ".new";
    std::filesystem::create_directories(file.parent_path());
    // The flush forces the write before the stream is tested; otherwise a full disk could show
    // only when the stream closes, unnoticed. The temporary stream is also closed before the
    // rename below.
    if (!(std::ofstream(draft) << text << std::flush)) throw std::runtime_error("cannot write " + draft.string());
    std::filesystem::rename(draft, file);
    if (TemplatePathOf(root) != path) ForgetTemplate(path);
    return file;
}

}  // namespace nextstop::Authoring
