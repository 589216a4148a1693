#pragma once

#include "platform/canvas/controls/Button.h"
#include "platform/canvas/graphics/Image.h"

namespace nextstop {

/// A tab or menu button that can be chosen, and can wear a red dot while it is not.
class ThreeStateButton : public Component {
public:
    static void Describe(Description<ThreeStateButton>& d);

    Ref<Button> _button;
    Ref<Image> redPoint;
    Ref<Object> selectedObj;
    bool choosed = false;

    void SetChoosed(bool flag);
    /// Whether there is news to mark with the dot.
    void SetResPoint(bool flag) { SetActive(redPoint, flag); }
    void SetLight(bool flag) { SetResPoint(flag); }
    virtual void VirtualFirstButtonClick() {}
    /// Finds its parts by their names, "RedPoint" and "SelectedImage".
    void Reset();
};

}  // namespace nextstop
