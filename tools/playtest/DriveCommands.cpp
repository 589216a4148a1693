#include "gameplay/level/CarParkGameRule.h"
#include "gameplay/level/CarParkUICtrl.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/scene/Find.h"
#include "playtest/Commands.h"
#include "playtest/autopilot/Autopilot.h"
#include "ui/dialogs/Tip.h"

namespace nextstop::playtest {
namespace {

/// "won" or "failed" once that panel is open, else "driving".
std::string Outcome(const CarParkGameRule& rule) {
    if (rule.uiCtrl->win->IsActive()) return "won";
    return rule.uiCtrl->fail->IsActive() ? "failed" : "driving";
}

// The drawn wheel and the tilt sensor write their axis in every frame, so steering goes through the keys, which work
// with every control panel. Feathering a key holds its axis part of the way.
void Apply(Driver& driver, const Controls& controls) {
    const float steering = Input::Axis("Horizontal");
    driver("key", "Right", controls.steering > 0.01f && steering < controls.steering);
    driver("key", "Left", controls.steering < -0.01f && steering > controls.steering);
    Input::SetAxis("Vertical", controls.throttle);
    Input::SetAxis("Jump", controls.handbrake ? 1 : 0);
}

void DismissTip(Driver& driver) {
    const Tip* tip = Clock::Scale() == 0 ? Find<Tip>() : nullptr;
    if (!tip || !tip->readOver) return;
    const Vec2 middle = Vec2(Screen::Size()) / 2.0f;
    driver("pointer", "down", middle.x, middle.y, 0);
    driver.StepFrame();
    driver("pointer", "up", middle.x, middle.y, 0);
}

Controls Decide(CarParkGameRule& rule) {
    if (rule.isComplete || rule.isFail) return {};
    // It lasts from one command to the next, so that many short drives are one long one.
    auto& autopilot = State<std::optional<Autopilot>>();
    if (!autopilot || !autopilot->Drives(*rule.userCar)) autopilot.emplace(*rule.userCar);
    return autopilot->Decide();
}

Value Drive(Driver& driver, Arguments arguments) {
    const Ref<CarParkGameRule>& rule = CarParkGameRule::single();
    const double end = Clock::Real() + arguments[0].AsNumber() - Driver::kFrame / 2;
    while (Clock::Real() < end && !(rule && Outcome(*rule) != "driving")) {
        const double before = Clock::Real();
        // A level that is still loading is waited for.
        if (rule && rule->userCar) Apply(driver, Decide(*rule));
        driver.StepFrame();
        DismissTip(driver);
        if (Clock::Real() == before) break;  // The game has quit.
    }
    Apply(driver, {});
    if (!rule) throw std::runtime_error("no level is running");
    return Outcome(*rule);
}

}  // namespace

void AddDriveCommands(Commands& commands) {
    commands["drive"] = {1, 1, Drive};
}

}  // namespace nextstop::playtest
