#pragma once

#include <functional>
#include <span>
#include <string>

#include "platform/canvas/paint/ShapeList.h"

namespace nextstop {

class Component;
class Widgets;

/// The immediate-mode GUI, drawn over the canvases: covers, read-outs and developer panels.
/// Its units run from the top left corner of the screen, which is always 720 of them high.
/// What follows "##" in a control's text is not shown, and tells two like controls apart.
class Gui {
public:
    using Body = std::function<void()>;
    using Textures = std::vector<std::shared_ptr<Texture>>;

    Gui(Widgets& widgets, ShapeList& pictures, Textures& textures, Vec2 screenSize);

    Vec2 Size() const { return screenSize_ / scale_; }
    /// From pixels from the lower left.
    Vec2 FromScreen(Vec2 point) const { return Vec2(point.x, screenSize_.y - point.y) / scale_; }

    /// Drawn over every control, turned clockwise about its centre. With no texture it is plain colour.
    void Picture(Rect rect, const std::shared_ptr<Texture>& texture, Color tint = kWhite, float degrees = 0);
    void Label(Rect rect, const std::string& text);
    bool Button(Rect rect, const std::string& text);
    /// A dark box whose body is laid out from top to bottom, and scrolls when it does not fit.
    void Box(Rect rect, const Body& body);
    /// A box that the player can drag by its title; `rect` follows it.
    void Window(const std::string& title, Rect& rect, const Body& body);

    // For the body of a box or a window. Those that edit a value answer whether they changed it.
    void Label(const std::string& text);
    bool Button(const std::string& text, Vec2 size = {});
    /// True in every frame while it is held.
    bool RepeatButton(const std::string& text, Vec2 size = {});
    bool Toggle(const std::string& text, bool& on);
    bool Slider(const std::string& text, float& value, float least, float most);
    bool TextField(const std::string& text, std::string& value);
    void Thumbnail(const std::shared_ptr<Texture>& texture, Vec2 size, Color tint = kWhite);
    /// Puts the next control beside the last one.
    void SameLine();

    /// Behind every box.
    void Line(Vec2 from, Vec2 to, Color color);

    // For editors, inside a box.

    /// Smaller type and tighter spacing.
    void Compact(const Body& body);
    /// Tells the controls in `body` from like ones elsewhere.
    void Scope(int id, const Body& body);
    /// One line of a tree, alone in its scope; with no `children` it is a leaf. True when the line is clicked.
    bool Branch(const std::string& text, bool selected, bool dimmed, const Body& children);
    /// A header that unfolds.
    void Section(const std::string& title, const Body& body);
    /// A label with one control beside it, which goes by that label.
    void Row(const std::string& label, bool editable, const Body& control);
    // Controls for a row. An entry answers true when Return is pressed.
    bool Numbers(std::span<float> numbers);
    bool Choice(const std::vector<std::string>& options, std::string& chosen);
    bool Entry(std::string& text);

private:
    void Panel(const std::string& name, int flags, const Body& body);
    void FixedPanel(Rect rect, int flags, const Body& body);

    Widgets& widgets_;
    ShapeList& pictures_;
    Textures& textures_;
    Vec2 screenSize_;
    /// Pixels for each unit.
    float scale_;
    int panelCount_ = 0;
};

/// For a component that has a GUI. It calls ShowGui(*this) when it is created.
class GuiClient {
public:
    virtual void OnGui(Gui& gui) = 0;

protected:
    ~GuiClient() = default;
};

/// From now on the component, which must be a GuiClient, is asked for its GUI once a frame while it is enabled.
void ShowGui(Component& client);
/// Whether a box, a window or a button of the GUI lay at that pixel when it was last laid out.
bool IsOverGui(Vec2 screenPoint);

}  // namespace nextstop
