#include "ui/stack/WidgetManager.h"

namespace nextstop::Velloq::Widget {
namespace {

using Ids = std::vector<WidgetName>;

// Data picks an operation by its number of arguments alone, so forms of one length tell each other apart by kind.

Widget* PushOne(WidgetManager& stack, const Value& idOrRecord) {
    if (idOrRecord.IsNull()) return nullptr;
    return idOrRecord.IsTable() ? stack.Push(FromValue<WidgetPushData>(idOrRecord))
                                : stack.Push(FromValue<WidgetName>(idOrRecord));
}

Widget* PushMany(WidgetManager& stack, const Value& idsOrRecords) {
    if (idsOrRecords.AsList().empty() || !idsOrRecords[0].IsTable())
        return stack.PushWidgets(FromValue<Ids>(idsOrRecords));
    stack.PushWidgets(FromValue<std::vector<WidgetPushData>>(idsOrRecords));
    return stack.GetTopWidget();
}

void PopOne(WidgetManager& stack, const Value& flagOrId) {
    flagOrId.IsFlag() ? stack.Pop(flagOrId.AsFlag()) : stack.Pop(FromValue<WidgetName>(flagOrId));
}

Widget* GetOne(WidgetManager& stack, const Value& indexOrId) {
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
        .ReadOnly("Instance", &Self::Instance)
        .ReadOnly("nowStackSize", &Self::nowStackSize)
        .ReadOnly("TopAvailableParent", &Self::TopAvailableParent);
    d.Method("Push", [](Self& self, const Value& what) { return PushOne(self, what); })
        .Method("Push", Overload<WidgetName, bool, bool, bool, bool, bool>(&Self::Push))
        .Method("Push", Overload<WidgetName, WidgetName, bool, bool, bool, bool, bool>(&Self::Push))
        .Method("SetPushOver", &Self::SetPushOver)
        .Method("SetPushOver", [](Self& self, WidgetName id) { return self.SetPushOver(id); })
        .Method("PushWidgets", [](Self& self, const Value& what) { return PushMany(self, what); })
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
