#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

/// Keeps the screen awake while the game is in front. The first one stays for good, and later ones remove themselves.
class ScreenSleepManager : public Component {
public:
    static void Describe(Description<ScreenSleepManager>& d);

    bool disableScreenSleepWhenFocuson = true;
    bool enableScreenSlepWhenQuit = true;

    // Each only when its flag is set.
    void SetScreenNeverSleep() const;
    void SetScreenSleepWithSystemSetting() const;

    void OnFirstFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
};

}  // namespace nextstop
