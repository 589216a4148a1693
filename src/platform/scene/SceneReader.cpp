/*
 * Builds the object tree of a template or a scene from its parsed document. Build makes or copies
 * an object, and Apply sets its own fields, then goes through its children, overrides and
 * components, calling Build and itself again for what lies below. Component fields are only queued
 * on the way and read once the tree stands, through a resolver that looks from the component's
 * object. A Reader serves one document, since its root and queue are not reset.
 */
#include "platform/scene/SceneReader.h"

#include "platform/scene/Instantiate.h"
#include "platform/scene/PathResolver.h"
#include "platform/scene/World.h"

namespace nextstop {
namespace {

/// Reads in two passes, so that a field can refer to anything in the file: first all objects and components, then
/// the components' fields.
class Reader {
public:
    Object& Read(const Value& node, const std::string& name, const std::string& source) {
        try {
            ReadingAt(source, [&] {
                Build(node, nullptr, name);
                for (const Pending& pending : pending_) ReadFields(*pending.component, *pending.fields);
            });
        } catch (...) {
            // The root is still null if making it failed, for instance because its nested template
            // is missing.
            if (root_) DestroyNow(*root_);
            throw;
        }
        return *root_;
    }

private:
    struct Pending {
        Component* component;
        // Points into the document, which must therefore stay alive and unchanged until the second
        // pass is over.
        const Value* fields;
    };

    void Build(const Value& node, Object* parent, const std::string& defaultName) {
        const Value* nested = node.Find("template");
        Object& object =
            nested ? CopyDormant(GetTemplate(nested->AsText()), parent) : State<World>().NewObject(defaultName, parent);
        if (!parent) {
            // Set before Apply, so that a failure further down finds the tree to destroy. The
            // default name replaces the one a nested template brought, and a "name" key can still
            // replace it in turn.
            root_ = &object;
            object.name = defaultName;
        }
        Apply(node, object, true);
    }

    void Apply(const Value& node, Object& object, bool isNew) {
        const TypeInfo& objectType = object.Type();
        // Goes by the description's fields rather than the file's keys, so that they are applied
        // in the described order, anchor before size for instance, however the file lists them.
        for (const FieldInfo& field : objectType.fields) {
            const Value* value = node.Find(field.name);
            if (value) ReadingAt(object.name, [&] { SetField(object, field.name, *value); });
        }
        ReadingAt(object.name, [&] {
            for (const auto& [key, value] : node.AsTable()) {
                if (key == "children") {
                    for (const Value& child : value.AsList()) Build(child, &object, "Object");
                } else if (key.starts_with('/')) {
                    // "/Panel/Close" loses its first slash and leads to the descendant
                    // "Panel/Close", where only the keys given are changed.
                    Object* inner = object.Child(key.substr(1));
                    if (!inner) throw DataError(fmt::format("there is no \"{}\" to override", key));
                    // With isNew false, a "template" key in an override is not passed over but
                    // taken as a component's type name.
                    Apply(value, *inner, false);
                } else if (!objectType.FindField(key) && !(isNew && key == "template")) {
                    ApplyComponent(key, value, object);
                }
            }
        });
    }

    /// Adds the component, or changes the one that a nested template brought; null takes that one away.
    void ApplyComponent(std::string_view key, const Value& fields, Object& object) {
        const auto [typeName, label] = SplitLabel(key);
        const TypeInfo& type = State<TypeRegistry>().Get(typeName);
        const auto existing = std::ranges::find_if(object.Components(), [&, label = label](Component* each) {
            // The type must be the very same, not a derived one, and the label must match:
            // "AudioSource#horn" does not change a plain "AudioSource".
            return &each->Type() == &type && each->instanceLabel == label;
        });
        Component* component = existing == object.Components().end() ? nullptr : *existing;
        if (fields.IsNull()) {
            if (!component) throw DataError(fmt::format("there is no {} to take away", key));
            // Fields queued for it earlier have to go, or the second pass would write to a
            // destroyed component.
            std::erase_if(pending_, [&](const Pending& pending) { return pending.component == component; });
            DestroyNow(*component);
            return;
        }
        if (!component) {
            component = &object.Add(type);
            component->instanceLabel = label;
        }
        // A component may be queued more than once; the entries are read in order, so a later
        // value for the same field wins.
        pending_.push_back({component, &fields});
    }

    static void ReadFields(Component& component, const Value& fields) {
        const TypeInfo& type = component.Type();
        const PathResolver resolver(component.object());
        ReadingAt(component.object().Path() + ": " + type.name, [&] {
            for (const auto& [name, value] : fields.AsTable()) {
                if (!type.Field(name).stored) throw DataError(name + " is run-time state, not a setting");
                SetField(component, name, value, resolver);
            }
        });
    }

    Object* root_ = nullptr;
    std::vector<Pending> pending_;
};

}  // namespace

Object& ReadTemplate(const Value& document, const std::string& name, const std::string& source) {
    return Reader().Read(document, name, source);
}

Object& ReadScene(const Value& document, const std::string& source) {
    // The scene's list becomes the children of a holder object named "objects", so that one Reader
    // can serve both scenes and templates.
    Value holder;
    ReadingAt(source, [&] {
        if (document.AsTable().size() != 1) document.Reject("{\"objects\": [...]} and nothing else");
        holder.Set("children", document["objects"]);
    });
    return Reader().Read(holder, "objects", source);
}

}  // namespace nextstop
