#pragma once

#include "platform/canvas/controls/Control.h"

namespace nextstop {

/// Raises `onClick` when it is pressed and released. It is touched through any graphic on or under its object.
class Button : public Control {
public:
    static void Describe(Description<Button>& d);

    Button();

    Event<> onClick;

    /// Does what a tap does; nothing while it is not interactable.
    void Click();

    void OnPointerClick(const Pointer&) override { Click(); }
};

}  // namespace nextstop
