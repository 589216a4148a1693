/*
 * Remembers one GL context per thread and ties GL names to its life. Current() returns the
 * remembered context, or opens one without a surface and adopts it. Each GlObject made with a kind
 * holds a shared pointer to that context, creates its name there and deletes it when destroyed, so
 * the context closes only after its last holder has gone.
 */
#include "platform/render/gl/GlContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

namespace nextstop {
namespace {

/// Mirrors GL's own per-thread current context, and owns nothing.
thread_local std::weak_ptr<GlContext> currentContext;

class SurfacelessContext final : public GlContext {
public:
    SurfacelessContext() : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)) {
        const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        if (eglInitialize(display_, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
            context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
        }
        // Made current with no surface, so there is no window framebuffer behind it: drawing needs
        // a framebuffer object.
        if (!context_ || !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
            throw std::runtime_error(fmt::format("OpenGL ES 3 is not available (EGL error {:#x})", eglGetError()));
        }
    }

    // The display stays initialised: it is the process's, and the next context opens quickly on it.
    ~SurfacelessContext() override {
        // Released first, since EGL puts off destroying a context that is still current.
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
    }

private:
    EGLDisplay display_;
    EGLContext context_ = EGL_NO_CONTEXT;
};

}  // namespace

std::shared_ptr<GlContext> GlContext::Current() {
    std::shared_ptr<GlContext> context = currentContext.lock();
    // The local pointer keeps the new context alive: currentContext is weak and would expire at
    // once.
    if (!context) Adopt(context = std::make_shared<SurfacelessContext>());
    return context;
}

// Stores a weak pointer and makes no GL call. The caller must keep the context alive, or the next
// Current() opens a surfaceless one.
void GlContext::Adopt(const std::shared_ptr<GlContext>& context) {
    currentContext = context;
}

void GlContext::SetScreen(unsigned framebuffer, Pixels size) {
    screenFramebuffer_ = framebuffer;
    screenSize_ = size;
}

void GlContext::BindScreen() const {
    glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
    glViewport(0, 0, screenSize_.x, screenSize_.y);
}

GlObject::GlObject(Kind kind) : context_(GlContext::Current()), kind_(kind) {
    switch (kind) {
        case Kind::Texture: glGenTextures(1, &name_); break;
        case Kind::Buffer: glGenBuffers(1, &name_); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name_); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name_); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name_); break;
        case Kind::Program: name_ = glCreateProgram(); break;
    }
}

// The swap hands the old name to `other`, whose destructor deletes it. The move constructor uses
// this too, swapping with a fresh object, so that the source is left with name 0.
GlObject& GlObject::operator=(GlObject&& other) noexcept {
    std::swap(context_, other.context_);
    std::swap(kind_, other.kind_);
    std::swap(name_, other.name_);
    return *this;
}

// The name is deleted in the body, before context_ is released as a member, so the context still
// exists even if this was its last holder.
GlObject::~GlObject() {
    if (name_ == 0) return;
    switch (kind_) {
        case Kind::Texture: glDeleteTextures(1, &name_); break;
        case Kind::Buffer: glDeleteBuffers(1, &name_); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name_); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name_); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name_); break;
        case Kind::Program: glDeleteProgram(name_); break;
    }
}

}  // namespace nextstop
