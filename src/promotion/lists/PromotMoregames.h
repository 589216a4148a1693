#pragma once

#include "platform/tween/Tween.h"
#include "promotion/lists/PromotScrollList.h"

namespace nextstop::Ostrana {

class PromotMoregameTapButton;
/// Raised with the tab button that was tapped.
using PromotMoregameTapButtonEvent = Event<PromotMoregameTapButton&>;

class PromotMoregameTapButton : public Component {
public:
    static void Describe(Description<PromotMoregameTapButton>& d);

    PromotMoregameTapButtonEvent onClickEvent;
    Ref<Image> stateImage;
    std::shared_ptr<Texture> onStateSprite, offStateSprite;
    Ref<Text> stateLable;
    Color onStateLableColor, offStateLableColor;

    void InvokeClickEvent() { onClickEvent.Raise(*this); }
    void SetButtonStateView(bool flag);
};

/// One tab of the window.
struct PromotMoregamesTap {
    static void Describe(Description<PromotMoregamesTap>& d);

    /// Its order, which decides the side it slides in from.
    int tapIndex = -1;
    bool disactiveInHide = true;
    Ref<PromotMoregameTapButton> tapButton;
    Ref<Object> tapWindow;
    Ref<PromotScrollList> scrollList;

    /// The first of `taps` with that button, or null.
    static const PromotMoregamesTap* GetTapByButton(const std::vector<PromotMoregamesTap>& taps,
                                                    const PromotMoregameTapButton* tapButton);

    bool IsSame(const PromotMoregamesTap& other) const {
        return tapButton.Get() == other.tapButton.Get() && tapWindow.Get() == other.tapWindow.Get();
    }
    void SetButtonStateView(bool flag) const {
        if (tapButton) tapButton->SetButtonStateView(flag);
    }
    void CaculateScrollContentSize() const {
        if (scrollList) scrollList->CaculateScrollContentSize();
    }
};

/// The more-games window, whose tabs slide in and out on real time.
class PromotMoregames : public Component {
public:
    static void Describe(Description<PromotMoregames>& d);

    bool destroyToClose = true;
    Ease hideTweenType = kDefaultEase;
    Ease showTweenType = kDefaultEase;
    float tweenDuration = 0;
    /// Their anchored positions are the three places of a tab's window.
    Ref<Object> leftSideHideTransform, centerShowTransform, rightSideHideTransform;
    std::vector<PromotMoregamesTap> taps;
    std::optional<PromotMoregamesTap> currentTap;

    // The origin stands in for a place that the template has not marked.
    Vec2 leftSideHidePosition() const { return PlaceOf(leftSideHideTransform); }
    Vec2 centerShowPosition() const { return PlaceOf(centerShowTransform); }
    Vec2 rightSideHidePosition() const { return PlaceOf(rightSideHideTransform); }

    /// Starts on the tab of `currentTap`'s button, or on the first.
    void InitTapWindows();
    void InitTapWindows(const PromotMoregamesTap& initTap);
    void OnTapClick(PromotMoregameTapButton* evt);
    void ChangeToTap(const PromotMoregamesTap& nextTap, bool withoutTween);
    void FinishWindowTweening();
    void CaculateScrollContentSize();
    void Close();

    void OnFirstFrame() override { InitTapWindows(); }

private:
    static Vec2 PlaceOf(const Object* marker) { return marker ? marker->transform().AnchoredPosition() : Vec2(0); }
    void PutAway(const PromotMoregamesTap& tap);
    void TweenTap(Object* window, Vec2 initValue, Vec2 endValue, Ease tweenType, bool disactiveInComplete);

    std::vector<Tween> inTweeningTweens;
};

}  // namespace nextstop::Ostrana
