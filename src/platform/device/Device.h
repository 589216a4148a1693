#pragma once

#include "platform/app/State.h"
#include "platform/device/Display.h"
#include "platform/render/gl/Bitmap.h"

namespace nextstop {

class RenderTarget;
struct InputState;

/// Ties the application to its display: feeds it the player's events and gives its frames somewhere to go.
class Device final : public System {
public:
    /// Opens the window, unless the application is headless. Throws when that cannot be done.
    Device();
    ~Device() override;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    Display& GetDisplay() { return *display_; }

    /// Queues an event for the next frame, as if the display had sent it.
    void Send(DeviceEvent event) { pending_.push_back(std::move(event)); }

    /// Counts the text fields being edited: the display takes typing while there is any.
    void WantTyping(bool wanted) { display_->AcceptTyping((typists_ += wanted ? 1 : -1) > 0); }

    /// Runs one frame of the application on the window, `seconds` after the one before.
    void ShowFrame(double seconds);
    /// Draws the world as it stands into a target of the screen's size.
    void DrawInto(RenderTarget& target);
    /// Draws the world as it stands into a picture of the screen's size.
    Bitmap Capture();

    void Run(Phase phase) override;
    void OnSceneChange() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;

private:
    void BeginDrawing(unsigned framebuffer);
    void ReleasePointers();
    void Deliver(const DeviceEvent& event);

    InputState& input_;
    std::unique_ptr<Display> display_;
    /// Held from the first drawing on, so that a headless context is opened only once.
    std::shared_ptr<GlContext> context_;
    std::vector<DeviceEvent> pending_;
    int typists_ = 0;
    bool releasePointers_ = false;
};

}  // namespace nextstop
