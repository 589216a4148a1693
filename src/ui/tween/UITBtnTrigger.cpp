/*
 * Links pointer events to widget tweens: a matching event, or a direct call to Trigger, passes all
 * the ids on with one flag.
 */
#include "ui/tween/UITBtnTrigger.h"

#include "ui/tween/WidgetTween.h"

namespace nextstop::Velloq::Widget {

void UITBtnTrigger::Describe(Description<UITBtnTrigger>& d) {
    d.Field("type", &UITBtnTrigger::type).Field("useShow", &UITBtnTrigger::useShow).Field("ids", &UITBtnTrigger::ids);
    d.Method("Trigger", &UITBtnTrigger::Trigger);
}

void UITBtnTrigger::Trigger() const {
    UITween::ToggleToState(ids, useShow);
}

void UITBtnTrigger::TriggerOn(UITweenButtonEventType event) const {
    // Other events are dropped here.
    if (event == type) Trigger();
}

}  // namespace nextstop::Velloq::Widget
