/*
 * Turns a live object tree into a template document by comparing it with a base tree and writing
 * down the differences. WriteTemplate picks the template to nest; Writer::Node then compares
 * against that template, or against a blank object when there is none or it does not fit.
 * AddDifferences walks object and base in step, and goes back to Node for children that the base
 * lacks. References become paths through ReferenceText, which throws when a name on the way is
 * ambiguous.
 */
#include "platform/scene/SceneWriter.h"

#include "platform/scene/Instantiate.h"
#include "platform/scene/World.h"

namespace nextstop {
namespace {

// The label tells two components of one type apart: a Light labelled red gets the key "Light#red",
// one without a label just "Light".
std::string ComponentKey(const Component& component) {
    return component.Type().name + (component.instanceLabel.empty() ? "" : "#" + component.instanceLabel);
}

const Component* FindByKey(const Object& object, const std::string& key) {
    const auto found = std::ranges::find(object.Components(), key, [](Component* each) { return ComponentKey(*each); });
    return found == object.Components().end() ? nullptr : *found;
}

bool IsOnlyOfItsName(const Object& object) {
    return std::ranges::count(object.Parent()->Children(), object.name, &Object::name) == 1;
}

// Steps up are "..", and only steps down need a name that the parent's lookup resolves to this
// very object. From root/a/b to root/c the recursion yields "./c" at root, "../c" at a and
// "../../c" at b. Both objects must share a root, or the climb runs out of parents.
std::string RelativePath(const Object& target, const Object& origin) {
    if (&target == &origin) return ".";
    if (!target.IsUnder(origin)) {
        const std::string rest = RelativePath(target, *origin.Parent());
        return ".." + (rest.starts_with("..") ? "/" + rest : rest.substr(1));
    }
    if (target.Parent()->Child(target.name) != &target) {
        throw DataError(fmt::format("{} is referred to, so it needs a name of its own", target.Path()));
    }
    return RelativePath(*target.Parent(), origin) + "/" + target.name;
}

/// Whether overrides can turn `base` into `object`: they cannot take children away or reorder them.
bool Extends(const Object& object, const Object& base) {
    // Extra children are fine as long as they come after the inherited ones, at every level.
    if (object.Children().size() < base.Children().size()) return false;
    for (size_t i = 0; i < base.Children().size(); ++i) {
        const Object &child = *object.Children()[i], &inherited = *base.Children()[i];
        if (child.name != inherited.name || !Extends(child, inherited)) return false;
    }
    return true;
}

/// A dormant object whose components have their default values.
class Blank {
public:
    Blank() = default;
    // A copy would destroy the same object a second time.
    Blank(const Blank&) = delete;
    ~Blank() { DestroyNow(object); }

    Object& object = State<World>().NewObject("Object", nullptr);
};

class Writer {
public:
    explicit Writer(const Object& root) : root_(root) {}

    /// Nests the template `nested` when the object can be told as overrides of it.
    Value Node(const Object& object, const std::string& nested) {
        Value node = Value::Table();
        const Object* base = nested.empty() ? nullptr : FindTemplate(nested);
        if (base && Extends(object, *base)) {
            node.Set("template", nested);
            if (AddDifferences(node, object, *base)) return node;
        }
        // The failed attempt may have left the template and some overrides in the table, so it
        // starts afresh.
        node = Value::Table();
        // The temporary Blank lives until the call returns. It has no children, so the object's
        // children are all written as added ones and the result cannot be false.
        AddDifferences(node, object, Blank().object);
        return node;
    }

private:
    /// False when a child that differs cannot be addressed.
    bool AddDifferences(Value& node, const Object& object, const Object& base) {
        AddOwnFields(node, object, base);
        for (const Component* component : base.Components()) {
            // Null marks a component that the base has and the object lacks.
            if (!FindByKey(object, ComponentKey(*component))) node.Set(ComponentKey(*component), nullptr);
        }
        for (const Component* component : object.Components()) AddComponent(node, *component, base);

        Value::List added;
        for (size_t i = 0; i < object.Children().size(); ++i) {
            const Object& child = *object.Children()[i];
            // With A and B in the base and A, B and C in the object, only C lands in the list,
            // told as overrides of the template it came from itself.
            if (i >= base.Children().size()) {
                added.push_back(Node(child, child.templatePath));
                continue;
            }
            Value overrides = Value::Table();
            if (!AddDifferences(overrides, child, *base.Children()[i])) return false;
            if (overrides.AsTable().empty()) continue;
            // Overrides are addressed by name, so two base siblings called Wheel are fine only
            // while neither differs. That is why empty overrides are passed over first.
            if (!IsOnlyOfItsName(*base.Children()[i])) return false;
            node.Set("/" + child.name, std::move(overrides));
        }
        if (!added.empty()) node.Set("children", std::move(added));
        return true;
    }

    static void AddOwnFields(Value& node, const Object& object, const Object& base) {
        const bool hasRect = object.transform().HasRect();
        for (const FieldInfo& field : object.Type().fields) {
            // A margin only restates the others, and so does a rectangle's position in the plane.
            const bool flat = hasRect && object.transform().LocalPosition().z == base.transform().LocalPosition().z;
            if (field.name == "margin" ||
                (hasRect ? flat && field.name == "position" : Object::IsRectField(field.name)))
                continue;
            const Value value = GetField(object, field.name);
            // `at` is written even when it equals the base's, if the base has no rectangle to
            // inherit it from, or if Z differs and the position is therefore no longer skipped.
            const bool needed = field.name == "at" && (!base.transform().HasRect() || !flat);
            if (needed || value != GetField(base, field.name)) node.Set(field.name, value);
        }
    }

    void AddComponent(Value& node, const Component& component, const Object& base) {
        const std::string key = ComponentKey(component);
        // The lookup returns the first match, so a later component with the same key is caught
        // here; the two would otherwise share one entry.
        if (FindByKey(component.object(), key) != &component) {
            throw DataError(fmt::format("{} has two of {}; give one a label", component.object().Path(), key));
        }
        Blank blank;
        const Component* inherited = FindByKey(base, key);
        // For a component that is not inherited, a fresh one of its type supplies the defaults.
        // `blank` owns it and must outlive `before`.
        const Component& before = inherited ? *inherited : blank.object.Add(component.Type());

        Value fields = Value::Table();
        for (const FieldInfo& field : component.Type().fields) {
            if (!field.stored) continue;
            const Value value = Spell(GetField(component, field.name), component.object(), root_);
            // Each side is spelled against its own tree. A reference to a sibling reads "../Door"
            // in both, so it counts as unchanged although the two entities are different ones.
            if (value != Spell(GetField(before, field.name), before.object(), before.object().Root())) {
                fields.Set(field.name, value);
            }
        }
        // A component that the base lacks is written even without fields, because its key alone
        // says that it is there.
        if (!inherited || !fields.AsTable().empty()) node.Set(key, std::move(fields));
    }

    /// The value with its entities and resources as texts.
    static Value Spell(const Value& value, const Object& origin, const Object& root) {
        // A resource without a name cannot be told as text and becomes an empty value.
        if (value.IsResource()) return value.AsResource()->name.empty() ? Value() : Value(value.AsResource()->name);
        if (value.IsEntity()) {
            const std::string text = ReferenceText(*value.AsEntity(), origin, root);
            if (text.empty())
                Log::Warning("{} refers to something outside the template; that is not saved", origin.Path());
            return text.empty() ? Value() : Value(text);
        }
        if (value.IsList()) {
            Value::List list;
            for (const Value& element : value.AsList()) list.push_back(Spell(element, origin, root));
            return list;
        }
        if (!value.IsTable()) return value;
        Value::Table table;
        for (const auto& [name, member] : value.AsTable()) table.emplace_back(name, Spell(member, origin, root));
        return table;
    }

    const Object& root_;
};

}  // namespace

std::string ReferenceText(const Entity& target, const Object& origin, const Object& root) {
    const auto* component = dynamic_cast<const Component*>(&target);
    const Object& object = component ? component->object() : static_cast<const Object&>(target);
    // The part after the colon picks a component, as in "../Lamp:Light#red"; without it the text
    // means the object itself.
    const std::string picked = component ? ":" + ComponentKey(*component) : "";
    if (object.IsUnder(root)) return RelativePath(object, origin) + picked;
    const std::string path = TemplatePathOf(object);
    return path.empty() ? "" : "template:" + path + picked;
}

Value WriteTemplate(const Object& root, const std::string& path) {
    // A copy that is saved over its own template nests what that template nests.
    const Object* replaced = root.templatePath == path ? FindTemplate(path) : nullptr;
    // Nesting `path` here would make the document refer to itself. When no template is found under
    // that path, the lookup in Node fails as well and the tree is written out in full.
    return Writer(root).Node(root, replaced ? replaced->templatePath : root.templatePath);
}

}  // namespace nextstop
