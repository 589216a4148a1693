#pragma once

#include "platform/canvas/Pointer.h"
#include "shell/garage/Garage.h"

namespace nextstop {

/// On a touch area: a drag swings the camera round the garage's stage, which turns by itself while it is left alone.
class StageOrbit : public Component, public DragHandler {
public:
    /// How one bus is framed, in metres.
    struct Framing {
        static void Describe(Description<Framing>& d);

        float distance = 14;
        /// Of the point looked at.
        float height = 1;
    };

    static void Describe(Description<StageOrbit>& d);

    Ref<Garage> garage;
    Ref<Object> camera, turntable;
    /// In the order of the buses.
    std::vector<Framing> framings;
    // Degrees.
    float yaw = 0, pitch = 10;
    float minPitch = 3, maxPitch = 24;
    float turnSpeed = 12;  ///< a second
    /// For a drag as long as the screen is high.
    float dragAngle = 160;

    void OnAfterFrame() override;
    void OnBeginDrag(const Pointer&) override { dragging_ = true; }
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer&) override { dragging_ = false; }

private:
    void Swing(float seconds);
    void Frame(float seconds);

    std::optional<Framing> framing_;
    bool dragging_ = false;
    float dragged_ = 0;   ///< degrees of yaw in this frame
    float yawSpeed_ = 0;  ///< degrees a second, kept for a moment after the release
};

}  // namespace nextstop
