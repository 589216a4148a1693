#pragma once

#include "platform/canvas/Pointer.h"
#include "platform/scene/Component.h"

namespace nextstop {

/// An on-screen button that a bus reads directly, with no axis between them.
class ZuvUIController : public Component, public PointerHandler {
public:
    static void Describe(Description<ZuvUIController>& d) {
        d.Field("responseSpeed", &ZuvUIController::responseSpeed).State("input", &ZuvUIController::input);
    }

    float responseSpeed = 3;  ///< Of `input`, a second.
    float input = 0;          ///< 0..1

    void OnPointerDown(const Pointer&) override { held_ = true; }
    void OnPointerUp(const Pointer&) override { Release(); }
    void OnDisable() override { Release(); }
    void OnFrame() override {
        if (held_) input = MoveTowards(input, 1, responseSpeed * Clock::Delta());
    }

private:
    void Release() {
        held_ = false;
        input = 0;
    }

    bool held_ = false;
};

/// The same, for a bus's second set of buttons.
class ZuvOverlayController : public ZuvUIController {
public:
    static void Describe(Description<ZuvOverlayController>& d) { d.Base<ZuvUIController>(); }
};

}  // namespace nextstop
