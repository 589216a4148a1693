#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

/// Plays sound groups when a tween on its object shows or hides it, or when an event is bound to `Play`.
class EventSounds : public Component {
public:
    static void Describe(Description<EventSounds>& d);

    bool useShowSound = false;
    std::string showSound = "PanelShow";
    bool useHideSound = false;
    std::string hideSound = "PanelHide";

    void TUVOUIShow() const;
    void TUVOUIHide() const;
};

}  // namespace nextstop
