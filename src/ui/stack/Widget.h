#pragma once

#include "ui/stack/WidgetName.h"
#include "ui/tween/WidgetTween.h"

namespace nextstop::Velloq::Widget {

/// What the stack needs of a screen.
class IWidget {
public:
    virtual WidgetName GetId() const = 0;
    virtual void SetId(WidgetName id) = 0;
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool active) = 0;
    virtual bool IsPoolOnLoad() const = 0;
    virtual void SetIsPoolOnLoad(bool pooled) = 0;
    virtual void Init() = 0;
    virtual void Show(bool IsPlayTween = true) = 0;
    virtual void Hide(bool IsPlayTween = true) = 0;
    virtual void UpdateWidget() = 0;
    virtual void DestroyWidget() = 0;

protected:
    ~IWidget() = default;
};

using WidgetEvent = Event<>;

/// A screen of the stack. It comes and goes by the tween component on its own object, and those it lists.
class Widget : public Component, public IWidget {
public:
    static void Describe(Description<Widget>& d);

    WidgetName m_id = WidgetName::None;
    /// Already false while its hide tween runs.
    bool m_isActive = false;
    bool m_isPool = false;
    bool m_isDialog = false;
    UITween::List uiTweenList;
    WidgetEvent OnShow, OnHide;
    bool isHiding = false;

    WidgetName GetId() const final { return m_id; }
    void SetId(WidgetName id) final { m_id = id; }
    bool IsActive() const final { return m_isActive; }
    void SetIsActive(bool active) final { m_isActive = active; }
    bool IsPoolOnLoad() const final { return m_isPool; }
    void SetIsPoolOnLoad(bool pooled) final { m_isPool = pooled; }

    /// Runs at every push, before Show.
    void Init() override {}
    void Show(bool IsPlayTween = true) final;
    /// With the tween, its object is switched off when its own tween component completes.
    void Hide(bool IsPlayTween = true) final;
    void SetShow() { Show(false); }
    void SetHide() { Hide(false); }
    void UpdateWidget() override {}
    void DestroyWidget() override { Destroy(object()); }

    /// The tween component on its own object, or null.
    UITween* UITweens();
    /// Null, with a notice in the log, when its object has none.
    CanvasGroup* GetCanvasGroup();
    void SetInteractable(bool interactable);

    void OnCreate() override { UITweens(); }

private:
    /// Its own and the listed ones, stopped: a hide that ran on would switch off a screen that is shown again.
    UITween::List InterruptTweens();

    Ref<UITween> m_tween;
    Ref<CanvasGroup> m_canvasGroup;
};

}  // namespace nextstop::Velloq::Widget
