/*
 * Loads templates from JSON once per path, and copies object trees, whether templates or not. A
 * copy is made in two passes, first the objects and components, then the fields, and stays dormant
 * until Instantiate hands it to the World's Awaken.
 */
#include "platform/scene/Instantiate.h"

#include <set>

#include "platform/reflect/Json.h"
#include "platform/resources/Content.h"
#include "platform/scene/SceneReader.h"
#include "platform/scene/World.h"

namespace nextstop {
namespace {

// `loaded` keeps the finished templates by path; `reading` holds the paths being read at this
// moment, to catch a template that contains itself.
struct Templates {
    std::map<std::string, Ref<Object>> loaded;
    std::set<std::string> reading;
};

/// Copies a tree, and leads each reference into it to its twin.
class Copier : public Resolver {
public:
    Object& CopyTree(const Object& original, Object* parent) {
        Object& copy = world_.NewObject(original.name, parent);
        copy.tag = original.tag;
        copy.layer = original.layer;
        copy.templatePath = original.templatePath;
        copy.SetActive(original.IsActiveSelf());
        copy.transform().CopyFrom(original.transform());
        // Objects and components both go into the map, since a field may refer to either.
        twins_[&original] = &copy;
        for (Component* component : original.Components()) {
            Component& twin = copy.Add(component->Type());
            twin.instanceLabel = component->instanceLabel;
            twins_[component] = &twin;
            components_.emplace_back(component, &twin);
        }
        for (const Object* child : original.Children()) CopyTree(*child, &copy);
        return copy;
    }

    // Run only after CopyTree has finished the whole tree: a field may point at an object that
    // comes later in it, whose twin must already exist. The Copier passes itself as the resolver,
    // so references go through Locate.
    void CopyFields() const {
        for (const auto& [original, twin] : components_) {
            for (const FieldInfo& field : original->Type().fields) {
                if (field.stored) field.set(twin, field.get(original), *this);
            }
        }
    }

    Entity* Locate(const Value& reference) const override {
        const auto twin = twins_.find(reference.AsEntity());
        // A reference to something outside the copied tree has no twin and keeps pointing at the
        // original entity.
        return twin == twins_.end() ? reference.AsEntity() : twin->second;
    }

private:
    World& world_ = State<World>();
    std::unordered_map<const Entity*, Entity*> twins_;
    std::vector<std::pair<Entity*, Entity*>> components_;
};

}  // namespace

Object* FindTemplate(const std::string& path) {
    Templates& templates = State<Templates>();
    // An unknown path gets an empty entry here, which reads as null and leads on to the file.
    if (Object* loaded = templates.loaded[path]) return loaded;
    const auto file = Content::Find("templates", path, ".json");
    if (!file) return nullptr;

    // If "a" needs "b" and "b" needs "a", the second request for "a" finds it already in the set
    // and throws instead of recursing without end.
    if (!templates.reading.insert(path).second) throw DataError(fmt::format("the template \"{}\" needs itself", path));
    try {
        const std::string name = std::filesystem::path(path).filename();
        templates.loaded[path] = ReadTemplate(ReadJsonFile(*file), name, "templates/" + path + ".json");
    } catch (...) {
        // Without this, the next try after a failed read would be reported as a template that
        // needs itself.
        templates.reading.erase(path);
        throw;
    }
    templates.reading.erase(path);
    return templates.loaded[path];
}

Object& GetTemplate(const std::string& path) {
    if (Object* found = FindTemplate(path)) return *found;
    throw DataError(fmt::format("there is no template \"{}\"", path));
}

std::string TemplatePathOf(const Object& object) {
    // An object with a parent or an active one is ruled out before the loaded templates are
    // walked.
    if (object.Parent() || object.IsActive()) return "";
    for (const auto& [path, root] : State<Templates>().loaded) {
        if (root == &object) return path;
    }
    return "";
}

void ForgetTemplate(const std::string& path) {
    State<Templates>().loaded.erase(path);
}

Object& CopyDormant(const Object& original, Object* parent) {
    Copier copier;
    Object& copy = copier.CopyTree(original, parent);
    copier.CopyFields();
    // A copy of a template's root records that template's path. Any other copy keeps the path
    // CopyTree took from the original.
    if (std::string path = TemplatePathOf(original); !path.empty()) copy.templatePath = std::move(path);
    return copy;
}

Object& Instantiate(const Object& original, Object* parent) {
    // The copy is made without a parent, and Awaken is given the real one.
    Object& copy = CopyDormant(original, nullptr);
    State<World>().Awaken(copy, parent);
    return copy;
}

Object& Instantiate(const Object& original, Vec3 position, Quat rotation, Object* parent) {
    Object& copy = CopyDormant(original, nullptr);
    // The pose is passed as a step for Awaken to run, because the copy has no parent yet at this
    // point.
    State<World>().Awaken(copy, parent, [&] { copy.transform().SetPose(position, rotation); });
    return copy;
}

}  // namespace nextstop
