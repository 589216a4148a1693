/*
 * Carries out the older component's operations by name. Each operation walks a list, picks the
 * entries that match and calls one member on them, so showing, hiding and setting differ only in
 * the member they pass. The query for running tweens uses the same match but reads a flag instead.
 */
#include "ui/tween/UITween.h"

#include "platform/scene/Find.h"

namespace nextstop {
namespace {

// An empty reference never matches, even when the name is ignored, so lists may contain some.
bool Matches(const UITween* tween, const std::string& tweenId, bool ignoreName) {
    return tween && (ignoreName || tween->tweenName == tweenId);
}

// The pointer has the base's type because UITween inherits these members without redeclaring them.
// The call is still virtual.
void Each(const std::string& tweenId, const UITween::List& list, bool ignoreName, void (ShowHideTween::*operation)()) {
    for (UITween* tween : list) {
        if (Matches(tween, tweenId, ignoreName)) (tween->*operation)();
    }
}

// Registers three forms under one name, because a function pointer loses its default arguments.
// Result is a parameter since GetIsTweening returns a bool and the others nothing.
template <class Result>
void DescribeByName(Description<UITween>& d, const char* name,
                    Result (*operation)(const std::string&, const UITween::List&, bool)) {
    d.Method(name, operation);
    // All() runs inside the lambda, so each call sees the objects active at that moment, not those
    // at registration.
    d.Method(name, [=](UITween&, const std::string& id) { return operation(id, UITween::All(), false); });
    d.Method(name,
             [=](UITween&, const std::string& id, const UITween::List& list) { return operation(id, list, false); });
}

}  // namespace

void UITween::Describe(Description<UITween>& d) {
    d.Base<ShowHideTween>().Field("tweenType", &UITween::tweenType).Field("saveInPlay", &UITween::saveInPlay);
    DescribeByName(d, "ShowTween", &ShowTween);
    DescribeByName(d, "HideTween", &HideTween);
    DescribeByName(d, "SetTweenShow", &SetTweenShow);
    DescribeByName(d, "SetTweenTarget", &SetTweenTarget);
    DescribeByName(d, "SetTweenHide", &SetTweenHide);
    DescribeByName(d, "GetIsTweening", &GetIsTweening);
}

UITween::List UITween::All() {
    return FindAll<UITween>();
}

void UITween::ShowTween(const std::string& tweenId, const List& list, bool ignoreName) {
    Each(tweenId, list, ignoreName, &UITween::Show);
}

void UITween::HideTween(const std::string& tweenId, const List& list, bool ignoreName) {
    Each(tweenId, list, ignoreName, &UITween::Hide);
}

void UITween::SetTweenShow(const std::string& tweenId, const List& list, bool ignoreName) {
    Each(tweenId, list, ignoreName, &UITween::SetShow);
}

void UITween::SetTweenTarget(const std::string& tweenId, const List& list, bool ignoreName) {
    Each(tweenId, list, ignoreName, &UITween::SetTarget);
}

void UITween::SetTweenHide(const std::string& tweenId, const List& list, bool ignoreName) {
    Each(tweenId, list, ignoreName, &UITween::SetHide);
}

// False when the list is empty or nothing matches.
bool UITween::GetIsTweening(const std::string& tweenId, const List& list, bool ignoreName) {
    return std::ranges::any_of(
        list, [&](UITween* tween) { return Matches(tween, tweenId, ignoreName) && tween->isTweening; });
}

}  // namespace nextstop
