#pragma once

#include "platform/canvas/controls/Slider.h"
#include "platform/canvas/graphics/Text.h"

namespace nextstop {

/// A log console: it wraps and colours what is appended, and grows its text so that a scroll view can show it all.
class ScrollableText : public Component {
public:
    static void Describe(Description<ScrollableText>& d);

    int pageCount = 10;  ///< the least height, in lines
    Ref<Text> textCompoment;
    /// A character's width and a line's height, in font sizes.
    Vec2 fontSizeScale{1};
    Ref<Scrollbar> scrollbar;
    std::string colorFormat = "<color={0}>{1}</color>";

    void Append(const std::string& messageStr, Color targetColor = kWhite);
    void ClearMessage();
    size_t MessageCount() const { return messages.size(); }
    void CaculateLimitValues();
    float GetTargetHeight(int count) const;
    /// Makes the lines of one message the latest ones.
    void splitMessage(const std::string& sourceStr, Color targetColor);
    /// The latest lines, each on a new line.
    std::string GetAddShowMessage() const;
    /// "#RRGGBBAA".
    static std::string GetColorHexString(Color color);
    static std::string TenToHex(int byte) { return fmt::format("{:02X}", byte & 0xff); }
    static std::string GetStringLine(const std::string& current, bool addTab) {
        return addTab ? "    " + current : current;
    }

    void OnFirstFrame() override { ClearMessage(); }
    void OnFrame() override { CaculateLimitValues(); }

private:
    void FitHeight();

    std::vector<std::string> messages, nowMessage;
    int heightLineCountLimit = 2;
    int widthCharLimit = 0;
    Vec2 rectSize;
};

}  // namespace nextstop
