/*
 * Keeps a canvas's reference resolution, and the objects shown on it, in step with the way the
 * screen stands, and can impose a rotation config on the device. OnFrame compares screen and
 * canvas once the delay has run out and no change is under way; a mismatch starts the ChangeCanvas
 * routine, which swaps the sides and later raises the change event. Orientations are clamped
 * before they are compared, so that a way and its reverse count as one. Enabling applies the
 * target config, and disabling the old one.
 */
#include "promotion/views/PromotCanvasOrientation.h"

#include "platform/reflect/Text.h"
#include "promotion/PromotDebug.h"

namespace nextstop::Ostrana {

using enum ScreenOrientation;

void ScreenOrientationConfig::Describe(Description<ScreenOrientationConfig>& d) {
    using Self = ScreenOrientationConfig;
    d.Field("tempName", &Self::tempName)
        .Field("orientation", &Self::orientation)
        .Field("autorotateToPortrait", &Self::autorotateToPortrait)
        .Field("autorotateToPortraitUpsideDown", &Self::autorotateToPortraitUpsideDown)
        .Field("autorotateToLandscapeRight", &Self::autorotateToLandscapeRight)
        .Field("autorotateToLandscapeLeft", &Self::autorotateToLandscapeLeft);
}

ScreenOrientation ScreenOrientationConfig::ClampScreenOrientationType(ScreenOrientation target) {
    // Other values, AutoRotation and Unknown among them, pass through unchanged.
    return target == LandscapeRight ? LandscapeLeft : target == PortraitUpsideDown ? Portrait : target;
}

bool ScreenOrientationConfig::IsAvailableOrientation(ScreenOrientation targetOrientation) const {
    const ScreenOrientation target = ClampScreenOrientationType(targetOrientation);
    // The clamped target stands for both ways of its pair, so one of the two flags is enough.
    // These tests come before the look at `orientation`: a config fixed to Portrait with both
    // portrait flags off still answers false for Portrait.
    if (target == LandscapeLeft && !autorotateToLandscapeLeft && !autorotateToLandscapeRight) return false;
    if (target == Portrait && !autorotateToPortrait && !autorotateToPortraitUpsideDown) return false;
    // Both sides are clamped, so a config fixed to LandscapeRight accepts LandscapeLeft as long as
    // one landscape flag is on.
    return orientation == AutoRotation || ClampScreenOrientationType(orientation) == target;
}

std::string ScreenOrientationConfig::ToString() const {
    return fmt::format("{} Config {}:{},{},{},{}", tempName, EnumName(orientation), ToText(autorotateToLandscapeLeft),
                       ToText(autorotateToLandscapeRight), ToText(autorotateToPortrait),
                       ToText(autorotateToPortraitUpsideDown));
}

void PromotCanvasOrientation::Describe(Description<PromotCanvasOrientation>& d) {
    using Self = PromotCanvasOrientation;
    d.Field("showDebugLog", &Self::showDebugLog)
        .Field("_canvasOrientationChangeEvent", &Self::_canvasOrientationChangeEvent)
        .Field("portraitStateItems", &Self::portraitStateItems)
        .Field("landscapeStateItems", &Self::landscapeStateItems)
        .Field("detectCanvasOrientation", &Self::detectCanvasOrientation)
        .Field("detectCanvasOrientationDelay", &Self::detectCanvasOrientationDelay)
        .Field("setDeviceOrientation", &Self::setDeviceOrientation)
        .Field("oldScreenOrientation", &Self::oldScreenOrientation)
        .Field("targetScreenOrientation", &Self::targetScreenOrientation)
        .State("inChangeCanvasOrientation", &Self::inChangeCanvasOrientation)
        .State("detectCanvasOrientationLeft", &Self::detectCanvasOrientationLeft)
        .State("_rootCanvasScaler", &Self::_rootCanvasScaler)
        .State("_rootParentItem", &Self::_rootParentItem)
        .ReadOnly("screenOrientation", &Self::screenOrientation)
        .ReadOnly("deviceOrientation", &Self::deviceOrientation)
        .ReadOnly("canvasOrientation", &Self::canvasOrientation)
        .ReadOnly("rootCanvasScaler", &Self::rootCanvasScaler);
    // SetScreenStateItems is registered in two forms; the one without an argument uses the
    // canvas's present orientation.
    d.Method("CheckCanvasOrientation", &Self::CheckCanvasOrientation)
        .Method("SetCanvasToOrientation", &Self::SetCanvasToOrientation)
        .Method("SetScreenStateItems", &Self::SetScreenStateItems)
        .Method("SetScreenStateItems", [](Self& self) { self.SetScreenStateItems(self.canvasOrientation()); })
        .Method("TriggerOrientationChangeEvent", &Self::TriggerOrientationChangeEvent)
        .Method("SetDeviceToScreenOrientation", &Self::SetDeviceToScreenOrientation)
        .Method("ChangeDeviceToTargetScreenOrientation", &Self::ChangeDeviceToTargetScreenOrientation)
        .Method("ChangeDeviceBackToScreenOrientation", &Self::ChangeDeviceBackToScreenOrientation);
}

ScreenOrientation PromotCanvasOrientation::screenOrientation() {
    return ScreenOrientationConfig::ClampScreenOrientationType(Screen::Orientation());
}

ScreenOrientation PromotCanvasOrientation::deviceOrientation() {
    const ScreenOrientation held = Screen::HeldOrientation();
    // Only the two reversed ways are taken from how the device is held. Anything else gives the
    // screen's own orientation, which is not clamped here, unlike in screenOrientation().
    return held == LandscapeRight || held == PortraitUpsideDown ? held : Screen::Orientation();
}

CanvasScaler* PromotCanvasOrientation::rootCanvasScaler() {
    // The root doubles as the mark that the search was made, so a canvas without a scaler is not
    // searched for again on each call. While the root is set, moving this object under another
    // canvas does not renew the scaler.
    if (!_rootParentItem) {
        _rootParentItem = object().Root();
        _rootCanvasScaler = object().GetInParents<CanvasScaler>();
    }
    return _rootCanvasScaler;
}

ScreenOrientation PromotCanvasOrientation::canvasOrientation() {
    if (!rootCanvasScaler()) return screenOrientation();
    const Vec2 size = rootCanvasScaler()->referenceResolution;
    // 1080 by 1920 is Portrait; equal sides count as LandscapeLeft.
    return size.x < size.y ? Portrait : LandscapeLeft;
}

void PromotCanvasOrientation::CheckCanvasOrientation() {
    if (!rootCanvasScaler()) return;
    if (screenOrientation() != canvasOrientation()) return SetCanvasToOrientation(screenOrientation());
    if (!showDebugLog) return;
    PromotDebug::Log("CheckCanvasOrientation{}, Delay Left{}, inchangeing {}, Time: {} ",
                     Orientations(screenOrientation()), ToText(detectCanvasOrientationLeft),
                     ToText(inChangeCanvasOrientation), RealTimeText());
}

void PromotCanvasOrientation::SetCanvasToOrientation(ScreenOrientation target) {
    if (showDebugLog) PromotDebug::Log("{}", Orientations(target));
    // Clamped because ChangeCanvas compares with Portrait alone: PortraitUpsideDown would
    // otherwise be laid out as a landscape.
    if (rootCanvasScaler()) StartRoutine(ChangeCanvas(ScreenOrientationConfig::ClampScreenOrientationType(target)));
}

Routine PromotCanvasOrientation::ChangeCanvas(ScreenOrientation target) {
    // While this is set, OnFrame neither starts another change nor reapplies the state items.
    inChangeCanvasOrientation = true;
    // A reference, so the swap below writes straight into the scaler.
    Vec2& size = rootCanvasScaler()->referenceResolution;
    // Swaps only when the sides disagree with the target: 1920 by 1080 becomes 1080 by 1920 for
    // Portrait, and a second request for Portrait leaves it so.
    if ((size.x < size.y) != (target == Portrait)) std::swap(size.x, size.y);
    SetScreenStateItems(target);
    // The event is held back to the end of the frame, so listeners find the new resolution and the
    // right objects already in place.
    co_await Wait::EndOfFrame();
    TriggerOrientationChangeEvent();
    // The flag stays up for one more wait after the event, which keeps OnFrame from checking again
    // while listeners' changes settle.
    co_await Wait::EndOfFrame();
    inChangeCanvasOrientation = false;
    if (showDebugLog) PromotDebug::Log(" End SetCanvasOrientation : {}", EnumName(target));
}

void PromotCanvasOrientation::SetScreenStateItems(ScreenOrientation state) {
    // Expects a clamped value: LandscapeRight or PortraitUpsideDown would hide both lists.
    SetActive(portraitStateItems, state == Portrait);
    SetActive(landscapeStateItems, state == LandscapeLeft);
}

void PromotCanvasOrientation::SetDeviceToScreenOrientation(const ScreenOrientationConfig& target) {
    if (!setDeviceOrientation || !rootCanvasScaler() || target.orientation == Unknown) return;
    // The comparison is by clamped value, so a screen that already stands the wanted way or its
    // reverse is not forced.
    if (ScreenOrientationConfig::ClampScreenOrientationType(target.orientation) != screenOrientation()) {
        Screen::SetOrientation(target.orientation);
    }
    // Written whether or not the orientation was set above, since the allowed turns can differ
    // even when the screen already stands right.
    Screen::AllowedRotations() = {.portrait = target.autorotateToPortrait,
                                  .portraitUpsideDown = target.autorotateToPortraitUpsideDown,
                                  .landscapeLeft = target.autorotateToLandscapeLeft,
                                  .landscapeRight = target.autorotateToLandscapeRight};
    // The rest is only for automatic rotation, where IsAvailableOrientation comes down to the
    // flags for the way the screen stands now.
    if (target.orientation != AutoRotation || target.IsAvailableOrientation(screenOrientation())) return;

    // The screen stands a way that is no longer allowed, and would stay so until the player turned the device.
    const bool upsideDown = target.autorotateToPortraitUpsideDown && deviceOrientation() == PortraitUpsideDown;
    // A reversed way is chosen only if it is allowed and the device is held so; otherwise the
    // plain one of the pair is used.
    const bool right = target.autorotateToLandscapeRight && deviceOrientation() == LandscapeRight;
    // The present pair is the one not allowed, so the screen goes to the other. With only
    // autorotateToPortrait set and the screen in landscape, this sets Portrait.
    Screen::SetOrientation(IsLandscape() ? (upsideDown ? PortraitUpsideDown : Portrait)
                                         : (right ? LandscapeRight : LandscapeLeft));
    // Hands control back to automatic rotation; without it the screen would stay fixed in the way
    // just forced.
    Screen::SetOrientation(AutoRotation);
}

void PromotCanvasOrientation::OnEnable() {
    CheckCanvasOrientation();
    // A change cut short before its end would leave the flag up, and OnFrame would then hold off
    // its checks. It also clears the flag if the check above has just set it; the delay set next
    // keeps OnFrame from checking in the meantime.
    inChangeCanvasOrientation = false;
    detectCanvasOrientationLeft = detectCanvasOrientationDelay;
    if (showDebugLog) {
        PromotDebug::Log(" detect : {}, delay : {}", ToText(detectCanvasOrientation),
                         ToText(detectCanvasOrientationDelay));
    }
    ChangeDeviceToTargetScreenOrientation();
}

void PromotCanvasOrientation::OnFrame() {
    if (detectCanvasOrientation && !inChangeCanvasOrientation && detectCanvasOrientationLeft <= 0) {
        CheckCanvasOrientation();
    } else if (showDebugLog) {
        PromotDebug::Log("{}, Delay Left{}, inchangeing {}", Orientations(screenOrientation()),
                         ToText(detectCanvasOrientationLeft), ToText(inChangeCanvasOrientation));
    }
    // Stops at the first value below zero: 0.01 left and a frame of 0.02 give -0.01, which then
    // stays until the component is enabled again.
    if (detectCanvasOrientationLeft >= 0) detectCanvasOrientationLeft -= Clock::RealDelta();
    const bool hasItems = !portraitStateItems.empty() || !landscapeStateItems.empty();
    // Reapplied on each frame outside a change, so an item switched by other code returns to what
    // the canvas's orientation calls for.
    if (!inChangeCanvasOrientation && hasItems) SetScreenStateItems(canvasOrientation());
}

std::string PromotCanvasOrientation::Orientations(ScreenOrientation target) {
    return fmt::format(" target : {}, Canvas : {}, Device : {}", EnumName(target),
                       rootCanvasScaler() ? EnumName(canvasOrientation()) : " null Canvas",
                       EnumName(deviceOrientation()));
}

}  // namespace nextstop::Ostrana
