/*
 * Draws the selected object's fields, components, operations and the row for adding components.
 * Values are read while drawing, but edits and button presses are queued with Later, so nothing is
 * changed under the loops that list it. The closures carry their own handles and copies of the
 * input, because selection and text boxes may differ by the time OnFrame runs them. Errors from
 * reading appear in the field's row, and errors from a queued change appear in the status line.
 */
#include "devtools/inspector/Authoring.h"
#include "devtools/inspector/Inspector.h"
#include "platform/reflect/Json.h"
#include "platform/reflect/Text.h"

// The panel of the selected object.
namespace nextstop {
namespace {

constexpr size_t kMostSuggestions = 8;

/// Shows the control that suits a value's kind, and gives the new value when the author has changed it.
std::optional<Value> EditDirectly(Gui& gui, const Shape& shape, const Value& value) {
    if (shape.kind == Shape::Kind::Flag) {
        bool flag = value.AsFlag();
        if (gui.Toggle("##flag", flag)) return flag;
    } else if (shape.kind == Shape::Kind::Enum) {
        // A value that is not text is shown in its JSON form, so a number 7 reads "7"; a pick
        // always gives back a name.
        std::string name = value.IsText() ? value.AsText() : ToJson(value);
        if (gui.Choice(shape.enumerators, name)) return name;
    } else {
        // A lone number is edited as a list of one: 0.5 becomes {0.5}, and the first element is
        // unwrapped again on return.
        auto numbers = FromValue<std::vector<float>>(value.IsList() ? value : Value::List(1, value));
        if (gui.Numbers(numbers)) return value.IsList() ? ToValue(numbers) : Value(numbers[0]);
    }
    return std::nullopt;
}

// Keep this in step with EditDirectly, whose last branch reads whatever is neither flag nor
// enumeration as floats. Other kinds are edited as text.
bool HasOwnControl(Shape::Kind kind) {
    using enum Shape::Kind;
    return kind == Flag || kind == Enum || kind == Real || kind == Vector || kind == Color;
}

}  // namespace

void Inspector::ShowSelection(Gui& gui) {
    // Queued actions capture this copy, so they act on the object that was on show when the button
    // was pressed, even if the selection has moved on.
    const Ref<Object> shown = selected;
    gui.Scope(shown->Id(), [&] {
        gui.Label(fmt::format("{}  (id {})", shown->Path(), shown->Id()));
        for (const FieldInfo& field : shown->Type().fields) {
            if (shown->transform().HasRect() || !Object::IsRectField(field.name)) ShowField(gui, *shown, field);
        }
        if (gui.Button("Add child")) {
            Later([this, shown] { selected = Object::Create("Object", &*shown); });
        }
        gui.SameLine();
        if (gui.Button("Delete")) Later([shown] { Destroy(shown); });
        for (const Ref<Component>& component : shown->GetAll<Component>()) {
            gui.Scope(component->Id(), [&] { ShowComponent(gui, *component); });
        }
        ShowAdding(gui);
    });
}

void Inspector::ShowComponent(Gui& gui, Component& component) {
    // The closures below outlive this call, so they hold a Ref and not the plain reference.
    const Ref<Component> handle = component;
    gui.Section(component.Type().name, [&] {
        if (gui.Button("Reset##settings")) Later([handle] { Authoring::ResetComponent(*handle); });
        gui.SameLine();
        if (gui.Button("Remove##component")) Later([handle] { Destroy(handle); });
        gui.SameLine();
        gui.Label(fmt::format("id {}", component.Id()));
        const auto showFields = [&](bool stored) {
            for (const FieldInfo& field : component.Type().fields) {
                if (field.stored == stored) ShowField(gui, component, field);
            }
        };
        showFields(true);
        // Folded by default, since reading state may make what it reports on.
        gui.Scope(0, [&] { gui.Branch("State", false, false, [&] { showFields(false); }); });
        ShowOperations(gui, component);
    });
}

void Inspector::ShowField(Gui& gui, Entity& entity, const FieldInfo& field) {
    const Ref<Entity> handle = entity;
    gui.Row(field.name, field.set != nullptr, [&] {
        try {
            if (HasOwnControl(field.shape->kind)) {
                if (const auto edited = EditDirectly(gui, *field.shape, GetField(entity, field.name))) {
                    // The closure keeps a reference to the field's description, which must
                    // therefore outlive the queue; the value itself is copied.
                    Later([handle, &field, value = *edited] { SetField(*handle, field.name, value); });
                }
            } else if (std::string text = Authoring::FieldText(entity, field); gui.Entry(text)) {
                Later([handle, &field, text] { Authoring::SetFieldText(*handle, field, text); });
            }
        } catch (const std::exception& error) {
            // A value worked out from a reference that is not set yet.
            gui.Label(error.what());
        }
    });
}

void Inspector::ShowOperations(Gui& gui, Component& component) {
    const std::vector<MethodInfo>& methods = component.Type().methods;
    // One text box serves every method that takes parameters, and it keeps its text when another
    // object is selected.
    if (std::ranges::any_of(methods, [](const MethodInfo& method) { return !method.parameters.empty(); })) {
        gui.Row("arguments", true, [&] { gui.TextField("##arguments", arguments_); });
    }
    for (const MethodInfo& method : methods) {
        // Only the method that a lookup by name and parameter count leads back to gets a button,
        // since the call goes by name and arguments.
        if (component.Type().FindMethod(method.name, method.parameters.size()) != &method) continue;
        std::vector<std::string> kinds;
        for (const Shape* parameter : method.parameters) kinds.push_back(EnumName(parameter->kind));
        const std::string label =
            kinds.empty() ? method.name : fmt::format("{}({})", method.name, fmt::join(kinds, ", "));
        if (!gui.Button(label)) continue;
        // The arguments are copied at the click. A method without parameters gets an empty text,
        // so leftovers in the box do not reach it.
        Later([this, handle = Ref(&component), name = method.name, arguments = kinds.empty() ? "" : arguments_] {
            const Value result = Authoring::Call(*handle, name, arguments);
            status_ = name + (result.IsNull() ? " done" : " gave " + ToJson(result));
        });
    }
}

void Inspector::ShowAdding(Gui& gui) {
    gui.Row("Add component", true, [&] { gui.TextField("##type", typeFilter_); });
    if (typeFilter_.empty()) return;
    size_t suggested = 0;
    for (const auto& [name, type] : State<TypeRegistry>().All()) {
        // The count comes last in the chain, so only creatable types that match the filter raise
        // it: the eighth match still gets a button, the ninth does not.
        if (!type->create || !Contains(ToLower(name), ToLower(typeFilter_)) || ++suggested > kMostSuggestions) continue;
        if (!gui.Button("Add " + name)) continue;
        Later([this, target = selected, added = type->name] {
            // Cleared before adding, so the suggestions close even if adding throws.
            typeFilter_.clear();
            Authoring::AddComponent(*target, added);
        });
    }
}

}  // namespace nextstop
