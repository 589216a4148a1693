/*
 * Wraps a texture in a framebuffer that GlName() builds at the first call and reuses after that.
 * Clear() and ReadBack() go through Bind(), so each leaves the target bound with its viewport set.
 */
#include "platform/render/gl/RenderTarget.h"

#include <GLES3/gl3.h>

namespace nextstop {

unsigned RenderTarget::GlName() {
    if (framebuffer_) return framebuffer_.Name();
    // Held locally until it proves complete: if the check below throws, framebuffer_ is still
    // empty and the next call starts afresh.
    GlObject framebuffer(GlObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->GlName(), 0);
    if (hasDepth_) {
        depth_ = GlObject(GlObject::Kind::Renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_.Name());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, Size().x, Size().y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.Name());
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("cannot draw into a target of {}x{}", Size().x, Size().y));
    }
    framebuffer_ = std::move(framebuffer);
    return framebuffer_.Name();
}

void RenderTarget::Bind() {
    const GLuint name = GlName();
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    glViewport(0, 0, Size().x, Size().y);
}

void RenderTarget::Clear(Color color) {
    Bind();
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

Bitmap RenderTarget::ReadBack() {
    Bind();
    Bitmap bitmap = Bitmap::Filled(Size(), kClear);
    glReadPixels(0, 0, Size().x, Size().y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL returns the bottom row first, while a Bitmap starts at the top. Rows are swapped from the
    // outside in: of five, 0 with 4 and 1 with 3, and row 2 stays.
    for (int top = 0, bottom = Size().y - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(&bitmap.At(0, top), &bitmap.At(0, top) + Size().x, &bitmap.At(0, bottom));
    }
    return bitmap;
}

}  // namespace nextstop
