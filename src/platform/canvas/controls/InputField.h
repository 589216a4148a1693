#pragma once

#include "platform/canvas/controls/Control.h"
#include "platform/canvas/graphics/Text.h"
#include "platform/input/DeviceEvent.h"

namespace nextstop {

/// One line of typed text. A tap starts the editing; Return, Escape or a touch elsewhere ends it.
class InputField : public Control {
public:
    static void Describe(Description<InputField>& d);

    /// Shows the text, from its left. It slides within its parent to keep the caret in view.
    Ref<Text> label;
    /// Active while there is no text.
    Ref<Object> placeholder;
    /// A child of the label, anchored at its left.
    Ref<Object> caret;
    /// 0 means any length.
    int characterLimit = 0;
    Event<std::string> onValueChanged, onEndEdit;

    std::string GetText() const { return EncodeUtf8(characters_); }
    /// Raises `onValueChanged` when that is a change.
    void SetText(const std::string& text);
    bool IsEditing() const { return editing_; }

    void OnEnable() override { Show(); }
    void OnDisable() override { SetEditing(false); }
    void OnFrame() override;
    void OnPointerClick(const Pointer& pointer) override;

private:
    void SetEditing(bool editing);
    void Take(const DeviceEvent& event);
    void Press(std::string_view key);
    float CaretOffset(size_t index) const;
    void Show();

    std::u32string characters_;
    size_t caretIndex_ = 0;
    bool editing_ = false;
    float slide_ = 0;
};

}  // namespace nextstop
