#pragma once

#include "platform/canvas/layout/LinearLayout.h"
#include "shell/daily/DailyBonusControl.h"
#include "shell/daily/OlderDailyBonus.h"
#include "ui/stack/Widget.h"

namespace nextstop {

/// The daily reward, as a screen of the stack. Bind `setOpen` and `setClose` to its show and hide.
class _DailyPanelW : public Velloq::Widget::Widget {
public:
    static void Describe(Description<_DailyPanelW>& d);

    Ref<Button> claimButton, watchClaimButton;
    Ref<DailyBonusCtrl> dailyBonus;

    void onClose();
    void onClaim() {}
    void onWatchClaim() {}
    void setOpen();
    void setClose();

    void OnCreate() override { setClose(); }
    void OnDestroy() override { DestroyWidget(); }
};

/// Slides a row that is longer than its view, so that today's cell can be seen.
class DayLayoutMove : public Component {
public:
    static void Describe(Description<DayLayoutMove>& d);

    Ref<Object> LayoutRoot;
    Ref<DailyBonusControl> dailyBonusControl;
    Ref<HorizontalLayout> horizontalLayoutGroup;
    /// Where the aligned cell ends up.
    float offset_XX = 0;
    /// How many cells are in view at once.
    int showNumber = 5;
    bool AlwaysUpdatePosition = false;
    /// The row's x before the first frame.
    float LayoutRootX = 0;

    void FreshPosition();
    bool doFresh() const { return showNumber < std::ssize(dailyBonusControl->dayList); }
    /// The cell to align: today's, but none of the first half view.
    int Daynumber() const { return std::max(showNumber / 2, dailyBonusControl->TodayCell()); }
    Routine DoLerp(Ref<Object> target, float to, float time, std::function<void()> callback = {});

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    /// The row's x that aligns the cell, given where the row starts.
    float AlignedFrom(float rowX) const;
};

}  // namespace nextstop
