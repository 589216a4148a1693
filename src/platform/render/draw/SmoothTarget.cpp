#include "platform/render/draw/SmoothTarget.h"

#include <GLES3/gl3.h>

#include <utility>

namespace nextstop {
namespace {

constexpr int kSamples = 4;

void Attach(const GlObject& buffer, GLenum attachment, GLenum format, Pixels size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

}  // namespace

SmoothTarget::SmoothTarget(Pixels size) : size_(size) {
    Bind();
    Attach(color_, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
    Attach(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        framebuffer_.Context().BindScreen();
        throw std::runtime_error(fmt::format("cannot draw the world at {}x{}", size.x, size.y));
    }
}

void SmoothTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
}

void SmoothTarget::CopyFrom(unsigned framebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void SmoothTarget::Show() {
    const GlContext& context = framebuffer_.Context();
    if (!detour_) {
        context.BindScreen();
        CopyFrom(framebuffer_.Name());
        if (!std::exchange(screenTried_, true) && glGetError() != GL_NO_ERROR) detour_.emplace(size_);
    }
    if (detour_) {
        detour_->Bind();
        CopyFrom(framebuffer_.Name());
        context.BindScreen();
        CopyFrom(detour_->GlName());
    }
    context.BindScreen();
}

}  // namespace nextstop
