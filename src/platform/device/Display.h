#pragma once

#include <vector>

#include "platform/input/DeviceEvent.h"
#include "platform/render/gl/GlContext.h"

namespace nextstop {

/// What the game shows itself on and is played through: a window, or nothing at all.
class Display {
public:
    virtual ~Display() = default;

    virtual Pixels Size() const = 0;
    virtual void Resize(Pixels size) = 0;
    /// What has happened since the last call.
    virtual std::vector<DeviceEvent> Poll() { return {}; }
    /// Shows the frame just drawn.
    virtual void Present() {}
    virtual void KeepAwake(bool /*awake*/) {}
    /// Brings up the on-screen keyboard, where there is one.
    virtual void AcceptTyping(bool /*accept*/) {}
};

class HeadlessDisplay final : public Display {
public:
    explicit HeadlessDisplay(Pixels size) : size_(size) {}

    Pixels Size() const override { return size_; }
    void Resize(Pixels size) override { size_ = size; }

private:
    Pixels size_;
};

/// A key's name as events spell it, from that name in any case; empty when there is no such key.
std::string KeyName(const std::string& name);

/// Opens a resizable window with an OpenGL ES 3 context. Throws when there is no display or no such context.
std::unique_ptr<Display> OpenWindow(const std::string& title, Pixels size);

}  // namespace nextstop
