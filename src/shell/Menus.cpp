/*
 * Holds the small operations that menu screens share: spending coins, loading icons, switching
 * tweens, clearing panel flags and popping the stack.
 */
#include "shell/Menus.h"

#include "core/data/Main.h"
#include "platform/resources/Resources.h"
#include "platform/store/Preferences.h"
#include "ui/stack/WidgetManager.h"
#include "ui/tween/UITween.h"

namespace nextstop {

bool TrySpend(int price) {
    // Exactly the price is enough: 100 coins pay for 100 and leave 0.
    if (Player().money < price) return false;
    Player().money -= price;
    return true;
}

std::shared_ptr<Texture> LoadIcon(const std::string& name) {
    return Resources::Load<Texture>("Icon/" + name);
}

void SwitchTween(const std::string& name, bool show) {
    // One list serves all the calls, so they work on the same tweens.
    const UITween::List tweens = UITween::All();
    if (UITween::GetIsTweening(name, tweens)) UITween::SetTweenHide(name, tweens);
    show ? UITween::ShowTween(name, tweens) : UITween::HideTween(name, tweens);
}

void ClearPanelFlags() {
    Preferences::SetInt(kDailyPanelOpenKey, 0);
    Preferences::SetInt(kSettingPanelOpenKey, 0);
}

bool PopScreen() {
    auto& stack = Velloq::Widget::Stack();
    if (stack.nowStackSize() == 0) return false;
    stack.Pop(true);
    return true;
}

}  // namespace nextstop
