#include "platform/device/Device.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <utility>

#include "platform/app/Application.h"
#include "platform/app/Clock.h"
#include "platform/input/InputState.h"
#include "platform/render/Camera.h"
#include "platform/render/gl/RenderTarget.h"

namespace nextstop {

Device::Device() : input_(State<InputState>()) {
    // Pictures and meshes get pages of their own, so that freeing one leaves no hole in the heap.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    const Options& options = Application::Current().GetOptions();
    const Pixels size(options.width, options.height);
    display_ = options.headless ? std::make_unique<HeadlessDisplay>(size) : OpenWindow("Next Stop", size);
    State<ScreenShape>().size = [this] { return Vec2(display_->Size()); };
}

Device::~Device() {
    State<ScreenShape>().size = nullptr;
}

void Device::ShowFrame(double seconds) {
    std::ranges::move(display_->Poll(), std::back_inserter(pending_));
    BeginDrawing(0);
    Application::Current().RunFrame(seconds, true);
    display_->Present();
}

void Device::DrawInto(RenderTarget& target) {
    BeginDrawing(target.GlName());
    Application::Current().Draw();
    context_->SetScreen(0, display_->Size());
}

Bitmap Device::Capture() {
    RenderTarget target(display_->Size());
    DrawInto(target);
    Bitmap picture = target.ReadBack();
    for (Rgba8& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

void Device::BeginDrawing(unsigned framebuffer) {
    context_ = GlContext::Current();
    context_->counts = {};
    context_->SetScreen(framebuffer, display_->Size());
    context_->BindScreen();
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Device::Run(Phase phase) {
    if (phase != Phase::Input && phase != Phase::Paused) return;
    input_.BeginFrame();
    if (std::exchange(releasePointers_, false)) input_.CancelTouches();
    for (const DeviceEvent& event : std::exchange(pending_, {})) Deliver(event);
    input_.RampKeyAxes(Clock::RealDelta());
}

void Device::Deliver(const DeviceEvent& event) {
    Application& app = Application::Current();
    if (const auto* focus = std::get_if<FocusEvent>(&event)) {
        app.SetFocused(focus->focused);
    } else if (const auto* pause = std::get_if<PauseEvent>(&event)) {
        app.SetPaused(PauseReason::Device, pause->paused);
    } else if (std::holds_alternative<QuitEvent>(event)) {
        app.Quit();
    } else {
        input_.Take(event);
    }
}

// Touches are cancelled as the next frame starts, where the canvas hears of it in order with the other events.
void Device::ReleasePointers() {
    releasePointers_ = true;
    input_.ZeroScreenAxes();
}

void Device::OnSceneChange() {
    ReleasePointers();
    // The old scene's memory goes back to the system, which is what a phone judges an app by.
    malloc_trim(0);
}

void Device::OnPause(bool paused) {
    if (paused) ReleasePointers();
}

void Device::OnFocus(bool focused) {
    if (focused) return;
    ReleasePointers();
    input_.ReleaseKeys();
}

}  // namespace nextstop
