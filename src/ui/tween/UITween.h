#pragma once

#include "ui/tween/ShowHideTween.h"

namespace nextstop {

/// The older show and hide component, which the title, the garage and the level address by name. It has no root object
/// and no events. Its operations by name search the active objects at every call.
class UITween : public ShowHideTween {
public:
    static void Describe(Description<UITween>& d);

    enum class UITweenType { uiPosition, uiScale, uiRotate, uiRectTransfrom, uiColor };
    BOOST_DESCRIBE_NESTED_ENUM(UITweenType, uiPosition, uiScale, uiRotate, uiRectTransfrom, uiColor)

    using List = std::vector<Ref<UITween>>;

    UITweenType tweenType = UITweenType::uiPosition;
    Ref<UITween> saveInPlay;

    /// The components on active objects.
    static List All();

    // Each acts on those of `list` that have the name, or with `ignoreName` on all of them, whatever their state.
    static void ShowTween(const std::string& tweenId, const List& list = All(), bool ignoreName = false);
    static void HideTween(const std::string& tweenId, const List& list = All(), bool ignoreName = false);
    static void SetTweenShow(const std::string& tweenId, const List& list = All(), bool ignoreName = false);
    static void SetTweenTarget(const std::string& tweenId, const List& list = All(), bool ignoreName = false);
    static void SetTweenHide(const std::string& tweenId, const List& list = All(), bool ignoreName = false);
    static bool GetIsTweening(const std::string& tweenId, const List& list = All(), bool ignoreName = false);

private:
    std::optional<Channel> FindChannel() override { return ChannelOf(static_cast<Property>(tweenType)); }
    void PlayName(const std::string& name, bool show) override { show ? ShowTween(name) : HideTween(name); }
};

}  // namespace nextstop
