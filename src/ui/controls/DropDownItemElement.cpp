/*
 * Keeps one flag per line and brings the tick image into step with it. A toggle stores the new
 * flag first, then raises the event, then refreshes the tick; the silent setter does the same
 * without the event.
 */
#include "ui/controls/DropDownItemElement.h"

namespace nextstop {

void DropDownItemElement::Describe(Description<DropDownItemElement>& d) {
    using Self = DropDownItemElement;
    d.Field("checkImage", &Self::checkImage)
        .Field("elementText", &Self::elementText)
        .Field("toggleEvent", &Self::toggleEvent)
        .Field("_isOn", &Self::_isOn);
    d.State("text", &Self::text, &Self::SetText)
        .State("isOn", &Self::isOn, Overload<bool>(&Self::Toggle))
        .ReadOnly("size", &Self::size)
        .ReadOnly("_elementRect", &Self::elementRect)
        .ReadOnly("elementRect", &Self::elementRect);
    d.Method("Toggle", Overload<>(&Self::Toggle))
        .Method("Toggle", Overload<bool>(&Self::Toggle))
        .Method("SetToggleWithoutEvent", &Self::SetToggleWithoutEvent)
        .Method("ToggleEvent", &Self::ToggleEvent)
        .Method("UpdateState", &Self::UpdateState)
        .Method("Equals", Overload<const std::string&>(&Self::Equals));
}

void DropDownItemElement::Toggle(bool flag) {
    // std::exchange stores the flag and returns the old one, so Toggle(true) on a line that is
    // already on raises nothing.
    if (std::exchange(_isOn, flag) != flag) ToggleEvent();
}

void DropDownItemElement::SetToggleWithoutEvent(bool flag) {
    _isOn = flag;
    UpdateState();
}

void DropDownItemElement::ToggleEvent() {
    // The tick is refreshed after the listeners have run, so it shows whatever value they leave in
    // _isOn.
    toggleEvent.Raise();
    UpdateState();
}

}  // namespace nextstop
