/*
 * Reads, writes and runs the calls that data ties to an event. Read turns each entry into a
 * Binding, checking its member and arguments against the target's type, and CallBindings later
 * runs the bindings in order. A binding without a live target is skipped when calling and when
 * writing.
 */
#include "platform/scene/Event.h"

namespace nextstop {
namespace {

/// "Velloq.Widget.UITween.Show" is the type "Velloq.Widget.UITween" and the member "Show".
std::pair<std::string_view, std::string_view> SplitCall(std::string_view call) {
    // Type names contain dots themselves, so only the last dot separates the member.
    const size_t dot = call.rfind('.');
    if (dot == call.npos) Value(call).Reject("\"Type.Method\"");
    return {call.substr(0, dot), call.substr(dot + 1)};
}

/// What `member` takes when given that many arguments, as an operation or as a field to set.
std::optional<std::vector<const Shape*>> Parameters(const TypeInfo& type, std::string_view member, size_t count) {
    // An operation wins over a field of the same name. A field counts only when it can be set and
    // there is exactly one argument.
    if (const MethodInfo* method = type.FindMethod(member, count)) return method->parameters;
    const FieldInfo* field = type.FindField(member);
    if (field && field->set && count == 1) return std::vector{field->shape};
    return std::nullopt;
}

Entity* FindTarget(const Value* on, std::string_view typeName, const Resolver& resolver) {
    // Leaving out "on" asks for the nearest entity of the type, while an "on" of null means no
    // target.
    if (!on) return resolver.Nearest(typeName);
    Entity* named = on->IsNull() ? nullptr : resolver.Locate(*on);
    if (!named) return nullptr;
    // The entity named may be an object when the call wants one of its components, so its facets
    // are searched for the type.
    Entity* target = named->Facet([&](const Entity& entity) { return entity.Type().IsA(typeName); });
    if (!target) on->Reject(fmt::format("an object with a {}", typeName));
    return target;
}

Binding ReadBinding(const Value& value, const Resolver& resolver, size_t eventArguments) {
    // "Garage.OnPlay" is read as {"call": "Garage.OnPlay"}.
    if (value.IsText()) return ReadBinding(Value::Table{{"call", value}}, resolver, eventArguments);
    for (const auto& [key, member] : value.AsTable()) {
        if (key != "call" && key != "on" && key != "args") Value(key).Reject("\"call\", \"on\" or \"args\"");
    }

    const auto [typeName, member] = SplitCall(value["call"].AsText());
    Binding binding{FindTarget(value.Find("on"), typeName, resolver), std::string(member)};
    // Without a target there is no type to check against, so the member and "args" go unchecked.
    if (!binding.target) return binding;

    const TypeInfo& type = binding.target->Type();
    const Value* given = value.Find("args");
    auto parameters = Parameters(type, member, given ? given->AsList().size() : eventArguments);
    // An event with one argument may call an operation that takes none, but only when "args" is
    // left out. Written arguments must fit by count.
    if (!parameters && !given) parameters = Parameters(type, member, 0);
    if (!parameters) throw DataError(fmt::format("{} has no operation \"{}\" for these arguments", type.name, member));
    if (given) {
        // Made even for an empty list, since "args": [] means a call with no arguments, while an
        // absent list means the event's own.
        binding.arguments.emplace();
        for (size_t i = 0; i < parameters->size(); ++i) {
            binding.arguments->push_back((*parameters)[i]->normalise((*given)[i], resolver));
        }
    }
    return binding;
}

void Call(const Binding& binding, std::span<const Value> arguments) {
    Entity& target = *binding.target;
    if (binding.arguments) {
        arguments = *binding.arguments;
    } else if (!Parameters(target.Type(), binding.member, arguments.size())) {
        // The member does not take the event's arguments, so it is called with none, matching the
        // fallback in ReadBinding.
        arguments = {};
    }
    // One argument with no operation to take it means the member is a field to set.
    if (arguments.size() == 1 && !target.Type().FindMethod(binding.member, 1)) {
        SetField(target, binding.member, arguments[0]);
    } else {
        CallMethod(target, binding.member, arguments);
    }
}

}  // namespace

void EventBindings::Bind(Entity& target, std::string member) {
    const auto isSame = [&](const Binding& binding) { return binding.target == &target && binding.member == member; };
    if (std::ranges::none_of(bindings, isSame)) bindings.push_back({target, std::move(member)});
}

Value EventBindings::Write() const {
    Value::List list;
    for (const Binding& binding : bindings) {
        if (!binding.target) continue;
        Value written;
        written.Set("call", binding.target->Type().name + "." + binding.member);
        written.Set("on", binding.target.Get());
        if (binding.arguments) written.Set("args", *binding.arguments);
        list.push_back(std::move(written));
    }
    return list;
}

void EventBindings::Read(const Value& value, const Resolver& resolver, size_t eventArguments) {
    std::vector<Binding> read;
    for (const Value& each : value.IsList() ? value.AsList() : Value::List(1, value)) {
        read.push_back(ReadBinding(each, resolver, eventArguments));
    }
    // Replaced only after every entry has been read, so an entry that throws leaves the old
    // bindings in place.
    bindings = std::move(read);
}

void EventBindings::CallBindings(std::span<const Value> eventArguments) const {
    // Loops over a copy, since a call may change `bindings`. The target is tested just before its
    // own call because an earlier one may have destroyed it.
    for (const Binding& binding : std::vector(bindings)) {
        if (binding.target) Guarded(binding.target->Type().name, [&] { Call(binding, eventArguments); });
    }
}

}  // namespace nextstop
