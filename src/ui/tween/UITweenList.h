#pragma once

#include "ui/tween/WidgetTween.h"

namespace nextstop::Velloq::Widget {

/// A group of tween components that start together.
struct TweenElement {
    static void Describe(Description<TweenElement>& d);

    float delayTime = 0;  ///< seconds, added to its start and to that of every later group
    UITween::List items;

    bool CheckIfActiveItems() const;
};

/// Plays groups of tween components one after another.
class UITweenList : public Component {
public:
    static void Describe(Description<UITweenList>& d);

    using TweenEventMethod = void (*)(const TweenTargets& items, bool ingorePreState);
    using TweenStateMethod = void (*)(const TweenTargets& items);
    using Elements = std::vector<TweenElement>;

    bool isAutoPlay = false;
    /// A group with nothing active is left out, and takes no time.
    bool ignoreInactiveItemDelay = true;
    bool ignoreTimeScale = true;
    float showInterval = 0.3f, hideInterval = 0.3f;  ///< seconds between groups
    bool hideElemntWithReverOrder = true;
    Elements elementList, elementHideList;

    // Each gives the length of its sequence in seconds.
    float ShowTweens();
    float HideTweens();
    // After that much real time, replacing one that is still waiting.
    void ShowTweens(float delay) { Arm(true, delay); }
    void HideTweens(float delay) { Arm(false, delay); }
    void StartShowTweens() { ShowTweens(); }
    void StartHideTweens() { HideTweens(); }
    void SetTweensInitShow() { SetTweenState(&UITween::SetTweenShow, elementList); }
    void SetTweenInitHide();
    void CheckElementHideList();

    static float StartTweens(TweenEventMethod eventMethod, const Elements& elementList, float interval,
                             bool ignoreInactiveItemDelay, bool ignoreTimeScale);
    static void StartTweens(TweenEventMethod eventMethod, const UITween::List& items, float delay,
                            bool ignoreTimeScale);
    static void SetTweenState(TweenStateMethod eventMethod, const Elements& elementList);

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Arm(bool show, float delay);

    bool delayToShow = false, delayToHide = false;
    float delayLeft = -1;
};

}  // namespace nextstop::Velloq::Widget
