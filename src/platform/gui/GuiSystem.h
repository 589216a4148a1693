#pragma once

#include "platform/canvas/Pointer.h"
#include "platform/canvas/paint/Painter.h"
#include "platform/gui/Gui.h"
#include "platform/gui/Widgets.h"
#include "platform/scene/Component.h"

namespace nextstop {

/// Asks the GUI's clients for their controls once a frame, drawn or not, and paints them over everything else.
class GuiSystem final : public System {
public:
    GuiSystem();
    ~GuiSystem() override;
    GuiSystem(const GuiSystem&) = delete;
    GuiSystem& operator=(const GuiSystem&) = delete;

    void Add(Component& client);

    const std::vector<GuiItem>& Items() const { return widgets_.Items(); }
    bool Covers(Vec2 point) const { return widgets_.Covers(point); }

    void Run(Phase phase) override;

private:
    void AskClients();

    std::vector<Ref<Component>> clients_;
    Widgets widgets_;
    bool typing_ = false;
    ShapeList controls_, pictures_;
    /// What the two lists point to, kept until they have been painted.
    Gui::Textures textures_;
    Painter painter_;
};

}  // namespace nextstop
