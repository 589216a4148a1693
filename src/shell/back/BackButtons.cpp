/*
 * Handles going back in the menus. `MainBackButton` drops clicks that follow too quickly, then
 * either pushes the cached widgets back or pops the top screen. It can also show itself only while
 * one of these is possible. `topBack` is simpler: it pops on release, with no interval and no look
 * at the cache.
 */
#include "shell/back/BackButtons.h"

#include "platform/app/Clock.h"
#include "shell/Menus.h"
#include "ui/stack/StackButtons.h"
#include "ui/stack/WidgetManager.h"
#include "ui/tween/UITween.h"

namespace nextstop {

void MainBackButton::Describe(Description<MainBackButton>& d) {
    using Self = MainBackButton;
    d.Field("backButton", &Self::backButton)
        .Field("backSceneName", &Self::backSceneName)
        .Field("clickMinInterval", &Self::clickMinInterval)
        .Field("checkifNeedItem", &Self::checkifNeedItem)
        .Field("conflitItems", &Self::conflitItems)
        .State("lastClickTime", &Self::lastClickTime);
    // A binding may name a scene to go back to, which neither operation needs.
    d.Method("OnClick", &Self::OnClick)
        .Method("NeedBackButton", &NeedBackButton)
        .Method("NeedBackButton", [](Self&, const std::string&) { return NeedBackButton(); })
        .Method("OnBackAction", &OnBackAction)
        .Method("OnBackAction", [](Self&, Component* sender, const std::string&) { return OnBackAction(sender); });
}

void MainBackButton::OnFirstFrame() {
    // Even a click at time 0 then counts as one second after the last.
    lastClickTime = -1;
    if (backButton) backButton->onClick.Bind(*this, "OnClick");
}

void MainBackButton::OnFrame() {
    if (!checkifNeedItem) return;
    const bool needed = NeedBackButton();
    // Scaled to 0, not deactivated, so the button's object stays active.
    backButton->transform().SetLocalScale(Vec3(needed ? 1 : 0));
    SetActive(conflitItems, !needed);
}

void MainBackButton::OnClick() {
    // An ignored click does not restart the interval: at 0.5 s, clicks at 10.0, 10.3 and 10.6
    // pass, fail and pass.
    if (Clock::Real() - lastClickTime < clickMinInterval) return Log::Error("Ignore Double Click");
    lastClickTime = Clock::Real();
    OnBackAction(this);
}

bool MainBackButton::NeedBackButton() {
    auto& stack = Velloq::Widget::Stack();
    // Null entries must go first, or they would count as screens.
    stack.ClearNullItems();
    return WidgetPopAndCacheButton::CheckPushCacheWidgets() || stack.nowStackSize() > 0;
}

bool MainBackButton::OnBackAction(Component* /*aSender*/) {
    if (!WidgetPopAndCacheButton::CheckPushCacheWidgets()) return PopScreen();
    WidgetPopAndCacheButton::PushCacheWidgets();
    return true;
}

void topBack::OnPointerUp(const Pointer&) {
    UITween::HideTween("topbackBtn");
    PopScreen();
}

}  // namespace nextstop
