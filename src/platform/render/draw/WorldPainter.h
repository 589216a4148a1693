#pragma once

#include "platform/render/Camera.h"
#include "platform/render/draw/EffectPainter.h"
#include "platform/render/draw/SkyPainter.h"
#include "platform/render/draw/SmoothTarget.h"
#include "platform/render/draw/SurfacePainter.h"

namespace nextstop {

/// Draws the stage through each of its cameras onto the screen. Making one needs GL.
class WorldPainter {
public:
    void Paint(const Stage& stage);

private:
    void PaintCamera(const Camera& camera, const Stage& stage, const Lighting& lighting);
    void PaintSeeThrough(DrawList& list);

    SurfacePainter surfaces_;
    EffectPainter effects_;
    SkyPainter sky_;
    std::optional<SmoothTarget> target_;
};

}  // namespace nextstop
