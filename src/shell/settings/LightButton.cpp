/*
 * Keeps the beacon and its flashing picture in step with isOpen, which is stored on each click.
 * The flash is a chain of delayed calls: Open starts it, FreashImage books the next one, and Close
 * ends it.
 */
#include "shell/settings/LightButton.h"

#include "platform/scene/Find.h"
#include "platform/store/Preferences.h"

namespace nextstop {
namespace {

constexpr char kKey[] = "OpenLight";
constexpr float kFlashSeconds = 0.2f;

}  // namespace

void LightButton::Describe(Description<LightButton>& d) {
    d.Field("freash", &LightButton::freash).State("isOpen", &LightButton::isOpen).State("light", &LightButton::light);
    d.Method("Init", &LightButton::Init)
        .Method("Open", &LightButton::Open)
        .Method("Close", &LightButton::Close)
        .Method("Click", &LightButton::Click)
        .Method("FreashImage", &LightButton::FreashImage);
}

void LightButton::OnFirstFrame() {
    isOpen = Preferences::GetInt(kKey) != 0;
    // By then the level has brought in the bus.
    CallLater("Init", 0.1f);
}

void LightButton::Init() {
    if (Object* beacon = FindObject("JingDeng")) light = beacon;
    // Reads isOpen afresh, so a click made before this call holds.
    isOpen ? Open() : Close();
}

void LightButton::Open() {
    freash->transform().SetLocalScale(Vec3(1));
    // Without this, opening twice, as a click before Init can do, would leave two chains running.
    CancelCalls("FreashImage");
    CallLater("FreashImage", kFlashSeconds);
    SetActive(light, true);
}

void LightButton::Close() {
    CancelCalls("FreashImage");
    freash->transform().SetLocalScale({0, 1, 1});
    SetActive(light, false);
}

void LightButton::Click() {
    isOpen = !isOpen;
    Preferences::SetInt(kKey, isOpen);
    isOpen ? Open() : Close();
}

void LightButton::FreashImage() {
    // Mirrors the picture: x goes 1, -1, 1, changing every 0.2 seconds.
    freash->transform().SetLocalScale(freash->transform().LocalScale() * Vec3(-1, 1, 1));
    CallLater("FreashImage", kFlashSeconds);
}

}  // namespace nextstop
