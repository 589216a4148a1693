#include "gameplay/level/CarParkGameRule.h"
#include "gameplay/level/CarParkUICtrl.h"
#include "platform/ads/LocalAdProvider.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/scene/Find.h"
#include "playtest/Commands.h"
#include "playtest/Tap.h"
#include "playtest/autopilot/Autopilot.h"
#include "playtest/autopilot/Novice.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/Tip.h"

namespace nextstop::playtest {
namespace {

/// Of the steering axis, over the frames: what the keys have fallen short of the autopilot's wish.
struct SteeringOwed {
    float value = 0;
};

/// "won" or "failed" once that panel is open, else "driving".
std::string Outcome(const CarParkGameRule& rule) {
    if (rule.uiCtrl->win->IsActive()) return "won";
    return rule.uiCtrl->fail->IsActive() ? "failed" : "driving";
}

// The drawn wheel and the tilt sensor write their axis in every frame, so steering goes through the keys, which work
// with every control panel. Feathering a key holds its axis part of the way: it is down for as many frames as keep
// the axis, on average, where it is wanted.
void Apply(Driver& driver, const Controls& controls) {
    float& owed = State<SteeringOwed>().value;
    if (std::abs(controls.steering) <= 0.01f || owed * controls.steering < 0) owed = 0;
    owed += controls.steering - Input::Axis("Horizontal");
    driver("key", "Right", controls.steering > 0.01f && owed > 0);
    driver("key", "Left", controls.steering < -0.01f && owed < 0);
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

/// What closes the ad or the rating prompt that is on top, or null when there is none.
Value CloseButton() {
    if (State<LocalAdProvider>().Showing() != LocalAdProvider::FullScreen::None) return "SampleAd.Close";
    if (Clock::Scale() > 0) return {};  // All the others stop game time, or come while it stands still.
    if (const auto* box = Find<MessageBox>())
        return box->starRoot->IsActive() ? Value("StarHandler.MaybeClicked") : box->noButton.Get();
    for (const char* view : {"PromotMoreGamesList", "PromotInterstital", "PromotFullScreenInterstital"}) {
        const Object* root = FindObject(view);
        if (!root) continue;
        for (Button* button : root->GetAllInChildren<Button>()) {
            if (button->object().name == "Close") return button;
        }
    }
    return {};
}

void DismissAd(Driver& driver) {
    const Value button = CloseButton();
    if (button.IsNull()) return;
    try {
        Tap(driver, button);
    } catch (const DataError&) {
        // It is still popping in; the next frame tries again.
    }
}

/// The driver of the bus: it lasts from one command to the next, so that many short drives are one long one.
template <class Who>
Who& DriverOf(CarParkGameRule& rule) {
    auto& who = State<std::optional<Who>>();
    if (!who || !who->Drives(*rule.userCar)) who.emplace(*rule.userCar);
    return *who;
}

Controls Decide(CarParkGameRule& rule) {
    if (rule.isComplete || rule.isFail) return {};
    return DriverOf<Autopilot>(rule).Decide();
}

/// Presses and releases keys as a person would, through the same path as the `key` command.
void Press(Driver& driver, const Keys& keys) {
    auto& held = State<Keys>();
    const auto key = [&](bool Keys::*which, const char* name) {
        if (keys.*which != held.*which) driver("key", name, keys.*which);
    };
    key(&Keys::left, "Left");
    key(&Keys::right, "Right");
    key(&Keys::up, "Up");
    key(&Keys::down, "Down");
    key(&Keys::space, "Space");
    held = keys;
}

// Not even at the end does a person lift a key that has only just gone down.
void LetGo(Driver& driver, const Ref<CarParkGameRule>& rule) {
    auto& person = State<std::optional<Novice>>();
    for (int frame = 0; person && rule && rule->userCar && person->Drives(*rule->userCar) && frame < 10; ++frame) {
        const Keys keys = person->LetGo();
        Press(driver, keys);
        if (keys == Keys{}) return;
        driver.StepFrame();
    }
    Press(driver, {});
}

Value Drive(Driver& driver, Arguments arguments) {
    const Ref<CarParkGameRule>& rule = CarParkGameRule::single();
    std::string who = arguments.size() > 1 ? arguments[1].AsText() : "autopilot";
    if (who != "autopilot" && who != "novice") throw DataError("the driver is \"autopilot\" or \"novice\"");
    const bool novice = who == "novice";
    const double end = Clock::Real() + arguments[0].AsNumber() - Driver::kFrame / 2;
    const auto isOver = [&] { return rule && Outcome(*rule) != "driving"; };
    // The ad that comes with a panel is left for the caller to see; driving once more clears it, and the rating prompt.
    const bool wasOver = isOver();
    while (Clock::Real() < end && (!isOver() || (wasOver && !CloseButton().IsNull()))) {
        const double before = Clock::Real();
        DismissAd(driver);
        // A level that is still loading is waited for.
        if (rule && rule->userCar && novice) {
            Novice& person = DriverOf<Novice>(*rule);
            Press(driver, rule->isComplete || rule->isFail ? person.LetGo() : person.Decide());
        } else if (rule && rule->userCar) {
            Apply(driver, Decide(*rule));
        }
        driver.StepFrame();
        DismissTip(driver);
        if (Clock::Real() == before) break;  // The game has quit.
    }
    if (novice)
        LetGo(driver, rule);
    else
        Apply(driver, {});
    if (!rule) throw std::runtime_error("no level is running");
    return Outcome(*rule);
}

}  // namespace

void AddDriveCommands(Commands& commands) {
    commands["drive"] = {1, 2, Drive};
}

}  // namespace nextstop::playtest
