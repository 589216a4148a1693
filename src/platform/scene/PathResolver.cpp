/*
 * Finds the object or component that a textual reference means, seen from an origin object. Locate
 * splits the text into a template mark, a path and a component key. The first name of a path is
 * searched for outwards from the origin, and later steps go directly to a child or parent. Nearest
 * uses the same outward search, with a component type as the test.
 */
#include "platform/scene/PathResolver.h"

#include "platform/reflect/Text.h"
#include "platform/scene/Instantiate.h"

namespace nextstop {
namespace {

std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, char mark) {
    const size_t at = text.find(mark);
    // Without the mark, the whole text is the first part and the second is empty. The parts are
    // views, so the text must outlive them.
    return {text.substr(0, at), at == text.npos ? "" : text.substr(at + 1)};
}

Component& PickComponent(const Object& object, std::string_view key) {
    const auto [typeName, label] = SplitLabel(key);
    for (Component* component : object.Components()) {
        // A key without a label takes the first component of the type or of a derived one,
        // whatever its label.
        if (component->Type().IsA(typeName) && (label.empty() || component->instanceLabel == label)) return *component;
    }
    throw DataError(fmt::format("{} has no {}", object.Path(), key));
}

/// The matches that lie the fewest levels under `top`.
std::vector<Object*> Shallowest(Object& top, const std::function<bool(Object&)>& matches) {
    std::vector<Object*> level{&top}, found;
    // The level with the first match is still finished, so that the caller can tell a single match
    // from several equally near ones.
    while (!level.empty() && found.empty()) {
        std::vector<Object*> below;
        for (Object* object : level) {
            if (matches(*object)) found.push_back(object);
            below.insert(below.end(), object->Children().begin(), object->Children().end());
        }
        level = std::move(below);
    }
    return found;
}

}  // namespace

std::pair<std::string_view, std::string_view> SplitLabel(std::string_view key) {
    return SplitAt(key, '#');
}

Entity* PathResolver::Locate(const Value& reference) const {
    if (reference.IsEntity()) return reference.AsEntity();

    constexpr std::string_view kTemplate = "template:";
    const std::string_view text = reference.AsText();
    const bool isTemplate = text.starts_with(kTemplate);
    // The template mark is cut off first, as its colon would otherwise be taken for the one before
    // a component. "Engine:AudioSource#idle" splits into "Engine" and "AudioSource#idle".
    const auto [path, component] = SplitAt(text.substr(isTemplate ? kTemplate.size() : 0), ':');
    Object& object = isTemplate ? GetTemplate(std::string(path)) : FollowPath(path);
    return component.empty() ? static_cast<Entity*>(&object) : &PickComponent(object, component);
}

Entity* PathResolver::Nearest(std::string_view typeName) const {
    if (typeName == origin_.Type().name) return &origin_;
    State<TypeRegistry>().Get(typeName);
    return NearestObject(fmt::format("with a {}", typeName), [&](Object& each) { return each.Get(typeName); })
        .Get(typeName);
}

Object& PathResolver::FollowPath(std::string_view path) const {
    Object* object = nullptr;
    for (const std::string& step : Split(path, '/')) {
        // Only the first step is searched for: in "Panel/Close", Close must be a direct child of
        // the Panel that was found.
        if (!object && step != "." && step != "..") {
            object = &NearestObject(fmt::format("named \"{}\"", step), [&](Object& each) { return each.name == step; });
            continue;
        }
        if (!object) object = &origin_;
        if (step != ".") object = step == ".." ? object->Parent() : object->Child(step);
        // Going above a root with ".." ends here too, as the root's parent is null.
        if (!object) throw DataError(fmt::format("\"{}\" leads nowhere at \"{}\"", path, step));
    }
    return *object;
}

Object& PathResolver::NearestObject(std::string_view what, const std::function<bool(Object&)>& matches) const {
    // Each wider scope includes the one before, which is known to hold no match. Within a scope, a
    // match at a lesser depth wins over deeper ones without an error.
    for (Object* scope = &origin_; scope; scope = scope->Parent()) {
        const std::vector<Object*> found = Shallowest(*scope, matches);
        if (found.size() == 1) return *found[0];
        if (found.size() > 1) {
            throw DataError(
                fmt::format("two objects {} are equally near: {} and {}", what, found[0]->Path(), found[1]->Path()));
        }
    }
    throw DataError(fmt::format("there is no object {}", what));
}

}  // namespace nextstop
