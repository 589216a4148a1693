#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

/// Lets its object be seen only by chance, and only every so many times that it is created.
class VesmorItemShowCtrl : public Component {
public:
    static void Describe(Description<VesmorItemShowCtrl>& d);

    /// The chance that a creation counts at all.
    float showChangce = 1;
    /// How many creations stay hidden before each showing, in turn; the last entry repeats.
    std::vector<int> showCount;
    std::string saveKey = "Ad";

    void OnCreate() override;

private:
    bool TakeTurn() const;
};

namespace VesmorComponentEx {

/// Moves the component's object to that X in the world.
void SetPX(Component& component, float newX);

}  // namespace VesmorComponentEx

}  // namespace nextstop
