/*
 * Edits one line of text held as code points, so that the caret index and the character limit
 * count characters and not UTF-8 bytes. A tap places the caret and starts the editing; from then
 * on OnFrame feeds each device event to Take, which inserts text, passes keys to Press or ends the
 * editing. Show then copies the state to the label, placeholder and caret. SetEditing is the one
 * place where editing starts or stops.
 */
#include "platform/canvas/controls/InputField.h"

#include "platform/device/Device.h"
#include "platform/input/InputState.h"

namespace nextstop {
namespace {

constexpr double kBlinkPeriod = 1;  // seconds
/// Room kept for the caret at the right edge, in design units.
constexpr float kCaretRoom = 4;

}  // namespace

void InputField::Describe(Description<InputField>& d) {
    d.Base<Control>()
        .Field("label", &InputField::label)
        .Field("placeholder", &InputField::placeholder)
        .Field("caret", &InputField::caret)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit);
    d.Field("text", &InputField::GetText, &InputField::SetText).ReadOnly("editing", &InputField::IsEditing);
}

void InputField::SetText(const std::string& text) {
    std::u32string characters = DecodeUtf8(text);
    if (characterLimit > 0) characters = characters.substr(0, characterLimit);
    if (characters == characters_) return;
    characters_ = std::move(characters);
    caretIndex_ = characters_.size();
    // A template only stores the text; OnEnable shows it later.
    if (object().IsTemplate()) return;
    Show();
    onValueChanged.Raise(GetText());
}

void InputField::OnPointerClick(const Pointer& pointer) {
    if (!IsInteractable() || !label) return;
    const float offset = pointer.In(label->transform()).x - label->transform().LocalRect().min.x;
    caretIndex_ = 0;
    // Steps past each character whose middle is left of the tap. With edges at 0, 10 and 20, a tap
    // at 14 passes the first (0 + 10 < 28) and stops at the second (10 + 20 > 28).
    while (caretIndex_ < characters_.size() && CaretOffset(caretIndex_) + CaretOffset(caretIndex_ + 1) < 2 * offset) {
        ++caretIndex_;
    }
    SetEditing(true);
}

void InputField::OnFrame() {
    // The loop walks a copy, so handlers raised on the way cannot disturb it. Editing is checked
    // for each event, because a Return may end it halfway through the list.
    for (const DeviceEvent& event : std::vector(State<InputState>().events)) {
        if (editing_) Take(event);
    }
    Show();
}

void InputField::SetEditing(bool editing) {
    // Asking for the present state does nothing, so disabling an idle field raises no onEndEdit.
    if (std::exchange(editing_, editing) == editing) return;
    State<Device>().WantTyping(editing);
    if (!editing) onEndEdit.Raise(GetText());
}

void InputField::Take(const DeviceEvent& event) {
    // Compared at the end, so an event that brings several characters raises onValueChanged once.
    const std::u32string before = characters_;
    if (const auto* typing = std::get_if<TypingEvent>(&event)) {
        for (const char32_t character : DecodeUtf8(typing->text)) {
            const bool hasRoom = characterLimit <= 0 || std::ssize(characters_) < characterLimit;
            if (hasRoom && character >= ' ') characters_.insert(caretIndex_++, 1, character);
        }
    } else if (const auto* key = std::get_if<KeyEvent>(&event); key && key->down) {
        Press(key->name);
    } else if (const auto* touch = std::get_if<TouchEvent>(&event); touch && touch->phase == TouchPhase::Began) {
        SetEditing(transform().LocalRect().Contains(Pointer{.position = touch->position}.In(transform())));
    }
    if (characters_ != before) onValueChanged.Raise(GetText());
}

void InputField::Press(std::string_view key) {
    if (key == "Return" || key == "Keypad Enter" || key == "Escape") SetEditing(false);
    if (key == "Backspace" && caretIndex_ > 0) characters_.erase(--caretIndex_, 1);
    // At the end of the text this erases nothing, so unlike Backspace it needs no guard.
    if (key == "Delete") characters_.erase(caretIndex_, 1);
    if (key == "Left" && caretIndex_ > 0) --caretIndex_;
    if (key == "Right" && caretIndex_ < characters_.size()) ++caretIndex_;
    if (key == "Home") caretIndex_ = 0;
    if (key == "End") caretIndex_ = characters_.size();
}

float InputField::CaretOffset(size_t index) const {
    return label->WidthOf(EncodeUtf8(std::u32string_view(characters_).substr(0, index)));
}

void InputField::Show() {
    SetActive(placeholder, characters_.empty());
    SetActive(caret, editing_ && std::fmod(Clock::Real(), kBlinkPeriod) < kBlinkPeriod * 0.6);
    if (!label) return;
    label->text = GetText();
    const float offset = editing_ ? CaretOffset(caretIndex_) : 0;
    if (caret) caret->transform().SetAnchoredPosition({offset, 0});

    Transform& line = label->transform();
    // Keeps the caret, drawn at offset - slide, between 0 and the line's width less its room. With
    // a width of 100 and an offset of 130, a slide of 0 becomes 34 and the caret shows at 96.
    // Outside editing the offset is 0, which brings the start of the text back.
    const float slide = Clamp(slide_, offset + kCaretRoom - line.Size().x, offset);
    // Moves by the difference alone, so the label keeps the position it was laid out with.
    line.SetAnchoredPosition(line.AnchoredPosition() + Vec2(std::exchange(slide_, slide) - slide, 0));
}

}  // namespace nextstop
