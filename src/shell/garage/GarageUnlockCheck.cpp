/*
 * Keeps the garage's markers in step by looking again at a fixed pace instead of waiting to be
 * told. Each frame takes its time off a countdown, and when that runs out a refresh restarts it
 * and reads the garage's current bus, the video's readiness and the stored daily flags afresh. A
 * change of bus or an unlocked item therefore shows at the next refresh.
 */
#include "shell/garage/GarageUnlockCheck.h"

#include "core/data/Main.h"
#include "platform/app/Clock.h"
#include "platform/store/Preferences.h"
#include "services/SDKManager.h"
#include "shell/daily/Streak.h"

namespace nextstop {
namespace {

bool AnyLocked(const Car::Items& items) {
    return std::ranges::any_of(items, [](const auto& item) { return !item->isunlcok; });
}

}  // namespace

void GarageUnlockCheck::Describe(Description<GarageUnlockCheck>& d) {
    using Self = GarageUnlockCheck;
    d.Field("targetGarage", &Self::targetGarage)
        .Field("paintUnlockAvailable", &Self::paintUnlockAvailable)
        .Field("tyreUnlockAvailable", &Self::tyreUnlockAvailable)
        .Field("upgradeAvailable", &Self::upgradeAvailable)
        .Field("dailyRed1", &Self::dailyRed1)
        .Field("dailyRed2", &Self::dailyRed2)
        .Field("freshInterval", &Self::freshInterval)
        .Field("freshLeftTime", &Self::freshLeftTime);
    d.State("preCoinCount", &Self::preCoinCount)
        .State("userData", &Self::userData)
        .State("preCarData", &Self::preCarData);
}

void GarageUnlockCheck::OnFrame() {
    // Tested before the subtraction, so the countdown may dip below zero within a frame: Refresh
    // resets it at once. The starting 0 passes too, and the first frame refreshes.
    if (freshLeftTime < 0) return;
    freshLeftTime -= Clock::Delta();
    if (freshLeftTime <= 0) Refresh();
}

void GarageUnlockCheck::Refresh() {
    freshLeftTime = freshInterval;
    userData = Main::Sington().GetUserData();
    preCarData = targetGarage->GetNowCar();
    preCoinCount = userData->money;

    const bool canWatch = preCarData->isunlcok && Services().IsRewardAdReady();
    // A bus without any paints counts as having none locked, so its marker stays dark.
    SetActive(paintUnlockAvailable, canWatch && AnyLocked(preCarData->paint_list));
    SetActive(tyreUnlockAvailable, canWatch && AnyLocked(preCarData->wheel_list));
    SetActive(upgradeAvailable, canWatch && preCarData->nowLevel != Garage::kTopLevel);

    // Both rewards must be taken before the markers can go out.
    const bool claimed = Preferences::GetInt("HasGotReward") == 1 && Preferences::GetInt("HasGotADsReward") == 1;
    // The flags of an earlier day stand until the panel is opened, and it is the marker that invites to open it.
    const bool newDay = Preferences::GetInt(kNowDayKey, Calendar::DayOfYear()) != Calendar::DayOfYear();
    SetActive({dailyRed1, dailyRed2}, !claimed || newDay);
}

}  // namespace nextstop
