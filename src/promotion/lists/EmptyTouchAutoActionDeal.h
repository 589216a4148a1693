#pragma once

#include "platform/tween/Tween.h"
#include "promotion/lists/PromotScrollListPageSelect.h"

namespace nextstop {

/// Moves a list on by itself, a page or an element at a time, while nobody touches the screen.
class EmptyTouchAutoActionDeal : public Component {
public:
    /// At an end: jump to the other one, or turn back.
    enum class LoopType { Restart, Yoyo };
    BOOST_DESCRIBE_NESTED_ENUM(LoopType, Restart, Yoyo)

    static void Describe(Description<EmptyTouchAutoActionDeal>& d);
    static int currentScreenTouchCount();

    /// A read-out of the timers, for developers; the touch delay shows only there.
    Ref<Text> testInfo;
    bool ignoreTimeScale = true;
    float detectTouchDelay = 0;
    float detectTouchDelayLeft = 0;
    /// Seconds from the last touch to the first step, and from one step to the next.
    float actionIntervalAfterPointUp = 2;
    float actionIntervalAfterPreAction = 1;
    float nextActionTimeLeft = -1;
    Event<> addtionActionAfterAutoAction;
    int moveDirection = 1;
    LoopType moveLoopType = LoopType::Restart;
    Ref<Ostrana::PromotScrollListPageSelect> pageSelect;

    // For a list that has no pages.
    Ref<ScrollView> scrollRect;
    int elementOffset = 100;  ///< design units
    float scrollContentTweenDuration = 0.5f;
    bool alwayCaculatePositionRange = false;
    int scrollAxis = 0;
    /// The content's least and greatest position; (0, 0) until worked out.
    Vec2 contentPositionRange{0};

    float deltaTime() const { return ignoreTimeScale ? Clock::RealDelta() : Clock::Delta(); }
    void CheckTimeValues();
    void TriggerAutoAction();
    void CheckTriggePageStepAction();
    void CheckTriggerScrollRectScrollContent();
    void CaculateScrollRectContentPositionRange();
    /// For authoring: finds the list among the children, and measures its elements.
    void CheckPageSelectOrScrollItemInfo();
    void FreshTestInfo();

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    float IdleTime() const;

    Tween preTweener;
};

}  // namespace nextstop
