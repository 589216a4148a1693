#pragma once

#include "platform/reflect/Description.h"
#include "ui/stack/WidgetName.h"

namespace nextstop::Velloq::Widget {

class Widget;

/// The arguments of one push, for buttons and the stack cache to keep.
struct WidgetPushData {
    static void Describe(Description<WidgetPushData>& d);

    WidgetName id = WidgetName::None;
    /// The screen that it replaces goes with its tween.
    bool isPlayHideTween = true;
    /// The screen below stays visible and on the stack.
    bool lastActive = false;
    /// The screen below stays interactable.
    bool lastInteractive = false;
    /// Behind its siblings instead of over them.
    bool firstChild = false;
    bool isPlayShowTween = true;
    /// The tabbed screen of which `id` is a tab.
    WidgetName compositieId = WidgetName::None;
    std::shared_ptr<WidgetPushData> widgetData;

    /// Onto the scene's stack.
    Widget* Push() const;
    std::string ToString() const;
};

}  // namespace nextstop::Velloq::Widget
