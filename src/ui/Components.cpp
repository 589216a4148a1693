#include "ui/Components.h"

#include "ui/controls/ThreeStateButton.h"
#include "ui/dialogs/FinalPosition.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/Tip.h"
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

    // dialogs
    types.Add<FinalPosition>();
    types.Add<InfoWindowsCtrl>();
    types.Add<MessageBox>();
    types.Add<Tip>();

    // stack
    types.Add<Velloq::Widget::CompositieWidget>();
    types.Add<Velloq::Widget::Widget>();
    types.Add<Velloq::Widget::WidgetManager>();
    types.Add<WidgetButton>();
    types.Add<WidgetPopAndCacheButton>();
    types.Add<newPopWinButton>();
    types.Add<WidgetConflictDetect>();

    // tween
    types.Add<UITween>();
    types.Add<Velloq::Widget::UITween>();
    types.Add<Velloq::Widget::UITweenList>();
    types.Add<Velloq::Widget::UITBtnTrigger>();
}

}  // namespace nextstop
