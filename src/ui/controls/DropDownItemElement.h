#pragma once

#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/graphics/Text.h"
#include "platform/scene/Event.h"

namespace nextstop {

/// One line of a drop-down: a text, and a tick while it is the chosen one.
class DropDownItemElement : public Component {
public:
    static void Describe(Description<DropDownItemElement>& d);

    Ref<Image> checkImage;
    Ref<Text> elementText;
    Event<> toggleEvent;

    const std::string& text() const { return elementText->text; }
    /// Also names its object so.
    void SetText(const std::string& text) { object().name = elementText->text = text; }
    Object& elementRect() const { return object(); }
    Vec2 size() const { return transform().Size(); }
    bool Equals(const std::string& other) const { return text() == other; }
    bool Equals(const DropDownItemElement& other) const { return Equals(other.text()); }

    bool isOn() const { return _isOn; }
    void Toggle() { Toggle(!_isOn); }
    /// Raises the event when that is a change.
    void Toggle(bool flag);
    void SetToggleWithoutEvent(bool flag);
    void ToggleEvent();
    void UpdateState() { nextstop::SetEnabled(checkImage, _isOn); }

private:
    bool _isOn = true;
};

}  // namespace nextstop
