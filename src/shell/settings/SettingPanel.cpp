/*
 * Records in the preferences whether the settings are open and hides the house ad meanwhile;
 * onClose only pops the screen, so the ad comes back through setClose.
 */
#include "shell/settings/SettingPanel.h"

#include "platform/scene/Find.h"
#include "platform/store/Preferences.h"
#include "shell/Menus.h"

namespace nextstop {

void _SettingPanelW::Describe(Description<_SettingPanelW>& d) {
    d.Base<Widget>()
        .State("housead", &_SettingPanelW::housead)
        .Method("setOpen", &_SettingPanelW::setOpen)
        .Method("setClose", &_SettingPanelW::setClose)
        .Method("onClose", &_SettingPanelW::onClose);
}

void _SettingPanelW::OnCreate() {
    Widget::OnCreate();
    // Clears a 1 left by a run that ended with the panel open.
    Preferences::SetInt(kSettingPanelOpenKey, 0);
    // Inactive ones count too, since the ad may be hidden at this moment.
    if (const auto found = FindAll<houseadnew>(Inactive::Include); !found.empty()) housead = found.front();
}

void _SettingPanelW::SetOpen(bool open) {
    SetActive(housead, !open);
    Preferences::SetInt(kSettingPanelOpenKey, open);
}

void _SettingPanelW::onClose() {
    PopScreen();
}

}  // namespace nextstop
