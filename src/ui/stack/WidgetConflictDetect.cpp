/*
 * Asks the widget stack on each frame whether a conflicting screen is up, and switches its listed
 * objects when the answer changes. CheckState compares the new answer with the recorded one, and
 * SetState(bool) passes it on to activity, scale and position. The static checks go through
 * Stack(), so once conflictWidgets holds an id the scene needs a WidgetManager.
 */
#include "ui/stack/WidgetConflictDetect.h"

#include "ui/stack/WidgetManager.h"

namespace nextstop {

using Velloq::Widget::Stack;

void WidgetConflictDetect::Describe(Description<WidgetConflictDetect>& d) {
    using Self = WidgetConflictDetect;
    d.Field("setActiveItems", &Self::setActiveItems)
        .Field("setInverseActiveItems", &Self::setInverseActiveItems)
        .Field("scaleItems", &Self::scaleItems)
        .Field("availableStateScale", &Self::availableStateScale)
        .Field("unAvailableStateScale", &Self::unAvailableStateScale)
        .Field("positionItems", &Self::positionItems)
        .Field("availableStatePosition", &Self::availableStatePosition)
        .Field("unAvailableStatePosition", &Self::unAvailableStatePosition)
        .Field("requireTopWidget", &Self::requireTopWidget)
        .Field("conflictWidgets", &Self::conflictWidgets);
    d.State("stateFlag", &Self::stateFlag).State("preStateFlag", &Self::preStateFlag);
    d.Method("CheckAvailable", &Self::CheckAvailable)
        .Method("CheckState", &Self::CheckState)
        .Method("SetState", Overload<>(&Self::SetState))
        .Method("SetState", Overload<bool>(&Self::SetState))
        .Method("SetScale", &Self::SetScale)
        .Method("SetPosition", &Self::SetPosition)
        .Method("CheckWidgetContainInList", &CheckWidgetContainInList)
        .Method("CheckIsTargetWidgetState", &CheckIsTargetWidgetState);
}

void WidgetConflictDetect::CheckState() {
    stateFlag = CheckAvailable();
    if (stateFlag != preStateFlag) SetState();
}

// Records the flag before applying it, so later frames with the same answer leave the objects
// alone. The overload with an argument applies a flag without recording it.
void WidgetConflictDetect::SetState() {
    preStateFlag = stateFlag;
    SetState(stateFlag);
}

void WidgetConflictDetect::SetState(bool flag) {
    SetActive(setActiveItems, flag);
    SetActive(setInverseActiveItems, !flag);
    SetScale(flag ? availableStateScale : unAvailableStateScale);
    SetPosition(flag ? availableStatePosition : unAvailableStatePosition);
}

void WidgetConflictDetect::SetScale(Vec3 scale) {
    for (Object* item : scaleItems) {
        if (item) item->transform().SetLocalScale(scale);
    }
}

void WidgetConflictDetect::SetPosition(Vec3 position) {
    for (Object* item : positionItems) {
        if (item) item->transform().SetAnchoredPosition3D(position);
    }
}

bool WidgetConflictDetect::CheckWidgetContainInList(const std::vector<WidgetName>& ids, bool requireTopWidget) {
    // An empty list gives false, which CheckAvailable turns into available.
    return std::ranges::any_of(ids, [=](WidgetName id) { return CheckIsTargetWidgetState(id, requireTopWidget); });
}

bool WidgetConflictDetect::CheckIsTargetWidgetState(WidgetName id, bool requireTopWidget) {
    // CheckTopWidget also accepts the current tab of the top screen, so it is asked even when any
    // depth counts. CheckWidget compares only the ids of the stacked screens themselves.
    return Stack().CheckTopWidget(id) || (!requireTopWidget && Stack().CheckWidget(id));
}

}  // namespace nextstop
