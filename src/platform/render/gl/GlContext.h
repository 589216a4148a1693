#pragma once

#include <memory>

#include "platform/math/Math.h"

namespace nextstop {

/// A size or a position in whole pixels.
using Pixels = glm::ivec2;

/// The thread's OpenGL ES 3 context. Every GL object shares the ownership of it, so it outlives them in whatever
/// order they go, and a run that draws nothing never opens one.
class GlContext {
public:
    virtual ~GlContext() = default;

    /// The context in use; with none, opens one that needs no display. Throws when there is no OpenGL ES 3.
    static std::shared_ptr<GlContext> Current();
    /// Has Current() answer with a window's context, which must be current in GL.
    static void Adopt(const std::shared_ptr<GlContext>& context);

    /// Names the framebuffer that the frame is drawn into: the window's own, or a screenshot's.
    void SetScreen(unsigned framebuffer, Pixels size);
    /// Draws to the whole screen from here on.
    void BindScreen() const;
    Pixels ScreenSize() const { return screenSize_; }

    /// What has been drawn since the counts were last reset, which happens as a frame's drawing starts.
    struct Counts {
        int drawCalls = 0;
        int triangles = 0;
    } counts;

private:
    unsigned screenFramebuffer_ = 0;
    Pixels screenSize_{0};
};

/// Owns one named GL object.
class GlObject {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    GlObject() = default;
    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept { *this = std::move(other); }
    GlObject& operator=(GlObject&& other) noexcept;
    ~GlObject();

    explicit operator bool() const { return name_ != 0; }
    unsigned Name() const { return name_; }
    GlContext& Context() const { return *context_; }

private:
    std::shared_ptr<GlContext> context_;
    Kind kind_ = Kind::Texture;
    unsigned name_ = 0;
};

}  // namespace nextstop
