#pragma once

#include "platform/canvas/graphics/Text.h"
#include "platform/math/Gradient.h"
#include "platform/tween/Tweens.h"

// Components that run one tween, endless by default and on real time, from their first frame.
namespace nextstop {

class StartAnimation : public Component {
public:
    static void Describe(Description<StartAnimation>& d);

    float delay = 0;  ///< seconds
    float duration = 1;
    Ease easeType = Ease::Linear;
    int loopCount = kLoopForever;
    LoopType loopType = LoopType::Restart;

    /// Jumps to the start value and begins again.
    void StartTween();
    void EndTween() { Tweens::Kill(TweenTarget()); }

    void OnFirstFrame() override { StartTween(); }
    void OnDestroy() override { EndTween(); }

private:
    /// Jumps to the start value, and makes the tween to the end value.
    virtual Tween Begin() = 0;
    virtual const Entity* TweenTarget() const { return this; }
};

/// Stopping one of these stops every tween of `item`, whoever started it.
class TransformAnimation : public StartAnimation {
public:
    static void Describe(Description<TransformAnimation>& d);

    Ref<Object> item;
    Vec3 startValue, endValue;

private:
    const Entity* TweenTarget() const override { return item; }
};

class AnchorPositionAnimation : public TransformAnimation {
public:
    static void Describe(Description<AnchorPositionAnimation>& d) { d.Base<TransformAnimation>(); }

private:
    Tween Begin() override;
};

class ScaleAnimation : public TransformAnimation {
public:
    static void Describe(Description<ScaleAnimation>& d) { d.Base<TransformAnimation>(); }

private:
    Tween Begin() override;
};

class RotationAnimation : public TransformAnimation {
public:
    static void Describe(Description<RotationAnimation>& d);

    RotateMode rotateMode = RotateMode::Shortest;

private:
    Tween Begin() override;
};

/// Moves a number, and shows it after every change.
class NumberAnimation : public StartAnimation {
public:
    static void Describe(Description<NumberAnimation>& d);

    float startValue = 0, endValue = 0;

protected:
    Tween Drive(float& number, const std::function<void()>& show);
};

/// Runs a graphic's colour along a gradient.
class ColorAniamtion : public NumberAnimation {
public:
    static void Describe(Description<ColorAniamtion>& d);

    Ref<Graphic> item;
    Gradient colorGradient;
    float currentValue = 0;

    void FreshColor() { item->color = colorGradient.Evaluate(currentValue); }

private:
    Tween Begin() override {
        return Drive(currentValue, [this] { FreshColor(); });
    }
};

/// Types a text out; its values count characters.
class TextAnimation : public NumberAnimation {
public:
    static void Describe(Description<TextAnimation>& d);

    Ref<Text> item;
    std::string tipInfo;
    float currentLength = 0;

    void FreshText();

private:
    Tween Begin() override {
        return Drive(currentLength, [this] { FreshText(); });
    }
};

}  // namespace nextstop
