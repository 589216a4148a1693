/*
 * Registers the five pointer events under their own names, which lets data bind to what the
 * handlers raise.
 */
#include "platform/canvas/pointer/EventTrigger.h"

namespace nextstop {

void EventTrigger::Describe(Description<EventTrigger>& d) {
    d.Field("onPointerDown", &EventTrigger::onPointerDown)
        .Field("onPointerUp", &EventTrigger::onPointerUp)
        .Field("onPointerClick", &EventTrigger::onPointerClick)
        .Field("onPointerEnter", &EventTrigger::onPointerEnter)
        .Field("onPointerExit", &EventTrigger::onPointerExit);
}

}  // namespace nextstop
