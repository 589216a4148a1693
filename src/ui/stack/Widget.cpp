/*
 * Shows and hides a screen by driving its own tween and the listed ones together. Both ways raise
 * their event first, then stop whatever tweens are running and start them towards the new state.
 * The tween and the CanvasGroup are looked up when first needed and then kept.
 */
#include "ui/stack/Widget.h"

namespace nextstop::Velloq::Widget {

void Widget::Describe(Description<Widget>& d) {
    d.Field("m_id", &Widget::m_id)
        .Field("m_isPool", &Widget::m_isPool)
        .Field("m_isDialog", &Widget::m_isDialog)
        .Field("uiTweenList", &Widget::uiTweenList)
        .Field("OnShow", &Widget::OnShow)
        .Field("OnHide", &Widget::OnHide);
    // Some members go by two names, such as m_id and Id, and both reach the same value.
    d.State("m_isActive", &Widget::m_isActive)
        .State("m_tween", &Widget::m_tween)
        .State("m_canvasGroup", &Widget::m_canvasGroup)
        .State("isHiding", &Widget::isHiding)
        .State("Id", &Widget::m_id)
        .State("IsActive", &Widget::m_isActive)
        .State("IsPoolOnLoad", &Widget::m_isPool)
        .State("IsDialogWidget", &Widget::m_isDialog)
        .State("UITweens", &Widget::UITweens, [](Widget& self, UITween* tween) { self.m_tween = tween; })
        .ReadOnly("CanvasGroup", &Widget::GetCanvasGroup);
    d.Method("Init", &Widget::Init)
        .Method("Show", &Widget::Show)
        .Method("Show", [](Widget& self) { self.Show(); })
        .Method("Hide", &Widget::Hide)
        .Method("Hide", [](Widget& self) { self.Hide(); })
        .Method("SetShow", &Widget::SetShow)
        .Method("SetHide", &Widget::SetHide)
        .Method("UpdateWidget", &Widget::UpdateWidget)
        .Method("DestroyWidget", &Widget::DestroyWidget);
}

void Widget::Show(bool IsPlayTween) {
    OnShow.Raise();
    // OnShow has been raised by now, so its handlers may find the object still switched off and
    // m_isActive false.
    object().SetActive(true);
    UITween::ToggleToState(InterruptTweens(), true, true, !IsPlayTween);
    m_isActive = true;
    SetInteractable(true);
}

void Widget::Hide(bool IsPlayTween) {
    OnHide.Raise();
    const UITween::List tweens = InterruptTweens();
    // InterruptTweens has just looked m_tween up, so it can be tested directly. The callback is
    // set before the tween starts, and WhileAlive covers a screen destroyed before the tween ends.
    if (IsPlayTween && m_tween) m_tween->OverCallBack = WhileAlive(*this, [this] { object().SetActive(false); });
    UITween::ToggleToState(tweens, false, true, !IsPlayTween);
    if (!IsPlayTween) object().SetActive(false);
    m_isActive = false;
}

UITween::List Widget::InterruptTweens() {
    // Without a tween component the first entry is null; it is skipped below but stays in the
    // returned list.
    UITween::List tweens{UITweens()};
    tweens.insert(tweens.end(), uiTweenList.begin(), uiTweenList.end());
    for (UITween* tween : tweens) {
        if (tween) tween->Interrupt();
    }
    return tweens;
}

UITween* Widget::UITweens() {
    if (!m_tween) m_tween = object().Get<UITween>();
    return m_tween;
}

CanvasGroup* Widget::GetCanvasGroup() {
    // A failed lookup is not remembered: each call tries again, so a group added later is found.
    if (!m_canvasGroup) m_canvasGroup = object().Get<CanvasGroup>();
    if (!m_canvasGroup) Log::Info("<color=red>Attach a CanvasGroup to the widget:</color> {}", object().name);
    return m_canvasGroup;
}

void Widget::SetInteractable(bool interactable) {
    if (CanvasGroup* group = GetCanvasGroup()) group->interactable = interactable;
}

}  // namespace nextstop::Velloq::Widget
