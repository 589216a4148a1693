#pragma once

#include "platform/scene/Component.h"
#include "ui/stack/WidgetName.h"

namespace nextstop {

/// Switches, scales and moves objects out of the way while certain screens are up.
class WidgetConflictDetect : public Component {
public:
    static void Describe(Description<WidgetConflictDetect>& d);

    /// It is available while none of these is up.
    std::vector<WidgetName> conflictWidgets;
    /// Otherwise a screen anywhere on the stack counts.
    bool requireTopWidget = true;
    std::vector<Ref<Object>> setActiveItems, setInverseActiveItems, scaleItems, positionItems;
    Vec3 availableStateScale{1}, unAvailableStateScale{1};
    Vec3 availableStatePosition, unAvailableStatePosition;

    bool CheckAvailable() const { return !CheckWidgetContainInList(conflictWidgets, requireTopWidget); }
    void CheckState();
    void SetState(bool flag);
    void SetState();
    void SetScale(Vec3 scale);
    void SetPosition(Vec3 position);
    static bool CheckWidgetContainInList(const std::vector<WidgetName>& ids, bool requireTopWidget);
    static bool CheckIsTargetWidgetState(WidgetName id, bool requireTopWidget);

    void OnFirstFrame() override { SetState(CheckAvailable()); }
    void OnFrame() override { CheckState(); }

private:
    bool stateFlag = false;
    bool preStateFlag = true;  ///< as last applied
};

}  // namespace nextstop
