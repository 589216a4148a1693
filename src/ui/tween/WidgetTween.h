#pragma once

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/math/Gradient.h"
#include "platform/scene/Event.h"
#include "ui/tween/ShowHideTween.h"

namespace nextstop::Velloq::Widget {

class UITween;

/// Whom one of UITween's static operations acts on: the enabled components of a name or of several names, one
/// component, or a list of them.
using TweenTargets = std::variant<std::string, std::vector<std::string>, Ref<UITween>, std::vector<Ref<UITween>>>;

/// The show and hide component of the stack's screens. Beyond the older one it has three more properties, a root object
/// that it switches, events, and a registry of its enabled components.
class UITween : public ShowHideTween {
public:
    static void Describe(Description<UITween>& d);

    enum class UITweenType {
        uiPosition,
        uiScale,
        uiRotate,
        uiRectTransfrom,
        uiColor,
        CanvasGroupAlpha,
        FillAmount,
        uiColorGradient
    };
    BOOST_DESCRIBE_NESTED_ENUM(UITweenType, uiPosition, uiScale, uiRotate, uiRectTransfrom, uiColor, CanvasGroupAlpha,
                               FillAmount, uiColorGradient)

    using List = std::vector<Ref<UITween>>;

    UITweenType tweenType = UITweenType::uiPosition;
    /// Otherwise Hide starts from wherever the property is.
    bool isHideFromTarget = true;
    float startAlpha = 0, showTargetAlpha = 0, hideAlpha = 0;
    float startFillAmont = 0, showTargetFillAmont = 0, hideFillAmont = 0;
    Gradient colorGradient;
    float currentGradient = 0;
    float showStartColorGradient = 0, showTargetColorGradient = 0, hideColorGradient = 0;
    /// Switched on for every tween, and afterwards to the flag of the state reached.
    Ref<Object> rootTarget;
    bool hideActive = false, showActive = true;
    Ref<UITween> m_handler;
    /// Runs at the next completion, once.
    std::function<void()> OverCallBack;
    Event<> TweenStartEvent, TweenOverEvent;

    void Show() override;
    void Hide() override;
    void SetShow() override;
    void SetTarget() override;
    void SetHide() override;
    void TweenOver() override;
    void PerformOnHideTweens(const std::function<void()>& /*callBack*/ = {}) { Hide(); }
    /// Stops the tween last started where it is, and forgets the callback that waited for it.
    void Interrupt();
    /// Switches the root object as the present state asks.
    void SetActive();

    UITween* GetTweenHandler() const { return m_handler; }
    Image* GetUIImage();
    CanvasGroup* GetCanvasGroup();
    void CheckAndAddCanvasGroup() { object().GetOrAdd<CanvasGroup>(); }
    Color uIComponentColor();
    void SetUIComponentColor(Color color);
    void SetGradientValue(float position);
    void UpdateCurrentGradientColorValue() { SetUIComponentColor(colorGradient.Evaluate(currentGradient)); }

    // For authoring: the property's present value becomes that state's.
    void UpdateShowStartValue() { Capture(Stage::ShowStart); }
    void UpdateTargetValue() { Capture(Stage::ShowTarget); }
    void UpdateHideValue() { Capture(Stage::Hide); }
    /// All but the fill and gradient states, `isHideFromTarget` and the handler.
    static void CopySettings(const UITween& from, UITween& to);

    /// The enabled components, in the order in which they were enabled.
    static List& totalTweenList();
    // With `ingorePreState` off, these two pass over the components that are in that state already.
    static void ShowTween(const TweenTargets& targets, bool ingorePreState = true);
    static void HideTween(const TweenTargets& targets, bool ingorePreState = true);
    static void SetTweenShow(const TweenTargets& targets);
    static void SetTweenTarget(const TweenTargets& targets);
    static void SetTweenHide(const TweenTargets& targets);
    static void ToggleToState(const TweenTargets& targets, bool showFlag, bool ingorePreState = true,
                              bool withoutTween = false);
    static bool GetIsTweening(const std::string& tweenId);
    void SetUIShowByName() { SetTweenShow(tweenName); }
    void SetUITargetByName() { SetTweenTarget(tweenName); }
    void SetUIHideByName() { SetTweenHide(tweenName); }

    void OnCreate() override {
        isTweening = false;
        SetActive();
    }
    void OnEnable() override { AddOnce(totalTweenList(), this); }
    void OnDisable() override { std::erase(totalTweenList(), this); }
    void OnDestroy() override { waitForDestroyTweener.Kill(); }

private:
    static void DescribeValues(Description<UITween>& d);
    static void DescribeByName(Description<UITween>& d);

    std::optional<Channel> FindChannel() override;
    void PlayName(const std::string& name, bool show) override { ToggleToState(name, show); }
    void Capture(Stage stage);

    Tween waitForDestroyTweener;
    Ref<Image> _uiImage;
    Ref<CanvasGroup> canvasGroup;
};

}  // namespace nextstop::Velloq::Widget
