/*
 * Switches the device's sleep timeout as the application gains and loses the foreground: never
 * sleep while it is in use, the system's setting on pause, loss of focus and quit. The events go
 * through two setters, each of which does nothing when its flag is off, so the logs read the
 * timeout back instead of naming the one asked for.
 */
#include "shell/screen/ScreenSleepManager.h"

#include "platform/device/Screen.h"
#include "platform/reflect/Text.h"
#include "platform/scene/Singleton.h"

namespace nextstop {

void ScreenSleepManager::Describe(Description<ScreenSleepManager>& d) {
    using Self = ScreenSleepManager;
    d.Field("disableScreenSleepWhenFocuson", &Self::disableScreenSleepWhenFocuson)
        .Field("enableScreenSlepWhenQuit", &Self::enableScreenSlepWhenQuit)
        .ReadOnly("_instance", &InstanceSlot<Self>);
    d.Method("SetScreenNeverSleep", &Self::SetScreenNeverSleep)
        .Method("SetScreenSleepWithSystemSetting", &Self::SetScreenSleepWithSystemSetting);
}

void ScreenSleepManager::SetScreenNeverSleep() const {
    if (disableScreenSleepWhenFocuson) Screen::SetSleepTimeout(Screen::kNeverSleep);
}

void ScreenSleepManager::SetScreenSleepWithSystemSetting() const {
    // Despite its name the flag also governs pause and loss of focus; when it is off, a
    // never-sleep timeout stays in force there too.
    if (enableScreenSlepWhenQuit) Screen::SetSleepTimeout(Screen::kSystemSleep);
}

void ScreenSleepManager::OnFirstFrame() {
    Ref<ScreenSleepManager>& instance = InstanceSlot<ScreenSleepManager>();
    // A later copy leaves before touching the slot or the timeout.
    if (instance) return Destroy(object());
    instance = this;
    object().KeepAcrossScenes();
    SetScreenNeverSleep();
}

void ScreenSleepManager::OnApplicationPause(bool paused) {
    paused ? SetScreenSleepWithSystemSetting() : SetScreenNeverSleep();
    Log::Info("Paused: {}, sleep timeout: {}", ToText(paused), Screen::SleepTimeout());
}

void ScreenSleepManager::OnApplicationFocus(bool focused) {
    focused ? SetScreenNeverSleep() : SetScreenSleepWithSystemSetting();
    Log::Info("Focus: {}, sleep timeout: {}", ToText(focused), Screen::SleepTimeout());
}

void ScreenSleepManager::OnApplicationQuit() {
    SetScreenSleepWithSystemSetting();
    Log::Info("Quit, sleep timeout: {}", Screen::SleepTimeout());
}

}  // namespace nextstop
