#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

/// Stops game time while its object is shown.
class TimeFreezer : public Component {
public:
    static void Describe(Description<TimeFreezer>& d);

    bool alwaysFreeze = false;
    bool alwaysUnFreeze = false;
    /// In a scene whose name holds one of these, in any case, both flags count as set.
    std::vector<std::string> freezeTimeSceneKeywords;

    void FreezeTime() { FreezeTime(&object()); }
    void UnFreezeTime() { UnFreezeTime(&object()); }
    static void FreezeTime(Object* item);
    static void UnFreezeTime(Object* item);

    void CheckFreezeTime();
    void CheckUnFreezeTime();
    bool CheckSceneKeywords() const;

    void OnEnable() override { CheckFreezeTime(); }
    void OnDisable() override { CheckUnFreezeTime(); }
};

}  // namespace nextstop
