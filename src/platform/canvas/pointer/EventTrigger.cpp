#include "platform/canvas/pointer/EventTrigger.h"

namespace nextstop {

void EventTrigger::Describe(Description<EventTrigger>& d) {
    d.Field("onPointerDown", &EventTrigger::onPointerDown)
        .Field("onPointerUp", &EventTrigger::onPointerUp)
        .Field("onPointerClick", &EventTrigger::onPointerClick)
        .Field("onPointerEnter", &EventTrigger::onPointerEnter)
        .Field("onPointerExit", &EventTrigger::onPointerExit);
}

void DragTrigger::Describe(Description<DragTrigger>& d) {
    d.Field("onBeginDrag", &DragTrigger::onBeginDrag)
        .Field("onDrag", &DragTrigger::onDrag)
        .Field("onEndDrag", &DragTrigger::onEndDrag);
}

}  // namespace nextstop
