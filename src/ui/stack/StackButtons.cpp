/*
 * Connects buttons to the shared screen stack. The first kind pushes its screen, or pops it when
 * it is already on top. The second moves the whole stack into a cache kept outside any one button,
 * and pushes it back when clicked while the cache holds something. The third opens or closes one
 * panel together with the tween of the back button. Pops made by the first and third go through
 * PopIfAny, which leaves an empty stack alone.
 */
#include "ui/stack/StackButtons.h"

#include "platform/reflect/Text.h"
#include "platform/store/Preferences.h"
#include "ui/stack/WidgetManager.h"
#include "ui/tween/UITween.h"

namespace nextstop {

using Velloq::Widget::Stack;
using Velloq::Widget::WidgetPushData;

namespace {

void PopIfAny() {
    if (Stack().nowStackSize() > 0) Stack().Pop(true);
}

}  // namespace

void WidgetButton::Describe(Description<WidgetButton>& d) {
    d.Field("togglePushAndPopClick", &WidgetButton::togglePushAndPopClick)
        .Field("actionDelayTime", &WidgetButton::actionDelayTime)
        .Field("button", &WidgetButton::button)
        .Field("widgetStateItem", &WidgetButton::widgetStateItem)
        .Field("widgetData", &WidgetButton::widgetData);
    d.Method("OnButtonClickWithDelay", &WidgetButton::OnButtonClickWithDelay)
        .Method("OnButtonClick", &WidgetButton::OnButtonClick)
        .Method("OnPushClick", &WidgetButton::OnPushClick)
        .Method("OnPopClick", &WidgetButton::OnPopClick)
        .Method("CheckTopWidget", &WidgetButton::CheckTopWidget)
        .Method("Reset", &WidgetButton::Reset);
}

void WidgetButton::OnFirstFrame() {
    // Bound by name, so renaming the method means changing this string too.
    if (button) button->onClick.Bind(*this, "OnButtonClickWithDelay");
}

void WidgetButton::OnFrame() {
    // Asked anew every frame, so it stays right whoever changes the stack.
    if (widgetStateItem) widgetStateItem->SetChoosed(CheckTopWidget(widgetData.id));
}

void WidgetButton::OnButtonClickWithDelay() {
    // The choice between push and pop is made when the delay ends, by the screen on top at that
    // moment.
    Tweens::DelayedCall(*this, actionDelayTime, [this] { OnButtonClick(); });
}

void WidgetButton::OnButtonClick() {
    (togglePushAndPopClick && CheckTopWidget(widgetData.id)) ? OnPopClick() : OnPushClick();
}

void WidgetButton::OnPopClick() {
    PopIfAny();
}

bool WidgetButton::CheckTopWidget(WidgetName id) {
    return Stack().CheckTopWidget(id);
}

void WidgetPopAndCacheButton::Describe(Description<WidgetPopAndCacheButton>& d) {
    using Self = WidgetPopAndCacheButton;
    d.Field("button", &Self::button)
        .State("cacheWidgets", &cacheWidgets)
        .ReadOnly("cacheWidgetCount", &cacheWidgetCount);
    d.Method("OnButtonClick", &Self::OnButtonClick)
        .Method("CacheWidgets", &CacheWidgets)
        .Method("CheckPushCacheWidgets", &CheckPushCacheWidgets)
        .Method("CheckPushCacheWidgets", [](Self&) { return CheckPushCacheWidgets(); })
        .Method("PushCacheWidgets", &PushCacheWidgets)
        .Method("Reset", &Self::Reset);
}

std::vector<WidgetPushData>& WidgetPopAndCacheButton::cacheWidgets() {
    // The local struct gives this state a type of its own, apart from any other vector of records.
    struct Cache {
        std::vector<WidgetPushData> records;
    };
    return State<Cache>().records;
}

void WidgetPopAndCacheButton::OnFirstFrame() {
    if (button) button->onClick.Bind(*this, "OnButtonClick");
}

void WidgetPopAndCacheButton::OnButtonClick() {
    cacheWidgets().empty() ? CacheWidgets() : PushCacheWidgets();
}

void WidgetPopAndCacheButton::CacheWidgets() {
    std::vector<WidgetPushData>& cache = cacheWidgets();
    if (!cache.empty()) Log::Error("Already Cache widgets before, Please push it before cache widgets again");
    // The loop below ends at the first null top, so an empty item would cut it short with screens
    // still beneath.
    Stack().ClearNullItems();
    while (const auto* top = Stack().GetTopWidget()) {
        // The screen below must be looked up before the pop, after which index 1 means another
        // one. With no screen below, or none with a CanvasGroup, lastInteractive is false.
        auto* below = Stack().GetWidget(1);
        const CanvasGroup* belowGroup = below ? below->GetCanvasGroup() : nullptr;
        // Inserting at the front turns the order round: for A, B, C with C on top, the cache grows
        // from C to B, C to A, B, C, and pushing from the front rebuilds the stack.
        cache.insert(cache.begin(), {.id = top->m_id,
                                     .isPlayHideTween = false,
                                     .lastActive = true,
                                     .lastInteractive = belowGroup && belowGroup->interactable,
                                     .firstChild = top->object().SiblingIndex() == 0});
        Stack().Pop(false);
    }
}

bool WidgetPopAndCacheButton::CheckPushCacheWidgets(bool pushCache) {
    // Worked out before the push, which empties the cache and would make this false.
    const bool due = !cacheWidgets().empty() && Stack().nowStackSize() == 0;
    if (pushCache) PushCacheWidgets();
    return due;
}

void WidgetPopAndCacheButton::PushCacheWidgets() {
    // The cache is emptied before the push begins, so the next click on the button caches again.
    Stack().PushWidgets(std::exchange(cacheWidgets(), {}));
}

void newPopWinButton::Describe(Description<newPopWinButton>& d) {
    d.Field("isOnlyClose", &newPopWinButton::isOnlyClose).Field("curType", &newPopWinButton::curType);
    d.State("isOpen", &newPopWinButton::isOpen);
    d.Method("onOpen", &newPopWinButton::onOpen).Method("onClose", &newPopWinButton::onClose);
}

void newPopWinButton::OnPointerUp(const Pointer&) {
    // For these two panels the stored value replaces the button's own flag, which other types rely
    // on alone. A stored 1 sets isOpen, the flip below clears it, and onClose runs; any other
    // value leads to onOpen, unless isOnlyClose is set.
    if (curType == WidgetName::SettingPanel_W) isOpen = Preferences::GetInt(kSettingPanelOpenKey) == 1;
    if (curType == WidgetName::DailyPanel_W) isOpen = Preferences::GetInt(kDailyPanelOpenKey) == 1;
    Log::Info("{}openisOpen{}", EnumName(curType), ToText(isOpen));
    isOpen = !isOpen;
    Log::Info("isOpen{}", ToText(isOpen));
    (!isOnlyClose && isOpen) ? onOpen() : onClose();
}

void newPopWinButton::onOpen() {
    UITween::ShowTween("topbackBtn");
    Stack().Push(curType, true, false, false, false, true);
}

void newPopWinButton::onClose() {
    UITween::HideTween("topbackBtn");
    // Pops the top screen, so the panel is expected to be there.
    PopIfAny();
}

}  // namespace nextstop
