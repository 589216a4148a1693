/*
 * Switches a button between chosen and not chosen, and looks up its parts by child name in Reset.
 */
#include "ui/controls/ThreeStateButton.h"

namespace nextstop {

void ThreeStateButton::Describe(Description<ThreeStateButton>& d) {
    d.Field("_button", &ThreeStateButton::_button)
        .Field("redPoint", &ThreeStateButton::redPoint)
        .Field("selectedObj", &ThreeStateButton::selectedObj)
        .Field("choosed", &ThreeStateButton::choosed);
    d.Method("SetChoosed", &ThreeStateButton::SetChoosed)
        .Method("SetResPoint", &ThreeStateButton::SetResPoint)
        .Method("SetLight", &ThreeStateButton::SetLight)
        .Method("VirtualFirstButtonClick", &ThreeStateButton::VirtualFirstButtonClick)
        .Method("Reset", &ThreeStateButton::Reset);
}

void ThreeStateButton::SetChoosed(bool flag) {
    SetActive(selectedObj, flag);
    // This switches the image, whereas SetResPoint goes through SetActive. The two stay
    // independent, so choosing the button hides the dot without forgetting that there is news.
    nextstop::SetEnabled(redPoint, !flag);
    choosed = flag;
}

void ThreeStateButton::Reset() {
    _button = object().Get<Button>();
    const Object* dot = object().Child("RedPoint");
    // A button without such a child gets a null dot.
    redPoint = dot ? dot->Get<Image>() : nullptr;
    selectedObj = object().Child("SelectedImage");
}

}  // namespace nextstop
