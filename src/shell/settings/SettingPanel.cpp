#include "shell/settings/SettingPanel.h"

#include "platform/store/Preferences.h"
#include "shell/Menus.h"

namespace nextstop {

void _SettingPanelW::Describe(Description<_SettingPanelW>& d) {
    d.Base<Widget>()
        .Method("setOpen", &_SettingPanelW::setOpen)
        .Method("setClose", &_SettingPanelW::setClose)
        .Method("onClose", &_SettingPanelW::onClose);
}

void _SettingPanelW::OnCreate() {
    Widget::OnCreate();
    Preferences::SetInt(kSettingPanelOpenKey, 0);
}

void _SettingPanelW::SetOpen(bool open) {
    Preferences::SetInt(kSettingPanelOpenKey, open);
}

void _SettingPanelW::onClose() {
    PopScreen();
}

}  // namespace nextstop
