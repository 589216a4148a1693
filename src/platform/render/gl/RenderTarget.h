#pragma once

#include "platform/render/gl/Texture.h"

namespace nextstop {

/// A texture to draw into. Like its texture, it goes to GL when it is first bound.
class RenderTarget {
public:
    enum class Depth { Buffered, None };

    explicit RenderTarget(Pixels size, Depth depth = Depth::Buffered)
        : texture_(std::make_shared<Texture>(size)), hasDepth_(depth == Depth::Buffered) {}

    Pixels Size() const { return texture_->Size(); }
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }

    /// Draws to the whole of this target from here on; GlContext::BindScreen() goes back.
    void Bind();
    /// Binds it and gives every pixel that colour.
    void Clear(Color color);
    /// Binds it and reads what has been drawn.
    Bitmap ReadBack();
    unsigned GlName();

private:
    std::shared_ptr<Texture> texture_;
    bool hasDepth_;
    GlObject depth_;
    GlObject framebuffer_;
};

}  // namespace nextstop
