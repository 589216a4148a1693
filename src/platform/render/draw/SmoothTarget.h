#pragma once

#include <optional>

#include "platform/render/gl/RenderTarget.h"

namespace nextstop {

/// A screen-sized target with four samples a pixel, which is what smooths the world's edges.
class SmoothTarget {
public:
    explicit SmoothTarget(Pixels size);

    Pixels Size() const { return size_; }
    void Bind() const;
    /// Averages the samples onto the screen, and leaves the screen bound.
    void Show();

private:
    void CopyFrom(unsigned framebuffer) const;

    Pixels size_;
    GlObject color_{GlObject::Kind::Renderbuffer};
    GlObject depth_{GlObject::Kind::Renderbuffer};
    GlObject framebuffer_{GlObject::Kind::Framebuffer};
    /// Samples can be averaged only into the same pixel format; a screen of another goes by way of this.
    std::optional<RenderTarget> detour_;
    bool screenTried_ = false;
};

}  // namespace nextstop
