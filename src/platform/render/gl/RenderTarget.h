#pragma once

#include "platform/render/gl/Texture.h"

namespace nextstop {

/// A texture to draw into, with a depth buffer. Like its texture, it goes to GL when it is first bound.
class RenderTarget {
public:
    explicit RenderTarget(Pixels size) : texture_(std::make_shared<Texture>(size)) {}

    Pixels Size() const { return texture_->Size(); }
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }

    /// Draws to the whole of this target from here on; GlContext::BindScreen() goes back.
    void Bind();
    /// Binds it and reads what has been drawn.
    Bitmap ReadBack();
    unsigned GlName();

private:
    std::shared_ptr<Texture> texture_;
    GlObject depth_;
    GlObject framebuffer_;
};

}  // namespace nextstop
