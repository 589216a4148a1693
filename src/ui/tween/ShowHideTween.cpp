/*
 * Moves one property of an object between three stages: show start, show target and hide. Show and
 * Hide set the state flags, schedule a message and start a tween through a Channel, which bundles
 * a property's owner with its jump and tween operations. When the tween completes, TweenOver
 * clears isTweening and may play the tweens named as next. The Set methods go to a stage directly,
 * and ChannelOf builds the channel for a given property.
 */
#include "ui/tween/ShowHideTween.h"

namespace nextstop {

void ShowHideTween::Describe(Description<ShowHideTween>& d) {
    d.Field("tweenName", &ShowHideTween::tweenName)
        .Field("showTime", &ShowHideTween::showTime)
        .Field("hideTime", &ShowHideTween::hideTime)
        .Field("showDelayTime", &ShowHideTween::showDelayTime)
        .Field("hideDelayTime", &ShowHideTween::hideDelayTime)
        .Field("showEase", &ShowHideTween::showEase)
        .Field("useShowAnmation", &ShowHideTween::useShowAnmation)
        .Field("useHideAnmation", &ShowHideTween::useHideAnmation)
        .Field("showAnimationCurve", &ShowHideTween::showAnimationCurve)
        .Field("hideAnimationgCurve", &ShowHideTween::hideAnimationgCurve)
        .Field("hideEase", &ShowHideTween::hideEase)
        .Field("ignoreTimeScale", &ShowHideTween::ignoreTimeScale)
        .Field("showLoopTime", &ShowHideTween::showLoopTime)
        .Field("showLoopType", &ShowHideTween::showLoopType)
        .Field("hideLoopTime", &ShowHideTween::hideLoopTime)
        .Field("hideLoopType", &ShowHideTween::hideLoopType)
        .Field("autoPlay", &ShowHideTween::autoPlay)
        .Field("autoPlayThisID", &ShowHideTween::autoPlayThisID)
        .Field("isRelated", &ShowHideTween::isRelated)
        .Field("isTransfromPosition", &ShowHideTween::isTransfromPosition)
        .Field("isSprite", &ShowHideTween::isSprite)
        .Field("useTweenOverCall", &ShowHideTween::useTweenOverCall)
        .Field("ShowOverNextIDToPlayer", &ShowHideTween::ShowOverNextIDToPlayer)
        .Field("HideOverNextIDToPlayer", &ShowHideTween::HideOverNextIDToPlayer)
        .Field("ShowOverNextIDToPlayerDelay", &ShowHideTween::ShowOverNextIDToPlayerDelay)
        .Field("HideOverNextIDToPlayerDelay", &ShowHideTween::HideOverNextIDToPlayerDelay)
        .Field("showOverIsUseShow", &ShowHideTween::showOverIsUseShow)
        .Field("HideOverIsUseShow", &ShowHideTween::HideOverIsUseShow)
        .Field("showStartPosition", &ShowHideTween::showStartPosition)
        .Field("showTargetPosition", &ShowHideTween::showTargetPosition)
        .Field("hidePosition", &ShowHideTween::hidePosition)
        .Field("showStartAngle", &ShowHideTween::showStartAngle)
        .Field("showTargetAngle", &ShowHideTween::showTargetAngle)
        .Field("hideAngle", &ShowHideTween::hideAngle)
        .Field("showStartScale", &ShowHideTween::showStartScale)
        .Field("showTargetScale", &ShowHideTween::showTargetScale)
        .Field("hideScale", &ShowHideTween::hideScale)
        .Field("showStartSize", &ShowHideTween::showStartSize)
        .Field("showTargetSize", &ShowHideTween::showTargetSize)
        .Field("hideSize", &ShowHideTween::hideSize)
        .Field("showStartColor", &ShowHideTween::showStartColor)
        .Field("showTargetColor", &ShowHideTween::showTargetColor)
        .Field("hideColor", &ShowHideTween::hideColor)
        .Field("isShow", &ShowHideTween::isShow)
        .Field("isHide", &ShowHideTween::isHide);
    d.State("isTweening", &ShowHideTween::isTweening)
        .ReadOnly("rectTransform", &ShowHideTween::GetRectTrandform)
        .ReadOnly("image", &ShowHideTween::image)
        .ReadOnly("spriteRenderer", &ShowHideTween::spriteRenderer);
    d.Method("Show", &ShowHideTween::Show)
        .Method("Hide", &ShowHideTween::Hide)
        .Method("SetShow", &ShowHideTween::SetShow)
        .Method("SetTarget", &ShowHideTween::SetTarget)
        .Method("SetHide", &ShowHideTween::SetHide)
        .Method("TweenOver", &ShowHideTween::TweenOver)
        .Method("ShowOverPlayNextTween", &ShowHideTween::ShowOverPlayNextTween)
        .Method("HideOverPlayNextTween", &ShowHideTween::HideOverPlayNextTween)
        .Method("ShowUIByName", &ShowHideTween::ShowUIByName)
        .Method("HideUIByName", &ShowHideTween::HideUIByName)
        .Method("ShowAllThisName", &ShowHideTween::ShowAllThisName)
        .Method("HideAllThisName", &ShowHideTween::HideAllThisName)
        .Method("GetRectTrandform", &ShowHideTween::GetRectTrandform)
        .Method("GetImage", &ShowHideTween::GetImage)
        .Method("GetSpriteRender", &ShowHideTween::GetSpriteRender);
}

// The two switches are independent. With both on, this component's own Show runs first and the
// call by name follows.
void ShowHideTween::OnFirstFrame() {
    if (autoPlay) Show();
    if (autoPlayThisID) ShowUIByName();
}

// The flags are set before the tween starts because PlayNextName reads them at its end to choose
// the follow-up. Without a channel the flags and the message still take effect, but nothing moves.
void ShowHideTween::Show() {
    MarkShown(true);
    Announce(true);
    Play(true, true);
}

void ShowHideTween::Hide() {
    MarkShown(false);
    Announce(false);
    Play(false, true);
}

// Leaves isShow and isHide as they were, unlike the two methods below: the start of a show counts
// as neither shown nor hidden.
void ShowHideTween::SetShow() {
    JumpTo(Stage::ShowStart);
}

void ShowHideTween::SetTarget() {
    MarkShown(true);
    JumpTo(Stage::ShowTarget);
}

void ShowHideTween::SetHide() {
    MarkShown(false);
    JumpTo(Stage::Hide);
}

// isTweening is cleared first, since the next name may start a tween on this same component and
// set it again.
void ShowHideTween::TweenOver() {
    isTweening = false;
    PlayNextName();
}

// Only this component's own flag is tested. When it already counts as shown, the call by name is
// skipped altogether.
void ShowHideTween::ShowAllThisName() {
    if (!isShow) ShowUIByName();
}

void ShowHideTween::HideAllThisName() {
    if (!isHide) HideUIByName();
}

// Keeps the two flags opposite, so callers should set them here and not one at a time.
void ShowHideTween::MarkShown(bool shown) {
    isShow = shown;
    isHide = !shown;
}

void ShowHideTween::Announce(bool show) {
    const auto send = [this, show] { object().Send(show ? "TUVOUIShow" : "TUVOUIHide"); };
    // Uses the same delay and clock as the tween, so the message goes out when the movement is due
    // to begin, not when it ends.
    Tweens::DelayedCall(*this, show ? showDelayTime : hideDelayTime, send).RealTime(ignoreTimeScale);
}

Tween ShowHideTween::Play(bool show, bool jumpFirst) {
    const std::optional<Channel> channel = FindChannel();
    // Without a channel, isTweening stays as it is and TweenOver is not called, so no next tween
    // follows either.
    if (!channel) return {};
    // Showing begins at ShowStart and hiding at ShowTarget, so a hide starts from the fully shown
    // value even if a show was cut off halfway. A relative tween starts from wherever the property
    // stands, so it must not jump.
    if (jumpFirst && !isRelated) channel->jump(show ? Stage::ShowStart : Stage::ShowTarget);

    const Tween tween = show ? channel->tween(Stage::ShowTarget, showTime) : channel->tween(Stage::Hide, hideTime);
    if (show) {
        tween.Delay(showDelayTime).Loops(showLoopTime, showLoopType).Eased(showEase);
        // The curve is set after the ease so that it has the last word; keep this order here and
        // in the hide branch.
        if (useShowAnmation) tween.Eased(showAnimationCurve);
    } else {
        tween.Delay(hideDelayTime).Loops(hideLoopTime, hideLoopType).Eased(hideEase);
        if (useHideAnmation) tween.Eased(hideAnimationgCurve);
    }
    isTweening = true;
    // The callback is tied to this component, since the tween itself belongs to the channel's
    // owner and may still run when the component is gone.
    return tween.RealTime(ignoreTimeScale).Relative(isRelated).OnComplete(*this, [this] { TweenOver(); });
}

void ShowHideTween::JumpTo(Stage stage) {
    const std::optional<Channel> channel = FindChannel();
    if (!channel) return;
    // Stopped before the jump, or a running tween would write its own value over the new one on
    // its next step.
    Tweens::Kill(channel->owner);
    channel->jump(stage);
    // Cleared directly and not through TweenOver, which would also play the next name. A jump ends
    // the movement without starting a follow-up.
    isTweening = false;
}

void ShowHideTween::PlayNextName() {
    if (!useTweenOverCall) return;
    const auto after = [this](float delay, void (ShowHideTween::*play)()) {
        // A delay of 0 plays the next tween within this call, in the same frame as the end of the
        // last one. Any other delay, such as 0.5, goes through DelayedCall on the same clock as
        // the tweens.
        if (delay == 0) return (this->*play)();
        Tweens::DelayedCall(*this, delay, std::bind_front(play, this)).RealTime(ignoreTimeScale);
    };
    // MarkShown keeps the flags opposite, so a finished show looks only at the show settings and a
    // finished hide only at the hide settings. An empty name ends the chain.
    if (isShow && !ShowOverNextIDToPlayer.empty()) {
        after(ShowOverNextIDToPlayerDelay, &ShowHideTween::ShowOverPlayNextTween);
    }
    if (isHide && !HideOverNextIDToPlayer.empty()) {
        after(HideOverNextIDToPlayerDelay, &ShowHideTween::HideOverPlayNextTween);
    }
}

Graphic* ShowHideTween::GetImage() {
    // Looked up on first use and kept. While none is found the search repeats on each call, so a
    // graphic added later is still picked up.
    if (!image) image = object().Get<Graphic>();
    return image;
}

SpriteRenderer* ShowHideTween::GetSpriteRender() {
    if (!spriteRenderer) spriteRenderer = object().Get<SpriteRenderer>();
    return spriteRenderer;
}

// Pairs the colour with the component that holds it. The pointer leads into that component, so the
// component must also own the tween. Both are null when the kind chosen by isSprite is not on the
// object; the other kind is not tried.
std::pair<Component*, Color*> ShowHideTween::Tinted() {
    if (isSprite && GetSpriteRender()) return {spriteRenderer, &spriteRenderer->color};
    if (!isSprite && GetImage()) return {image, &image->color};
    return {};
}

// Reads the same coordinates that SetPositionValue writes. The two must agree on
// isTransfromPosition, or a value read here and written back would move the object.
Vec3 ShowHideTween::PositionValue() const {
    return isTransfromPosition ? transform().LocalPosition() : transform().AnchoredPosition3D();
}

void ShowHideTween::SetPositionValue(Vec3 position) {
    isTransfromPosition ? transform().SetLocalPosition(position) : transform().SetAnchoredPosition3D(position);
}

// The tweens belong to the object or the graphic and may outlive this component, so none of them captures it.
std::optional<ShowHideTween::Channel> ShowHideTween::ChannelOf(Property property) {
    // Each array lists pointers to the fields for show start, show target and hide, in that order.
    // The getter and setter are bound to the transform and not to this component, which is what
    // lets a tween outlive it.
    const auto ofTransform = [this]<class T>(std::array<T*, 3> stages, T (Transform::*get)() const,
                                             void (Transform::*set)(T)) {
        return MakeChannel<T>(object(), stages, std::bind_front(get, &transform()), std::bind_front(set, &transform()));
    };
    switch (property) {
        case Property::Position: {
            const std::array stages{&showStartPosition, &showTargetPosition, &hidePosition};
            // The choice is made when the channel is built, so changing isTransfromPosition does
            // not affect a tween that is already running.
            if (isTransfromPosition)
                return ofTransform(stages, &Transform::LocalPosition, &Transform::SetLocalPosition);
            return ofTransform(stages, &Transform::AnchoredPosition3D, &Transform::SetAnchoredPosition3D);
        }
        case Property::Scale:
            return ofTransform(std::array{&showStartScale, &showTargetScale, &hideScale}, &Transform::LocalScale,
                               &Transform::SetLocalScale);
        case Property::Rotation: {
            Channel channel = ofTransform(std::array{&showStartAngle, &showTargetAngle, &hideAngle},
                                          &Transform::LocalAngles, &Transform::SetLocalAngles);
            // Replaces only the tween; the jump from ofTransform remains. Capturing this is
            // allowed here because Play calls the lambda at once, and the tween it returns is
            // given only the object, the angle and the time. Play passes ShowTarget or Hide, so
            // two angles are enough.
            channel.tween = [this](Stage stage, float seconds) {
                return Tweens::LocalRotate(object(), stage == Stage::Hide ? hideAngle : showTargetAngle, seconds);
            };
            return channel;
        }
        case Property::Size:
            return ofTransform(std::array{&showStartSize, &showTargetSize, &hideSize}, &Transform::SizeDelta,
                               &Transform::SetSizeDelta);
        case Property::Color:
            // The graphic or sprite owns this channel, not the object, because the colour lives
            // inside it. With neither present, the case falls out of the switch.
            if (const auto [owner, color] = Tinted(); owner) {
                return FieldChannel(*owner, *color, {&showStartColor, &showTargetColor, &hideColor});
            }
    }
    // Reached for a colour with nothing to tint. Play and JumpTo take an empty channel as nothing
    // to do.
    return std::nullopt;
}

}  // namespace nextstop
