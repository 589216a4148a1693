#pragma once

#include "platform/canvas/Appearance.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/graphics/Graphic.h"
#include "platform/canvas/paint/Painter.h"
#include "platform/canvas/pointer/PointerRouter.h"

namespace nextstop {

/// Lays out, draws and hit-tests every canvas. Only the drawing needs GL.
class Canvases final : public System {
public:
    Canvases();

    void Add(Canvas& canvas);

    /// Fits the canvases to the screen and runs their layouts. It is done every frame, before drawing.
    void LayOut();
    /// The object of the topmost graphic that takes touches at that pixel, or null.
    Object* HitTest(Vec2 point) const;
    /// The texts that can be seen, from back to front and without their tags.
    std::vector<std::string> VisibleTexts() const;

    void Run(Phase phase) override;

private:
    struct Shown {
        Graphic* graphic;
        Appearance appearance;
    };

    std::vector<Canvas*> Roots() const;
    /// From back to front.
    std::vector<Shown> Gather() const;
    static void Gather(const Object& object, Appearance appearance, std::vector<Shown>& shown);
    void Draw();

    /// Oldest first: among equal sort orders the newer canvas is on top.
    std::vector<Ref<Canvas>> canvases_;
    PointerRouter router_{*this};
    ShapeList list_;
    Painter painter_;
};

}  // namespace nextstop
