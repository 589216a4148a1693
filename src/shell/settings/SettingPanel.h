#pragma once

#include "services/house/HouseAdPanels.h"
#include "ui/stack/Widget.h"

namespace nextstop {

/// The settings, as a screen of the stack. Bind `setOpen` and `setClose` to its show and hide.
class _SettingPanelW : public Velloq::Widget::Widget {
public:
    static void Describe(Description<_SettingPanelW>& d);

    /// The scene's house ad, if it has one; it makes way for the panel.
    Ref<houseadnew> housead;

    void setOpen() { SetOpen(true); }
    void setClose() { SetOpen(false); }
    void onClose();

    void OnCreate() override;
    void OnDestroy() override { DestroyWidget(); }

private:
    void SetOpen(bool open);
};

}  // namespace nextstop
