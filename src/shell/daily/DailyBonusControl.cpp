/*
 * Keeps the player's place in a row of daily cells and pays today's cell up to twice. The lasting
 * state is in preferences; two flags in memory cover the time between a click and the save. On the
 * first frame the day moves on before the display is refreshed, so the display reads today's
 * values. A claim goes from a button through GetRewards to the cell's own show, and comes back to
 * FinishClaim, which saves it, raises the payout and refreshes the row.
 */
#include "shell/daily/DailyBonusControl.h"

#include "platform/canvas/layout/Layout.h"
#include "platform/scene/Notifications.h"
#include "platform/store/Preferences.h"
#include "services/SDKManager.h"
#include "shell/daily/Streak.h"

namespace nextstop {
namespace {

/// A button with a LayoutElement also gives up its place in its row while it is scaled to nothing.
void ShowByScale(Component* button, bool shown) {
    if (!button) return;
    // The object stays active; its size and its share of the row are what change.
    button->transform().SetLocalScale(Vec3(shown ? 1 : 0));
    if (auto* element = button->object().Get<LayoutElement>()) element->ignoreLayout = !shown;
}

}  // namespace

void DailyBonusControl::Describe(Description<DailyBonusControl>& d) {
    using Self = DailyBonusControl;
    d.Field("dayLoop", &Self::dayLoop)
        .Field("dayList", &Self::dayList)
        .Field("watchAdToGetMoreReward", &Self::watchAdToGetMoreReward)
        .Field("getRewardButton", &Self::getRewardButton)
        .Field("allClaimedShow", &Self::allClaimedShow)
        .Field("NowDay", &Self::NowDay)
        .Field("DayNumber", &Self::DayNumber)
        .Field("HasGotReward", &Self::HasGotReward)
        .Field("HasGotADsReward", &Self::HasGotADsReward);
    d.Method("CheckIsNewDay", &Self::CheckIsNewDay)
        .Method("FreshDayState", &Self::FreshDayState)
        .Method("HasGot_NomalReward", &Self::HasGot_NomalReward)
        .Method("HasGot_ADsReward", &Self::HasGot_ADsReward)
        .Method("OnClickGetRewards", &Self::OnClickGetRewards)
        .Method("OnClickGetRewards_Delay", &Self::OnClickGetRewards_Delay)
        .Method("DelayOnClickGetRewards", &Self::DelayOnClickGetRewards)
        .Method("GetRewards", &Self::GetRewards)
        .Method("OnClickWatchVideo", &Self::OnClickWatchVideo)
        .Method("FinishWatchAd", &Self::FinishWatchAd)
        .Method("SearchDays", &Self::SearchDays);
}

void DailyBonusControl::OnFirstFrame() {
    CheckIsNewDay();
    if (watchAdToGetMoreReward) {
        watchAdToGetMoreReward->finishWatchAdAction = WhileAlive(*this, [this] { FinishWatchAd(); });
        watchAdToGetMoreReward->availableActionButton =
            WhileAlive(*this, [this](SDKComponent& button) { OnClickWatchVideo(button); });
    }
    FreshDayState();
    if (getRewardButton) getRewardButton->onClick.Bind(*this, "OnClickGetRewards");
}

void DailyBonusControl::CheckIsNewDay() {
    const int lastClaim = Preferences::GetInt(NowDay);
    // A claim made today means that today's cell is already counted, and leaving here keeps both
    // claim flags.
    if (lastClaim == Calendar::DayOfYear()) return;

    // The day of the last claim cannot tell whether this step has run today, so its own date is saved too.
    const std::string countedKey = DayNumber + "CountedOn";
    // Days since 1970-01-01, so 1970-01-03 gives 2. Unlike a day of the year, the number does not
    // come round again.
    const auto today = static_cast<int>(std::chrono::sys_days(Calendar::Today()).time_since_epoch().count());
    // Without this, a second start on an unclaimed day would move on again, since the last claim
    // still reads as yesterday's: cell 2 would become 3, then 4.
    if (Preferences::GetInt(countedKey) == today) return;
    Preferences::SetInt(countedKey, today);
    Preferences::SetInt(HasGotReward, 0);
    Preferences::SetInt(HasGotADsReward, 0);

    const int cells = static_cast<int>(dayList.size());
    const int before = Preferences::GetInt(DayNumber, -1);
    // The streak goes on only after a claim yesterday and from a saved index inside the row. With
    // 7 cells, 2 becomes 3, a missed day gives 0, and 6 becomes 7, which the next line brings back
    // into the row.
    int cell = WasYesterday(lastClaim) && before >= 0 && before < cells ? before + 1 : 0;
    // One past the end: from the last of 7 cells, restart goes to 0 and continueLastDay stays on
    // 6.
    if (cell == cells) cell = dayLoop == loopType::restart ? 0 : before;
    Preferences::SetInt(DayNumber, cell);
}

// For an empty row the result is still 0, which is no valid index, so a caller has to check the
// row or use a checked access.
int DailyBonusControl::TodayCell() const {
    const int cell = Preferences::GetInt(DayNumber);
    return cell >= 0 && cell < std::ssize(dayList) ? cell : 0;
}

bool DailyBonusControl::HasGot_NomalReward() const {
    return Preferences::GetInt(HasGotReward) != 0;
}

bool DailyBonusControl::HasGot_ADsReward() const {
    return Preferences::GetInt(HasGotADsReward) != 0;
}

void DailyBonusControl::FreshDayState() {
    const bool normal = HasGot_NomalReward(), video = HasGot_ADsReward();
    ShowByScale(getRewardButton, !normal);
    ShowByScale(watchAdToGetMoreReward, !video);
    SetActive(allClaimedShow, normal && video);
    // The buttons are set even without cells, but the lines below index the row and need at least
    // one.
    if (dayList.empty()) return;

    const int today = TodayCell();
    for (int day = 0; day < today; ++day) dayList[day]->SetToHasGet();
    // Today's cell counts as taken after both claims. With just the free one made, it offers the
    // video instead.
    if (normal && video) dayList[today]->SetToHasGet();
    dayList[today]->SetTodayChoosed();
    if (normal && !video) dayList[today]->SetWatchAds();
}

void DailyBonusControl::OnClickGetRewards_Delay(float delayTime) {
    // This check only spares a timer; GetRewards tests again when the delay is over.
    if (!HasGot_NomalReward()) CallLater("DelayOnClickGetRewards", delayTime);
}

void DailyBonusControl::OnClickWatchVideo(SDKComponent& button) {
    // No new video starts while the last one's claim is still playing.
    if (!claimingVideo_) Services().WatchRewardAd(&button);
}

// The first flag alone picks the reward: true is the free one, false the one for a video.
void DailyBonusControl::GetRewards(bool nomalReward, bool /*watchAdsReward*/) {
    // On an empty row at() throws here, before a claiming flag is set.
    OneDayItem& cell = *dayList.at(TodayCell());
    if (nomalReward ? HasGot_NomalReward() : HasGot_ADsReward()) return;
    // Sets the flag and learns whether it was already set, so a second click during the show ends
    // here. It has to come before the cell's call: a cell may call back at once, and FinishClaim
    // would then clear a flag that is not yet set.
    if (std::exchange(nomalReward ? claimingNormal_ : claimingVideo_, true)) return;

    const auto done = WhileAlive(*this, [this, &cell, nomalReward] { FinishClaim(cell, nomalReward); });
    nomalReward ? cell.GetNomalReward(done) : cell.GetADsReward(done);
}

void DailyBonusControl::FinishClaim(OneDayItem& cell, bool normal) {
    (normal ? claimingNormal_ : claimingVideo_) = false;
    // Saved before the payout is raised, so a listener that asks already finds the reward claimed.
    Preferences::SetInt(normal ? HasGotReward : HasGotADsReward, 1);
    // Either claim writes the day, so a video claim alone also keeps the streak going.
    Preferences::SetInt(NowDay, Calendar::DayOfYear());
    cell.InvokeRewardEvent(normal, !normal);
    FreshDayState();
    Notifications::Post(this, "FreshCheckState");
}

void DailyBonusControl::SearchDays() {
    dayList = object().GetAllInChildren<OneDayItem>();
}

}  // namespace nextstop
