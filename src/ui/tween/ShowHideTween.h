#pragma once

#include "platform/canvas/graphics/Graphic.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace nextstop {

/// How a ShowHideTween moves. A base of its own, so that one component can take over another's at once.
struct ShowHideSettings {
    std::string tweenName;
    float showTime = 0.5f, hideTime = 0.5f;  ///< seconds, for one loop
    float showDelayTime = 0, hideDelayTime = 0;
    Ease showEase = Ease::Linear, hideEase = Ease::Linear;
    /// Ease by the curve instead.
    bool useShowAnmation = false, useHideAnmation = false;
    Curve showAnimationCurve, hideAnimationgCurve;
    bool ignoreTimeScale = true;
    int showLoopTime = 1, hideLoopTime = 1;
    LoopType showLoopType = LoopType::Restart, hideLoopType = LoopType::Restart;
    /// Before the first frame, show this component; show all of its name.
    bool autoPlay = false, autoPlayThisID = false;
    /// No jump to the starting state; the end value is added to the present one.
    bool isRelated = false;
    /// Positions are local ones instead of anchored ones.
    bool isTransfromPosition = false;
    /// Colours are a sprite renderer's instead of a graphic's.
    bool isSprite = false;

    /// On completion, show (or hide) another name after a delay.
    bool useTweenOverCall = false;
    std::string ShowOverNextIDToPlayer, HideOverNextIDToPlayer;
    float ShowOverNextIDToPlayerDelay = 0, HideOverNextIDToPlayerDelay = 0;
    bool showOverIsUseShow = true, HideOverIsUseShow = true;

    Vec3 showStartPosition, showTargetPosition, hidePosition;
    Vec3 showStartAngle, showTargetAngle, hideAngle;
    Vec3 showStartScale, showTargetScale, hideScale;
    Vec2 showStartSize, showTargetSize, hideSize;
    Color showStartColor = kClear, showTargetColor = kClear, hideColor = kClear;
};

/// What both UITween components are: one property of their object, moved between three states under a shared name.
/// Showing runs from the show start to the show target, and hiding from there to the hide value.
class ShowHideTween : public Component, public ShowHideSettings {
public:
    static void Describe(Description<ShowHideTween>& d);

    /// The state last asked for. Before the first operation it may be neither.
    bool isShow = false, isHide = false;
    bool isTweening = false;

    // Neither stops a tween that is already running.
    virtual void Show();
    virtual void Hide();
    // These jump to a state, stopping the tweens of the property's owner.
    virtual void SetShow();
    virtual void SetTarget();
    virtual void SetHide();
    virtual void TweenOver();

    void ShowOverPlayNextTween() { PlayName(ShowOverNextIDToPlayer, showOverIsUseShow); }
    void HideOverPlayNextTween() { PlayName(HideOverNextIDToPlayer, HideOverIsUseShow); }
    void ShowUIByName() { PlayName(tweenName, true); }
    void HideUIByName() { PlayName(tweenName, false); }
    /// Only when this component is not in that state already.
    void ShowAllThisName();
    void HideAllThisName();

    Object& GetRectTrandform() const { return object(); }
    Graphic* GetImage();
    SpriteRenderer* GetSpriteRender();

    void OnFirstFrame() override;

protected:
    enum class Stage { ShowStart, ShowTarget, Hide };
    /// The first five of both components' tween types.
    enum class Property { Position, Scale, Rotation, Size, Color };

    /// The animated property, whatever its type.
    struct Channel {
        Entity* owner;  ///< the target of its tweens
        std::function<void(Stage)> jump;
        std::function<Tween(Stage, float seconds)> tween;
        /// Makes the present value that stage's.
        std::function<void(Stage)> capture;
    };

    /// None when the object lacks what the property lives on.
    virtual std::optional<Channel> FindChannel() = 0;
    virtual void PlayName(const std::string& name, bool show) = 0;

    std::optional<Channel> ChannelOf(Property property);
    template <class T>
    static Channel MakeChannel(Entity& owner, std::array<T*, 3> stages, std::function<T()> get,
                               std::function<void(T)> set);
    template <class T>
    static Channel FieldChannel(Entity& owner, T& field, std::array<T*, 3> stages) {
        return MakeChannel<T>(
            owner, stages, [&field] { return field; }, [&field](T value) { field = value; });
    }

    Vec3 PositionValue() const;
    void SetPositionValue(Vec3 position);
    /// The sprite renderer or the graphic, and its colour; both null when there is none.
    std::pair<Component*, Color*> Tinted();

    void MarkShown(bool shown);
    /// Tells the object's other components, the audio layer's among them, once the delay is over.
    void Announce(bool show);
    Tween Play(bool show, bool jumpFirst);
    void JumpTo(Stage stage);
    void PlayNextName();

private:
    Ref<Graphic> image;
    Ref<SpriteRenderer> spriteRenderer;
};

template <class T>
ShowHideTween::Channel ShowHideTween::MakeChannel(Entity& owner, std::array<T*, 3> stages, std::function<T()> get,
                                                  std::function<void(T)> set) {
    const auto at = [stages](Stage stage) -> T& { return *stages[static_cast<size_t>(stage)]; };
    return {&owner, [=](Stage stage) { set(at(stage)); },
            [=, &owner](Stage stage, float seconds) { return Tweens::To(owner, get, set, at(stage), seconds); },
            [=](Stage stage) { at(stage) = get(); }};
}

}  // namespace nextstop
