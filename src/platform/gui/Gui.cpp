/*
 * Lays out the basic controls with ImGui, in units that scale_ relates to pixels. Labels, buttons
 * and boxes that take a Rect open a fixed panel of their own, and Window opens a movable one; the
 * overloads without a Rect draw into whichever panel is running its body. Both kinds of panel end
 * in Panel, which pairs ImGui's Begin and End. Pictures bypass ImGui and go to a shape list of
 * their own.
 */
#include "platform/gui/Gui.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "platform/canvas/paint/Brush.h"
#include "platform/gui/Widgets.h"

namespace nextstop {
namespace {

constexpr int kBare = ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollbar;

ImVec2 ToIm(Vec2 vector) {
    return {vector.x, vector.y};
}

}  // namespace

Gui::Gui(Widgets& widgets, ShapeList& pictures, Textures& textures, Vec2 screenSize)
    : widgets_(widgets),
      pictures_(pictures),
      textures_(textures),
      screenSize_(screenSize),
      scale_(screenSize.y / Widgets::kHeight) {}

void Gui::Picture(Rect rect, const std::shared_ptr<Texture>& texture, Color tint, float degrees) {
    Mat4 toScreen = glm::mat4_cast(AngleAxis(-degrees, kForward)) * scale_;
    // Replaces the whole last column, since the scaling above also touched its w. GUI units run
    // down and pixels run up, hence the subtraction: at 1080 pixels high the scale is 1.5, and a
    // centre of (100, 100) lands on (150, 930).
    toScreen[3] = {rect.Center().x * scale_, screenSize_.y - rect.Center().y * scale_, 0, 1};
    textures_.push_back(texture);
    const Vec2 half = rect.Size() / 2.0f;
    Brush{pictures_, toScreen}.Quad(texture.get(), {-half, half}, Brush::WholeOf(texture.get()), tint);
}

void Gui::Label(Rect rect, const std::string& text) {
    FixedPanel(rect, kBare | ImGuiWindowFlags_NoInputs, [&] {
        // The shadow goes first, 1.5 units down and to the right, so that the text covers it.
        ImGui::GetWindowDrawList()->AddText(ToIm(rect.min + 1.5f), IM_COL32_BLACK, text.c_str());
        ImGui::TextUnformatted(text.c_str());
        widgets_.Note(text);
    });
}

bool Gui::Button(Rect rect, const std::string& text) {
    bool pressed = false;
    // A bare panel has no padding, so a button of the panel's size fills it exactly.
    FixedPanel(rect, kBare, [&] { pressed = Button(text, rect.Size()); });
    return pressed;
}

void Gui::Box(Rect rect, const Body& body) {
    FixedPanel(rect, 0, body);
}

void Gui::Window(const std::string& title, Rect& rect, const Body& body) {
    widgets_.Wake(screenSize_);
    // The position is imposed only when the window appears, or each frame would undo the player's
    // dragging. The size is imposed every frame, and `rect` gets the current position before the
    // body runs.
    ImGui::SetNextWindowPos(ToIm(rect.min), ImGuiCond_Appearing);
    ImGui::SetNextWindowSize(ToIm(rect.Size()));
    Panel(title, 0, [&] {
        rect = Rect::At({ImGui::GetWindowPos().x, ImGui::GetWindowPos().y}, rect.Size());
        body();
    });
}

void Gui::FixedPanel(Rect rect, int flags, const Body& body) {
    widgets_.Wake(screenSize_);
    ImGui::SetNextWindowPos(ToIm(rect.min));
    ImGui::SetNextWindowSize(ToIm(rect.Size()));
    // The number is the panel's place in the order of calls, and it is ImGui's identity for the
    // panel. State such as scrolling therefore follows that order from frame to frame.
    Panel(fmt::format("##{}", panelCount_++), flags | ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoMove, body);
}

void Gui::Panel(const std::string& name, int flags, const Body& body) {
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ToIm(Vec2(flags & ImGuiWindowFlags_NoBackground ? 0 : 10)));
    ImGui::Begin(name.c_str(), nullptr, flags | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse);
    // Begin has already used the padding, so it is removed before the body can open anything that
    // would inherit it.
    ImGui::PopStyleVar();
    try {
        body();
    } catch (...) {
        // ImGui needs an End for each Begin, also when the body throws.
        ImGui::End();
        throw;
    }
    ImGui::End();
}

void Gui::Label(const std::string& text) {
    // The text is an argument and not the format, so a percent sign in it is shown as it is.
    ImGui::TextWrapped("%s", text.c_str());
    widgets_.Note(text);
}

bool Gui::Button(const std::string& text, Vec2 size) {
    const bool pressed = ImGui::Button(text.c_str(), ToIm(size));
    widgets_.Note(text);
    return pressed;
}

bool Gui::RepeatButton(const std::string& text, Vec2 size) {
    Button(text, size);
    // Both questions are about ImGui's last item, so no other control may come between them and
    // the button.
    return ImGui::IsItemActive() && ImGui::IsItemHovered();
}

bool Gui::Toggle(const std::string& text, bool& on) {
    const bool changed = ImGui::Checkbox(text.c_str(), &on);
    widgets_.Note(text);
    return changed;
}

bool Gui::Slider(const std::string& text, float& value, float least, float most) {
    // The clamp flag also holds numbers typed into the slider to the range.
    const bool changed = ImGui::SliderFloat(text.c_str(), &value, least, most, "%.2f", ImGuiSliderFlags_AlwaysClamp);
    widgets_.Note(text);
    return changed;
}

bool Gui::TextField(const std::string& text, std::string& value) {
    const bool changed = ImGui::InputText(text.c_str(), &value);
    widgets_.Note(text);
    return changed;
}

void Gui::Thumbnail(const std::shared_ptr<Texture>& texture, Vec2 size, Color tint) {
    textures_.push_back(texture);
    const Rect uv = Brush::WholeOf(texture.get());
    // ImGui takes the upper left corner first, and the picture's top is at the larger v. A
    // rectangle from (0, 0) to (1, 1) is passed as (0, 1) and (1, 0).
    ImGui::Image(texture.get(), ToIm(size), {uv.min.x, uv.max.y}, {uv.max.x, uv.min.y},
                 {tint.r, tint.g, tint.b, tint.a});
}

void Gui::SameLine() {
    ImGui::SameLine();
}

}  // namespace nextstop
