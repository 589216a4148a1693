/*
 * Takes a time lock in the name of its own object when enabled and gives it back when disabled,
 * provided a flag or a scene keyword asks for it. The locks themselves are kept by TimeManager.
 */
#include "core/time/TimeFreezer.h"

#include "core/time/TimeManager.h"
#include "platform/reflect/Text.h"
#include "platform/scene/Scenes.h"

namespace nextstop {

void TimeFreezer::Describe(Description<TimeFreezer>& d) {
    d.Field("alwaysFreeze", &TimeFreezer::alwaysFreeze)
        .Field("alwaysUnFreeze", &TimeFreezer::alwaysUnFreeze)
        .Field("freezeTimeSceneKeywords", &TimeFreezer::freezeTimeSceneKeywords);
    // Each name is registered twice: without an argument for the component's own object, and with
    // one for a given object.
    d.Method("FreezeTime", [](TimeFreezer& self) { self.FreezeTime(); })
        .Method("FreezeTime", &TimeManager::FreezeTime)
        .Method("UnFreezeTime", [](TimeFreezer& self) { self.UnFreezeTime(); })
        .Method("UnFreezeTime", &TimeManager::UnFreezeTime)
        .Method("CheckFreezeTime", &TimeFreezer::CheckFreezeTime)
        .Method("CheckUnFreezeTime", &TimeFreezer::CheckUnFreezeTime)
        .Method("CheckSceneKeywords", &TimeFreezer::CheckSceneKeywords);
}

void TimeFreezer::FreezeTime(Object* item) {
    TimeManager::FreezeTime(item);
}

void TimeFreezer::UnFreezeTime(Object* item) {
    TimeManager::UnFreezeTime(item);
}

void TimeFreezer::CheckFreezeTime() {
    if (alwaysFreeze || CheckSceneKeywords()) FreezeTime();
}

void TimeFreezer::CheckUnFreezeTime() {
    // Decided apart from freezing: with just alwaysFreeze set and no keyword matching, disabling
    // keeps the lock until UnFreezeTime is called or the object is destroyed.
    if (alwaysUnFreeze || CheckSceneKeywords()) UnFreezeTime();
}

bool TimeFreezer::CheckSceneKeywords() const {
    const std::string scene = ToUpper(Scenes::ActiveName());
    // Keyword "menu" matches scene "MainMenu", as "MAINMENU" contains "MENU". An empty list gives
    // false.
    return std::ranges::any_of(freezeTimeSceneKeywords,
                               [&](const std::string& keyword) { return Contains(scene, ToUpper(keyword)); });
}

}  // namespace nextstop
