/*
 * Adds the UI component classes to the registry it is given, one Add for each class, grouped by
 * controls, dialogs, stack, tween, motion and scroll. It keeps no state of its own, so the
 * registry holds the whole result. A new component needs both its header above and a line in its
 * group, or this function will not make it known to the registry.
 */
#include "ui/Components.h"

#include "ui/controls/DropDownItem.h"
#include "ui/controls/DropDownItemElement.h"
#include "ui/controls/PressFeedback.h"
#include "ui/controls/PriceTag.h"
#include "ui/controls/ThreeStateButton.h"
#include "ui/dialogs/FinalPosition.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/Tip.h"
#include "ui/motion/ChangeText.h"
#include "ui/motion/PopUps.h"
#include "ui/motion/StartAnimations.h"
#include "ui/motion/UiAnimation.h"
#include "ui/scroll/PagePoint1.h"
#include "ui/scroll/PageSelect.h"
#include "ui/scroll/ScrollRectAdjust.h"
#include "ui/scroll/ScrollableText.h"
#include "ui/scroll/ScrollbarAdjust.h"
#include "ui/stack/CompositieWidget.h"
#include "ui/stack/StackButtons.h"
#include "ui/stack/Widget.h"
#include "ui/stack/WidgetConflictDetect.h"
#include "ui/stack/WidgetManager.h"
#include "ui/tween/UITBtnTrigger.h"
#include "ui/tween/UITween.h"
#include "ui/tween/UITweenList.h"
#include "ui/tween/WidgetTween.h"

namespace nextstop {

void RegisterUiComponents(TypeRegistry& types) {
    // controls
    types.Add<ThreeStateButton>();
    types.Add<DropDownItem>();
    types.Add<DropDownItemElement>();
    // This class and the next three have no header of their own name; they come in through the
    // headers included above.
    types.Add<ButtonScaleTween>();
    types.Add<ButtonSound>();
    types.Add<ButtonSoundOnClick>();
    types.Add<ONOFF>();
    types.Add<PriceTag>();

    // dialogs
    types.Add<FinalPosition>();
    types.Add<InfoWindowsCtrl>();
    types.Add<MessageBox>();
    types.Add<Tip>();

    // stack
    types.Add<Velloq::Widget::CompositieWidget>();
    // Spelled out in full, as the namespace and the class are both called Widget.
    types.Add<Velloq::Widget::Widget>();
    types.Add<Velloq::Widget::WidgetManager>();
    types.Add<WidgetButton>();
    types.Add<WidgetPopAndCacheButton>();
    types.Add<newPopWinButton>();
    types.Add<WidgetConflictDetect>();

    // tween
    types.Add<UITween>();
    // A different class from the UITween added just before. The namespace tells them apart, and
    // both need their own line.
    types.Add<Velloq::Widget::UITween>();
    types.Add<Velloq::Widget::UITweenList>();
    types.Add<Velloq::Widget::UITBtnTrigger>();

    // motion
    types.Add<ChangeText>();
    types.Add<UiAnimation>();
    types.Add<GetRewardAnim>();
    types.Add<UnlockAnimate>();
    types.Add<AnchorPositionAnimation>();
    types.Add<RotationAnimation>();
    types.Add<ScaleAnimation>();
    types.Add<ColorAniamtion>();
    types.Add<TextAnimation>();

    // scroll
    types.Add<PagePoint1>();
    types.Add<ScrollRectAdjust>();
    types.Add<ScrollableText>();
    types.Add<ScrollbarAdjust>();
    types.Add<PageSelect>();
    types.Add<SelectType1>();
}

}  // namespace nextstop
