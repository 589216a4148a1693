/*
 * Reads the touch controls and turns them into pedal, handbrake, boost and steering values.
 * `ReadOwnControls` takes the buttons first, then the drawn steering wheel, and steers last,
 * because `MobileSteeringInputs` uses what the first two leave. Tilt, drawn wheel and arrows are
 * alternative ways to steer, chosen by two flags that `OnGui` switches. `OwnControlsInit` must
 * come before the drawn wheel is used, since it sets the wheel's size and centre.
 */
#include "gameplay/bus/ZuvCarControllerV2.h"
#include "gameplay/controls/ZuvUIController.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"

namespace nextstop {
namespace {

/// Nearer than this to the drawn wheel's centre, a touch has no clear angle. Pixels.
constexpr float kWheelDeadZone = 20;

struct ButtonSet {
    const ZuvUIController *gas, *brake, *left, *right, *handbrake, *boost;
};

float Pressure(const ZuvUIController* button) {
    return button ? button->input : 0;
}

void ReadButtons(ZuvCarControllerV2& bus, const ButtonSet& buttons) {
    // Gas 0.8 with brake 0.3 gives 0.5, or -0.3 during a gear change, when the gas is ignored but
    // the brake still works.
    bus.motorInput = (bus.gearbox.changingGear ? 0 : Pressure(buttons.gas)) - Pressure(buttons.brake);
    if (!bus.useAccelerometerForSteer && !bus.steeringWheelControl) {
        bus.steerInput = Pressure(buttons.right) - Pressure(buttons.left);
    }
    bus.mobileHandbrake = Pressure(buttons.handbrake) > 0.1f;
    // Half pressure or less gives 1, 0.55 gives 1.1, and 0.625 or more gives the full 1.25. With
    // no boost button the old value stays.
    if (buttons.boost) bus.boostInput = Clamp(2 * buttons.boost->input, 1, 1.25f);
}

/// Degrees anticlockwise from straight up.
float Bearing(Vec2 offset) {
    // Left of the centre is 90 and right of it -90; x is negated to make anticlockwise positive.
    return glm::degrees(std::atan2(-offset.x, offset.y));
}

}  // namespace

void ZuvCarControllerV2::OwnControlsInit() {
    const Component* pedal =
        _mobileControllerType == MobileGUIType::UIController ? brakePedalUI.Get() : brakePedal.Get();
    if (mobileController && pedal) defbrakePedalPosition = pedal->transform().Position();

    // A screen 1080 pixels wide gives a wheel of 400; with both offsets at 40 its centre is at
    // (240, 240).
    steeringWheelGuiScale = Screen::Size().x / 2.7f;
    const Vec2 corner{steeringWheelXOffset, steeringWheelYOffset};
    steeringWheelTextureRect = Rect::At(corner, Vec2(steeringWheelGuiScale));
    steeringWheelPivotPos = steeringWheelWheelCenter = corner + steeringWheelGuiScale / 2;
}

void ZuvCarControllerV2::ReadOwnControls() {
    if (_mobileControllerType == MobileGUIType::UIController) {
        UIControlling();
    } else {
        OverlayControlling();
    }
    if (steeringWheelControl) SteeringWheelControlling();
    MobileSteeringInputs();
}

void ZuvCarControllerV2::OverlayControlling() {
    ReadButtons(*this, {gasPedal, brakePedal, leftArrow, rightArrow, handbrakeGui, boostGui});
}

void ZuvCarControllerV2::UIControlling() {
    ReadButtons(*this, {gasPedalUI, brakePedalUI, leftArrowUI, rightArrowUI, handbrakeUI, boostUI});
}

void ZuvCarControllerV2::MobileSteeringInputs() {
    if (useAccelerometerForSteer) {
        steerInput = Input::Acceleration().x * gyroTiltMultiplier;
    } else if (steeringWheelControl) {
        // The wheel's angle is positive anticlockwise, hence the minus: 90 degrees clockwise out
        // of 180, with a `steerAngle` of 40, steers 20 to the right.
        Steer(steerAngle * -steeringWheelsteerAngle / steeringWheelMaximumsteerAngle);
        return;
    }
    // Tilt times its multiplier can pass 1, so the result is held within the steering limit.
    Steer(Clamp(steerAngle * steerInput, -steerAngle, steerAngle));
}

void ZuvCarControllerV2::SteeringWheelControlling() {
    const auto touches = Input::Touches();
    const auto holder = std::ranges::find_if(touches, [&](const Touch& touch) {
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) return false;
        // Once held, the wheel follows that one finger, even outside the picture; a new hold has
        // to begin inside it.
        if (steeringWheelIsTouching) return touch.finger == touchId;
        return touch.phase == TouchPhase::Began && steeringWheelTextureRect.Contains(touch.position);
    });
    const bool wasTouching = std::exchange(steeringWheelIsTouching, holder != touches.end());
    if (!steeringWheelIsTouching) {
        touchId = -1;
        // Let go, the wheel turns back to centre at `steeringWheelResetPosspeed` degrees per
        // second.
        steeringWheelsteerAngle = MoveTowards(steeringWheelsteerAngle, 0, steeringWheelResetPosspeed * Clock::Delta());
        return;
    }

    touchId = holder->finger;
    touchPos = holder->position;
    const Vec2 offset = touchPos - steeringWheelWheelCenter;
    // The first frame of a touch just records the bearing, so the wheel does not jump to the
    // finger.
    if (wasTouching && glm::length(offset) > kWheelDeadZone) {
        // `DeltaAngle` takes the short way round: from 170 to -170 adds 20, not -340. Adding up
        // steps lets the wheel turn past half a circle.
        steeringWheelsteerAngle = Clamp(steeringWheelsteerAngle + DeltaAngle(steeringWheelOldAngle, Bearing(offset)),
                                        -steeringWheelMaximumsteerAngle, steeringWheelMaximumsteerAngle);
    }
    // Kept up to date inside the dead zone too, so leaving it adds one frame's step and not the
    // whole way across.
    steeringWheelOldAngle = Bearing(offset);
}

void ZuvCarControllerV2::OnGui(Gui& gui) {
    if (demoGUI) DrawReadOuts(gui);
    if (!mobileController) return;

    const Vec2 buttonSize{190, 64};
    if (gui.Button(Rect::At({gui.Size().x - 210, 130}, buttonSize), "Use Accelerometer \n For Steer")) {
        useAccelerometerForSteer = !useAccelerometerForSteer;
        // Each button clears the other's flag, so the two ways to steer are not on together after
        // a press.
        steeringWheelControl = false;
    }
    if (gui.Button(Rect::At({gui.Size().x - 210, 204}, buttonSize), "Use Steering Wheel")) {
        steeringWheelControl = !steeringWheelControl;
        useAccelerometerForSteer = false;
    }
    if (steeringWheelControl && steeringWheelTexture) {
        const Vec2 toTopLeft = Vec2(-0.5f, 0.5f) * steeringWheelGuiScale;
        gui.Picture(
            {gui.FromScreen(steeringWheelPivotPos + toTopLeft), gui.FromScreen(steeringWheelPivotPos - toTopLeft)},
            steeringWheelTexture, kWhite, -steeringWheelsteerAngle);
    }
}

}  // namespace nextstop
