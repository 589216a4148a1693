#pragma once

#include <optional>
#include <string>

#include "platform/canvas/paint/ShapeList.h"

struct ImGuiContext;

namespace nextstop {

/// A label or a control of the GUI, as the last frame showed it.
struct GuiItem {
    std::string text;
    /// In pixels from the lower left.
    Vec2 center;
};

/// Runs Dear ImGui for `Gui`. It sleeps through the frames that ask for no control, as nearly all of them do.
class Widgets {
public:
    /// The screen's height in GUI units.
    static constexpr float kHeight = 720;

    /// Starts this frame's controls, unless they have been started.
    void Wake(Vec2 screenSize);
    /// Records the control just made.
    void Note(std::string_view text);
    /// Ends the frame, and adds what it shows to the list.
    void Finish(ShapeList& list);

    const std::vector<GuiItem>& Items() const { return items_; }
    /// Whether a box, a window or a button lies at that pixel.
    bool Covers(Vec2 point) const;
    bool WantsTyping() const { return wantsTyping_; }

private:
    void Create();
    void Feed();
    Vec2 ToScreen(Vec2 point) const { return {point.x * scale_, (kHeight - point.y) * scale_}; }

    std::shared_ptr<ImGuiContext> context_;
    std::optional<Texture> font_;
    bool awake_ = false;
    bool wantsTyping_ = false;
    float scale_ = 1;
    std::vector<GuiItem> items_;
    std::vector<Rect> panels_;
};

}  // namespace nextstop
