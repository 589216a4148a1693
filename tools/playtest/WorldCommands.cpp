/*
 * Adds the commands that step time, load scenes, and inspect or change what is in the world. A
 * handler gets the driver and the arguments and answers with a Value, which is empty when there is
 * nothing to tell. Most handlers that work on one entity find it through Driver::Target.
 * AddWorldCommands registers each name with its least and greatest number of arguments, and the
 * handlers index their arguments without checking the count themselves.
 */
#include "core/time/TimeManager.h"
#include "platform/app/Clock.h"
#include "platform/scene/Find.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Notifications.h"
#include "platform/scene/Scenes.h"
#include "playtest/Commands.h"

namespace nextstop::playtest {
namespace {

constexpr size_t kAny = 32;

/// A reference is a target, or "template:Path".
class TargetResolver : public Resolver {
public:
    // Serves the references inside the values that Set and Call pass on; the entity they act on
    // goes straight to Driver::Target.
    Entity* Locate(const Value& reference) const override {
        constexpr std::string_view kTemplate = "template:";
        if (reference.IsText() && reference.AsText().starts_with(kTemplate)) {
            return &GetTemplate(reference.AsText().substr(kTemplate.size()));
        }
        return &Driver::Target(reference);
    }
};

Value Step(Driver& driver, Arguments arguments) {
    if (arguments[0].AsNumber() < 0) arguments[0].Reject("a time that is not negative");
    driver.Step(arguments[0].AsNumber());
    return {};
}

/// Unlike a change through the loading scene, a plain load keeps the time scale: a stopped clock is said.
Value Load(Driver&, Arguments arguments) {
    Scenes::LoadNow(arguments[0].AsText());
    // The scale asked for: freeze requests of the scene just left are dropped in the next frame.
    const TimeManager* time = TimeManager::UnSafeInstance();
    // The field is read by its name as text, so renaming it in TimeManager breaks this line
    // without a compile error. Without a TimeManager the clock's own scale decides. A scale above
    // zero gives an empty answer.
    if ((time ? GetField(*time, "preTimeScale").AsNumber() : Clock::Scale()) > 0) return {};
    return Value::Table{{"timeScale", 0}};
}

Value Types(Driver&, Arguments) {
    Value::Table types;
    for (const auto& [name, type] : State<TypeRegistry>().All()) {
        Value::List fields, methods;
        for (const FieldInfo& field : type->fields) fields.emplace_back(field.name);
        for (const MethodInfo& method : type->methods) {
            // Overloads share a name, which is listed once.
            if (std::ranges::count(methods, Value(method.name)) == 0) methods.emplace_back(method.name);
        }
        types.emplace_back(name, Value::Table{{"fields", fields}, {"methods", methods}});
    }
    return types;
}

Value FindIds(Driver&, Arguments arguments) {
    const TypeInfo& type = State<TypeRegistry>().Get(arguments[0].AsText());
    Value::List ids;
    for (const Ref<Component>& component : FindAll<Component>()) {
        // IsA also accepts components of types derived from the one asked for.
        if (component->Type().IsA(type.name)) ids.emplace_back(component->Id());
    }
    return ids;
}

Value Get(Driver&, Arguments arguments) {
    return GetField(Driver::Target(arguments[0]), arguments[1].AsText());
}

Value Set(Driver&, Arguments arguments) {
    SetField(Driver::Target(arguments[0]), arguments[1].AsText(), arguments[2], TargetResolver());
    return {};
}

Value Call(Driver&, Arguments arguments) {
    // The first two arguments are the target and the method's name; the rest go to the method.
    // With just those two, the span is empty and the method is called without arguments.
    return CallMethod(Driver::Target(arguments[0]), arguments[1].AsText(), arguments.subspan(2), TargetResolver());
}

Value ObjectOf(Driver&, Arguments arguments) {
    const Object& object = *FromValue<Ref<Object>>(&Driver::Target(arguments[0]));
    return Value::Table{{"name", object.name},
                        {"active", object.IsActive()},
                        {"position", ToValue(object.transform().Position())},
                        {"angles", ToValue(object.transform().Angles())},
                        {"id", object.Id()},
                        {"path", object.Path()}};
}

Value Named(Driver&, Arguments arguments) {
    return FindObject(arguments[0].AsText());
}

Value Spawn(Driver&, Arguments arguments) {
    return Instantiate(arguments[0].AsText()).Id();
}

Value Add(Driver&, Arguments arguments) {
    const TypeInfo& type = State<TypeRegistry>().Get(arguments[0].AsText());
    // The new object is named after the type. The id returned is the component's, whereas Spawn
    // returns that of what it instantiated.
    return Object::Create(type.name).Add(type).Id();
}

Value Post(Driver&, Arguments arguments) {
    Notifications::Post(nullptr, arguments[0].AsText());
    return {};
}

Value TakeLog(Driver& driver, Arguments) {
    // Indexed by the numeric value of the level, so the order must follow the enum's, and a level
    // added there needs an entry here.
    constexpr const char* kLevels[] = {"info", "warning", "error"};
    Value::List lines;
    for (const auto& [level, text] : driver.TakeLog())
        lines.push_back(Value::List{kLevels[static_cast<int>(level)], text});
    return lines;
}

}  // namespace

void AddWorldCommands(Commands& commands) {
    commands["step"] = {1, 1, Step};
    commands["scene"] = {0, 0, [](Driver&, Arguments) { return Scenes::ActiveName(); }};
    commands["scenes"] = {0, 0, [](Driver&, Arguments) { return ToValue(Scenes::Names()); }, false};
    commands["load"] = {1, 1, Load};
    commands["types"] = {0, 0, Types, false};
    commands["find"] = {1, 1, FindIds};
    commands["get"] = {2, 2, Get};
    commands["set"] = {3, 3, Set};
    // Target and method are required, which leaves room for up to 30 arguments to the method, 32
    // less 2.
    commands["call"] = {2, kAny, Call};
    commands["object"] = {1, 1, ObjectOf};
    commands["named"] = {1, 1, Named};
    commands["spawn"] = {1, 1, Spawn};
    commands["add"] = {1, 1, Add};
    commands["post"] = {1, 1, Post};
    commands["log"] = {0, 0, TakeLog, false};
    commands["quitting"] = {0, 0, [](Driver&, Arguments) { return Application::Current().IsQuitting(); }};
}

}  // namespace nextstop::playtest
