/*
 * Exposes the widget stack to data, where an operation is called with a list of loosely typed
 * values. Small adapters look at the kind and number of those values, fill in the missing flags
 * and call the matching C++ overload. Describe registers them, one entry for each number of
 * arguments.
 */
#include "ui/stack/WidgetManager.h"

namespace nextstop::Velloq::Widget {
namespace {

using Ids = std::vector<WidgetName>;

// Data picks an operation by its number of arguments alone, so forms of one length tell each other apart by kind.

/// The flags that a call gives from `first` on, and the defaults for those it leaves out.
template <size_t N>
std::array<bool, N> Flags(const Value::List& arguments, size_t first, std::array<bool, N> flags) {
    // Keeps the index below inside the array. Push takes five flags, so seven arguments fit after
    // two names, but after one name the limit is six and the seventh is refused.
    if (arguments.size() > first + N) throw DataError("too many flags");
    // Given flags overwrite the defaults from the left, so a flag can be left out only together
    // with those after it.
    for (size_t i = first; i < arguments.size(); ++i) flags[i - first] = arguments[i].AsFlag();
    return flags;
}

Widget* PushAny(WidgetManager& stack, const Value::List& arguments) {
    // A null id pushes nothing and is not an error.
    if (arguments[0].IsNull()) return nullptr;
    // A record carries its own flags, so arguments after it are not read.
    if (arguments[0].IsTable()) return stack.Push(FromValue<WidgetPushData>(arguments[0]));
    // A second argument that is not a flag must be a name, which makes the first one the tabbed
    // screen. So (X, Y, false) has two names and one flag, while (Y, false) has one name and one
    // flag.
    const size_t names = arguments.size() > 1 && !arguments[1].IsFlag() ? 2 : 1;
    const WidgetName tabbed = names == 2 ? FromValue<WidgetName>(arguments[0]) : WidgetName::None;
    const auto [hideTween, lastActive, lastInteractive, firstChild, showTween] =
        Flags(arguments, names, std::array{true, true, false, false, true});
    // With None as the tabbed screen, this overload acts like the one that takes a single id. The
    // defaults above repeat those in its declaration, so change both together.
    return stack.Push(tabbed, FromValue<WidgetName>(arguments[names - 1]), hideTween, lastActive, lastInteractive,
                      firstChild, showTween);
}

Widget* PushOver(WidgetManager& stack, const Value::List& arguments) {
    const auto [lastActive, lastInteractive, firstChild] = Flags(arguments, 1, std::array{true, false, false});
    return stack.SetPushOver(FromValue<WidgetName>(arguments[0]), lastActive, lastInteractive, firstChild);
}

/// Describes `push` for every number of arguments from one to `Most`.
template <size_t Most, class... Given>
void DescribeUpTo(Description<WidgetManager>& d, const char* name,
                  Widget* (*push)(WidgetManager&, const Value::List&)) {
    // Given holds one Value for each argument after the first, so each instantiation registers a
    // single fixed length and packs it into a list for push.
    d.Method(name, [push](WidgetManager& stack, Value first, Given... more) {
        Value::List arguments(1, first);
        (arguments.push_back(more), ...);
        return push(stack, arguments);
    });
    // Most counts down while Given grows. From 7, the first round registers one argument, the next
    // two, and the round with Most at 1 registers seven, then stops.
    if constexpr (Most > 1) DescribeUpTo<Most - 1, Value, Given...>(d, name, push);
}

Widget* PushMany(WidgetManager& stack, const Value& idsOrRecords) {
    // The first element decides for the whole list. Emptiness is tested first because element 0 is
    // read next; an empty list counts as ids and gives null.
    if (idsOrRecords.AsList().empty() || !idsOrRecords[0].IsTable())
        return stack.PushWidgets(FromValue<Ids>(idsOrRecords));
    stack.PushWidgets(FromValue<std::vector<WidgetPushData>>(idsOrRecords));
    // The overload for records returns nothing, so the top stands in as the result, which is also
    // what the caller gets if the last record could not be pushed.
    return stack.GetTopWidget();
}

void PopOne(WidgetManager& stack, const Value& flagOrId) {
    // A flag pops the top screen and says whether the one below shows its tween; any other value
    // is read as the id to pop.
    flagOrId.IsFlag() ? stack.Pop(flagOrId.AsFlag()) : stack.Pop(FromValue<WidgetName>(flagOrId));
}

Widget* GetOne(WidgetManager& stack, const Value& indexOrId) {
    // Only text is read as an id. A number is a position from the top, so 3 means the fourth entry
    // and not the screen whose enum value is 3.
    return indexOrId.IsText() ? stack.GetWidget(FromValue<WidgetName>(indexOrId))
                              : stack.GetWidget(FromValue<int>(indexOrId));
}

}  // namespace

void WidgetManager::Describe(Description<WidgetManager>& d) {
    using Self = WidgetManager;
    d.Field("debugLog", &Self::debugLog).Field("m_parent", &Self::m_parent);
    d.State("additionParent", &Self::additionParent)
        .State("m_stack", &Self::m_stack)
        .State("m_pooledWidgets", &Self::m_pooledWidgets)
        .ReadOnly("_UITween", &Self::_UITween)
        .ReadOnly("m_database", &Self::m_database)
        .ReadOnly("Database", &Self::Database)
        .ReadOnly("m_instance", &InstanceSlot<Self>)
        .ReadOnly("Instance", &Self::Instance)
        .ReadOnly("nowStackSize", &Self::nowStackSize)
        .ReadOnly("TopAvailableParent", &Self::TopAvailableParent);
    // Two names and five flags make seven; for SetPushOver below, one name and three flags make
    // four.
    DescribeUpTo<7>(d, "Push", PushAny);
    DescribeUpTo<4>(d, "SetPushOver", PushOver);
    // These forms take one, three and five arguments, so the count alone separates the overloads,
    // and only the single argument needs its kind examined.
    d.Method("PushWidgets", [](Self& self, const Value& what) { return PushMany(self, what); })
        .Method("PushWidgets", Overload<bool, bool, const Ids&>(&Self::PushWidgets))
        .Method("PushWidgets", Overload<bool, bool, bool, bool, const Ids&>(&Self::PushWidgets))
        .Method("Pop", [](Self& self) { self.Pop(); })
        .Method("Pop", [](Self& self, const Value& what) { PopOne(self, what); })
        .Method("Pop", Overload<WidgetName, bool>(&Self::Pop))
        .Method("SetPopOver", &Self::SetPopOver)
        .Method("PopAllWidgets", &Self::PopAllWidgets)
        .Method("UnWindStack", &Self::UnWindStack)
        .Method("UpdateWidget", &Self::UpdateWidget)
        .Method("GetWidget", [](Self& self, const Value& what) { return GetOne(self, what); })
        .Method("GetTopWidget", &Self::GetTopWidget)
        .Method("CheckTopWidget", &Self::CheckTopWidget)
        .Method("CheckWidget", &Self::CheckWidget)
        .Method("GetWidgetData", &Self::GetWidgetData)
        .Method("GetPooledWidget", &Self::GetPooledWidget)
        .Method("ResourceLoad", &Self::ResourceLoad)
        .Method("ClearNullItems", &Self::ClearNullItems);
}

}  // namespace nextstop::Velloq::Widget
