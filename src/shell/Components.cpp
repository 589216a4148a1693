/*
 * Adds the component types of the shell to the registry it is given, one `Add` for each type,
 * grouped by the part of the shell they belong to. Nothing is created or run here beyond those
 * calls. A new component needs both its header among the includes and its own `Add` line.
 */
#include "shell/Components.h"

#include "shell/back/BackButtons.h"
#include "shell/back/ExitGame.h"
#include "shell/daily/DailyBonusControl.h"
#include "shell/daily/DailyPanel.h"
#include "shell/daily/DayCells.h"
#include "shell/daily/OlderDailyBonus.h"
#include "shell/garage/Coins.h"
#include "shell/garage/Garage.h"
#include "shell/garage/GarageUnlockCheck.h"
#include "shell/garage/ItemBuyButton.h"
#include "shell/garage/StageOrbit.h"
#include "shell/levels/LevelGrid.h"
#include "shell/levels/LevelSelectScreen.h"
#include "shell/levels/MapButton.h"
#include "shell/older/LevelCreator.h"
#include "shell/older/LevelListMaker.h"
#include "shell/older/LevelSelect.h"
#include "shell/older/SceneSelect.h"
#include "shell/screen/ScreenSleepManager.h"
#include "shell/screen/SetScreen.h"
#include "shell/settings/CtrlChoose.h"
#include "shell/settings/LightButton.h"
#include "shell/settings/SettingPanel.h"
#include "shell/start/SplashScreen.h"
#include "shell/title/Cover.h"
#include "shell/unlock/UnlockAllItems.h"
#include "shell/unlock/UnlockTypePanel.h"

namespace nextstop {

void RegisterShellComponents(TypeRegistry& types) {
    // start
    types.Add<SplashScreen>();

    // title
    types.Add<Cover>();
    // Has no include named after it, like `ItemListCtrl`, `CoinItem` and others below: a header
    // may declare several components.
    types.Add<HelpCtrl>();

    // garage
    types.Add<Garage>();
    types.Add<GarageUnlockCheck>();
    types.Add<Coins>();
    types.Add<StageOrbit>();
    types.Add<ItemBuyButton>();
    types.Add<ItemListCtrl>();

    // unlock
    types.Add<UnlockTypePanel>();
    types.Add<UnlockAllItems_Cars>();
    types.Add<UnlockAllItems_Scenes>();

    // levels
    types.Add<_LevelIcon>();
    types.Add<_LevelSelect>();
    types.Add<_SceneButton>();
    types.Add<_SceneSelect>();

    // older
    types.Add<LevelListMaker>();
    types.Add<LevelCreator>();
    // `LevelSelect`, `LevelIcon`, `SceneSelect` and `SceneButton` are separate types from the
    // underscored ones above. Both sets are registered, so a change to one does not reach the
    // other.
    types.Add<LevelSelect>();
    types.Add<LevelIcon>();
    types.Add<SceneSelect>();
    types.Add<SceneButton>();

    // back
    types.Add<MainBackButton>();
    types.Add<topBack>();
    types.Add<TopBarW>();
    types.Add<CheckExitGame>();
    types.Add<ExitGame>();

    // settings
    types.Add<_SettingPanelW>();
    types.Add<CtrlChoose>();
    types.Add<LightButton>();

    // screen
    types.Add<ScreenSleepManager>();
    types.Add<SetScreen>();

    // daily
    types.Add<DailyBonusControl>();
    types.Add<_DailyPanelW>();
    types.Add<DayLayoutMove>();
    types.Add<OneDayItem>();
    types.Add<CoinItem>();
    // Not to be confused with `DailyBonusControl` above; the two names differ only in their
    // ending, and each is registered as its own type.
    types.Add<DailyBonusCtrl>();
    types.Add<DayItem>();
}

}  // namespace nextstop
