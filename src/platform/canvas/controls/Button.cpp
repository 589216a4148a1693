/*
 * Gives a button its own pressed look, and lets Click play the sound before raising onClick, or do
 * nothing when not interactable.
 */
#include "platform/canvas/controls/Button.h"

namespace nextstop {

Button::Button() {
    pressedScale = 0.93f;
    pressedTint = {0.88f, 0.88f, 0.9f};
}

void Button::Describe(Description<Button>& d) {
    d.Base<Control>().Field("onClick", &Button::onClick);
    d.Method("Click", &Button::Click);
}

void Button::Click() {
    if (!IsInteractable()) return;
    PlayClickSound();
    onClick.Raise();
}

}  // namespace nextstop
