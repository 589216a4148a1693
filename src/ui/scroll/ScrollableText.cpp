/*
 * Cuts each appended message into coloured lines by the width of the text area and adds them to a
 * text component. Append has splitMessage fill nowMessage, then copies those lines to messages and
 * to the shown text. The size of messages, a count of lines, sets the height. The width is
 * measured anew every frame, but lines already added keep their breaks.
 */
#include "ui/scroll/ScrollableText.h"

#include "platform/canvas/text/RichText.h"
#include "platform/reflect/Text.h"

namespace nextstop {

void ScrollableText::Describe(Description<ScrollableText>& d) {
    using Self = ScrollableText;
    d.Field("pageCount", &Self::pageCount)
        .Field("textCompoment", &Self::textCompoment)
        .Field("fontSizeScale", &Self::fontSizeScale)
        .Field("scrollbar", &Self::scrollbar)
        .Field("colorFormat", &Self::colorFormat);
    d.State("messages", &Self::messages)
        .State("nowMessage", &Self::nowMessage)
        .State("heightLineCountLimit", &Self::heightLineCountLimit)
        .State("widthCharLimit", &Self::widthCharLimit)
        .ReadOnly("rectSize", &Self::rectSize);
    // A member pointer carries no default arguments, so the form without a colour is registered
    // through a wrapper.
    d.Method("Append", &Self::Append)
        .Method("Append", [](Self& self, const std::string& message) { self.Append(message); })
        .Method("ClearMessage", &Self::ClearMessage)
        .Method("CaculateLimitValues", &Self::CaculateLimitValues)
        .Method("GetTargetHeight", &Self::GetTargetHeight)
        .Method("splitMessage", &Self::splitMessage)
        .Method("GetAddShowMessage", &Self::GetAddShowMessage)
        .Method("GetColorHexString", &GetColorHexString)
        .Method("TenToHex", &TenToHex)
        .Method("GetStringLine", &GetStringLine);
}

void ScrollableText::Append(const std::string& messageStr, Color targetColor) {
    // A message can come before the first frame has measured the area, while the limit is still 0.
    if (widthCharLimit <= 0) CaculateLimitValues();
    splitMessage(messageStr, targetColor);
    messages.insert(messages.end(), nowMessage.begin(), nowMessage.end());
    textCompoment->text += GetAddShowMessage();
    FitHeight();
}

void ScrollableText::ClearMessage() {
    if (scrollbar) scrollbar->SetValue(1);
    messages.clear();
    nowMessage.clear();
    textCompoment->text.clear();
    FitHeight();
}

void ScrollableText::FitHeight() {
    // With a pageCount of 10, 3 lines still get the height of 10, and 12 lines get that of 12.
    textCompoment->transform().SetSize(1, GetTargetHeight(std::max(pageCount, static_cast<int>(messages.size()))));
}

void ScrollableText::CaculateLimitValues() {
    rectSize = textCompoment->transform().Size();
    // Cells are held at 1 or more, which rules out a division by zero. An area of 400 by 200, font
    // size 20 and scale (0.5, 1) give 40 characters by 10 lines.
    const Vec2 cells = glm::floor(rectSize / glm::max(fontSizeScale * textCompoment->fontSize, 1.0f));
    widthCharLimit = static_cast<int>(cells.x);
    heightLineCountLimit = static_cast<int>(cells.y);
}

float ScrollableText::GetTargetHeight(int count) const {
    return fontSizeScale.y * textCompoment->fontSize * static_cast<float>(count);
}

void ScrollableText::splitMessage(const std::string& sourceStr, Color targetColor) {
    const std::string format = ReplaceAll(colorFormat, "{0}", GetColorHexString(targetColor));
    // With a width of 0 the loop below would never advance.
    const size_t width = std::max(widthCharLimit, 1);
    nowMessage.clear();
    for (const std::string& piece : Split(sourceStr, '\n')) {
        // For a piece of blanks alone, npos + 1 wraps to 0, so it becomes empty and yields no
        // line. Decoding before the cut keeps multi-byte characters whole.
        const std::u32string characters = DecodeUtf8(piece.substr(0, piece.find_last_not_of(" \t\r") + 1));
        for (size_t start = 0; start < characters.size(); start += width) {
            const std::string line = GetStringLine(EncodeUtf8(characters.substr(start, width)), start > 0);
            nowMessage.push_back(ReplaceAll(format, "{1}", line));
        }
    }
}

std::string ScrollableText::GetAddShowMessage() const {
    return nowMessage.empty() ? "" : fmt::format("\n{}", fmt::join(nowMessage, "\n"));
}

std::string ScrollableText::GetColorHexString(Color color) {
    std::string hex = "#";
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        // A channel of 0.5 makes 127.5, which rounds to 128 and is written as 80.
        hex += TenToHex(static_cast<int>(std::lround(Clamp01(channel) * 255)));
    }
    return hex;
}

}  // namespace nextstop
