#pragma once

#include "platform/canvas/CanvasGroup.h"
#include "support/GameTest.h"

namespace nextstop {

/// A 1280x720 screen, whose centre is the pixel (640, 360).
class CanvasTest : public GameTest {
protected:
    /// Brings in a screen with these children, written as in a template file.
    Object& Show(std::string_view children) {
        Object& screen = Spawn(fmt::format(R"({{"template": "UI/Screen", "children": [{}]}})", children));
        StepFrames();
        return screen;
    }

    void Touch(const char* action, Vec2 point, int finger = 0) {
        Do("pointer", action, point.x, point.y, finger);
        StepFrames();
    }

    /// Presses and moves over several frames, and leaves the finger down.
    void Drag(Vec2 from, Vec2 to, int frames = 10) {
        Touch("down", from);
        for (int i = 1; i <= frames; ++i) Touch("move", Lerp(from, to, float(i) / frames));
    }

    static Object& Named(std::string_view name) { return *Ref<Object>(FindObject(name)); }

    /// Left, bottom, right and top, to the nearest pixel.
    static std::array<int, 4> Edges(std::string_view name) {
        const Rect bounds = ScreenBounds(Named(name).transform());
        const glm::ivec4 edges = glm::round(Vec4(bounds.min, bounds.max));
        return {edges.x, edges.y, edges.z, edges.w};
    }
};

}  // namespace nextstop
