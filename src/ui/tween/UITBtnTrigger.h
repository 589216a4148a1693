/*
 * Turns pointer events on its object into a show or hide request for a list of tween names. Each
 * handler passes its own event value to one private filter, which lets through only the value
 * equal to the type field.
 */
#pragma once

#include "platform/canvas/Pointer.h"
#include "platform/scene/Component.h"

namespace nextstop::Velloq::Widget {

/// Shows or hides tweens by name when its object is touched.
class UITBtnTrigger : public Component, public PointerHandler {
public:
    static void Describe(Description<UITBtnTrigger>& d);

    enum class UITweenButtonEventType { OnClick, OnUp, OnDown };
    // Must repeat the enumerators above, because reflection knows only those listed here.
    BOOST_DESCRIBE_NESTED_ENUM(UITweenButtonEventType, OnClick, OnUp, OnDown)

    UITweenButtonEventType type = UITweenButtonEventType::OnClick;
    bool useShow = true;
    std::vector<std::string> ids{""};

    // Does not look at the type field, so a direct call works for each setting.
    void Trigger() const;

    void OnPointerClick(const Pointer&) override { TriggerOn(UITweenButtonEventType::OnClick); }
    void OnPointerUp(const Pointer&) override { TriggerOn(UITweenButtonEventType::OnUp); }
    void OnPointerDown(const Pointer&) override { TriggerOn(UITweenButtonEventType::OnDown); }

private:
    void TriggerOn(UITweenButtonEventType event) const;
};

}  // namespace nextstop::Velloq::Widget
