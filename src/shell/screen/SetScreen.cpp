/*
 * Works out a size in the screen's shape that still covers the design, unless the fields already
 * hold one, and logs it.
 */
#include "shell/screen/SetScreen.h"

#include "platform/device/Screen.h"

namespace nextstop {

void SetScreen::Describe(Description<SetScreen>& d) {
    d.Field("setType", &SetScreen::setType)
        .Field("designedWidth", &SetScreen::designedWidth)
        .Field("designedHight", &SetScreen::designedHight)
        .Field("autoSet", &SetScreen::autoSet)
        .Field("scaleWidth", &SetScreen::scaleWidth)
        .Field("scaleHeight", &SetScreen::scaleHeight);
    d.Method("Set", &SetScreen::Set)
        .Method("SetMobileResolutionScale", &SetScreen::SetMobileResolutionScale)
        .Method("SetDesignResolutionScale", &SetScreen::SetDesignResolutionScale);
}

void SetScreen::OnCreate() {
    if (autoSet) Set();
}

void SetScreen::Set() {
    // SetDesignResolutionScale matches neither test, so that type does nothing here.
    if (setType == SetScreenType::SetMobileResolutionScale) SetMobileResolutionScale();
    if (setType == SetScreenType::DontSet) Log::Info("Don't Set Screen Resolution!");
}

void SetScreen::SetMobileResolutionScale() {
    if (scaleWidth == 0 && scaleHeight == 0) {
        // The design, grown along one side to the screen's shape.
        const glm::dvec2 screen = Screen::Size();
        // A 2560 by 1440 screen with the default design gives max(1280, 1365) by max(768, 720), so
        // 1365 by 768. The products are doubles, and the casts drop the fraction.
        const int width = std::max(designedWidth, static_cast<int>(designedHight * screen.x / screen.y));
        const int height = std::max(designedHight, static_cast<int>(designedWidth * screen.y / screen.x));
        // The screen is no wider than the result, so both fields stay 0 and a later call works it
        // out again.
        if (width >= screen.x) return;
        scaleWidth = width;
        scaleHeight = height;
    }
    if (scaleWidth <= 0 || scaleHeight <= 0) return;
    scaleWidth += scaleWidth % 2 == 0 ? 1 : -1;
    Log::Info("SetMobileResolutionScale:{}:{}", scaleWidth, scaleHeight);
}

}  // namespace nextstop
