/*
 * Turns a target, given as a name, several names, one component or a list of them, into calls on
 * the components it stands for. The static operations pass a small callable to Each, which picks
 * the Visit overload for the form that the variant holds. Names are looked up in the live list
 * that OnEnable and OnDisable keep, so a disabled component is reached only through a direct
 * reference. The codec lets data give the same four forms, and DescribeByName registers the
 * operations for calls by name.
 */
#include <set>

#include "platform/reflect/Text.h"
#include "ui/tween/WidgetTween.h"

namespace nextstop {

using Velloq::Widget::TweenTargets;

/// A text is a name and anything else a component, alone or in a list.
template <>
struct Codec<TweenTargets> {
    static constexpr auto kKind = Shape::Kind::Other;
    static Value Write(const TweenTargets& targets) {
        // The form itself is not written; Read works it out again from the value's shape.
        return std::visit([](const auto& each) { return ToValue(each); }, targets);
    }
    static void Read(const Value& value, TweenTargets& targets, const Resolver& resolver) {
        if (value.IsText()) {
            targets = value.AsText();
        } else if (!value.IsList()) {
            targets = FromValue<Ref<Velloq::Widget::UITween>>(value, resolver);
        } else if (!value.AsList().empty() && value[0].IsText()) {
            // The first element decides for the whole list. An empty list has none to ask and
            // becomes an empty list of components.
            targets = FromValue<std::vector<std::string>>(value);
        } else {
            targets = FromValue<Velloq::Widget::UITween::List>(value, resolver);
        }
    }
};

namespace Velloq::Widget {
namespace {

using Operation = std::function<void(UITween&)>;

/// An operation may enable further components, which are then visited too, or disable any; each is visited once.
void Visit(const std::string& name, const Operation& operation) {
    // Without this, an empty name would match every enabled component whose tweenName is empty.
    if (name.empty()) return;
    std::set<int> visited;
    const auto isDue = [&](UITween* tween) { return tween->tweenName == name && !visited.contains(tween->Id()); };
    for (const UITween::List& enabled = UITween::totalTweenList();;) {
        // The search starts from the front each time because the operation may change the list and
        // invalidate iterators. If A disables itself while A and B are due, the next search still
        // finds B.
        const auto next = std::ranges::find_if(enabled, isDue);
        if (next == enabled.end()) return;
        // Marked before the operation runs, as `next` may not be valid afterwards.
        visited.insert((*next)->Id());
        operation(**next);
    }
}

void Visit(const std::vector<std::string>& names, const Operation& operation) {
    // Each name has its own visited set, so a name listed twice is operated on twice.
    for (const std::string& name : names) Visit(name, operation);
}

void Visit(const Ref<UITween>& item, const Operation& operation) {
    if (item) return operation(*item);
    Log::Error("Target Item is null. --> {}", GameTimeText());
}

void Visit(const UITween::List& items, const Operation& operation) {
    for (UITween* item : items) {
        // Null entries are passed over silently, whereas a single null target is logged.
        if (item) operation(*item);
    }
}

void Each(const TweenTargets& targets, const Operation& operation) {
    std::visit([&](const auto& each) { Visit(each, operation); }, targets);
}

}  // namespace

void UITween::DescribeByName(Description<UITween>& d) {
    d.ReadOnly("totalTweenList", &totalTweenList);
    // A function pointer carries no default arguments, so the shorter forms are registered as
    // lambdas that fill them in.
    d.Method("ShowTween", &ShowTween)
        .Method("ShowTween", [](UITween&, const TweenTargets& targets) { ShowTween(targets); })
        .Method("HideTween", &HideTween)
        .Method("HideTween", [](UITween&, const TweenTargets& targets) { HideTween(targets); })
        .Method("SetTweenShow", &SetTweenShow)
        .Method("SetTweenTarget", &SetTweenTarget)
        .Method("SetTweenHide", &SetTweenHide)
        .Method("ToggleToState", &ToggleToState)
        .Method("ToggleToState", [](UITween&, const TweenTargets& targets, bool show) { ToggleToState(targets, show); })
        .Method("ToggleToState", [](UITween&, const TweenTargets& targets, bool show,
                                    bool ingorePreState) { ToggleToState(targets, show, ingorePreState); })
        .Method("GetIsTweening", &GetIsTweening)
        .Method("SetUIShowByName", &UITween::SetUIShowByName)
        .Method("SetUITargetByName", &UITween::SetUITargetByName)
        .Method("SetUIHideByName", &UITween::SetUIHideByName);
}

UITween::List& UITween::totalTweenList() {
    struct Registry {
        List enabled;
    };
    // This is the list itself and not a copy, which is how Visit notices components enabled while
    // it runs.
    return State<Registry>().enabled;
}

void UITween::ShowTween(const TweenTargets& targets, bool ingorePreState) {
    Each(targets, [=](UITween& tween) {
        if (ingorePreState || !tween.isShow) tween.Show();
    });
}

void UITween::HideTween(const TweenTargets& targets, bool ingorePreState) {
    Each(targets, [=](UITween& tween) {
        if (ingorePreState || !tween.isHide) tween.Hide();
    });
}

void UITween::SetTweenShow(const TweenTargets& targets) {
    Each(targets, &UITween::SetShow);
}

void UITween::SetTweenTarget(const TweenTargets& targets) {
    Each(targets, &UITween::SetTarget);
}

void UITween::SetTweenHide(const TweenTargets& targets) {
    Each(targets, &UITween::SetHide);
}

void UITween::ToggleToState(const TweenTargets& targets, bool showFlag, bool ingorePreState, bool withoutTween) {
    if (withoutTween) {
        // Without a tween, shown means SetTarget and not SetShow, and ingorePreState plays no
        // part.
        showFlag ? SetTweenTarget(targets) : SetTweenHide(targets);
    } else {
        showFlag ? ShowTween(targets, ingorePreState) : HideTween(targets, ingorePreState);
    }
}

bool UITween::GetIsTweening(const std::string& tweenId) {
    const auto isMoving = [&](UITween* tween) { return tween->tweenName == tweenId && tween->isTweening; };
    return !tweenId.empty() && std::ranges::any_of(totalTweenList(), isMoving);
}

}  // namespace Velloq::Widget
}  // namespace nextstop
