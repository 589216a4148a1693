#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

/// The buttons of the title screen.
class Cover : public Component {
public:
    static void Describe(Description<Cover>& d);

    bool isSettingOpen = false;

    void OnSound(bool ison);
    void OnMusic(bool ison);
    void OnSetting() { ShowSetting(!isSettingOpen); }
    void OnCloseSetting() { ShowSetting(false); }
    void OnHelp();
    void OnPlayer();

    void OnFirstFrame() override;

private:
    void ShowSetting(bool open);
};

/// The buttons of the help screen.
class HelpCtrl : public Component {
public:
    static void Describe(Description<HelpCtrl>& d);

    void OnBack();
    void OnNext();

    void OnEnable() override;
};

}  // namespace nextstop
