#pragma once

#include "platform/canvas/controls/Button.h"
#include "services/rewards/WatchAdButtons.h"
#include "shell/daily/DayCells.h"

namespace nextstop {

/// Counts the days on which the player comes back, and lets them claim today's cell twice: once freely, once for a
/// video. A missed day starts the row again.
class DailyBonusControl : public Component {
public:
    /// What follows the last cell.
    enum class loopType { continueLastDay, restart };
    BOOST_DESCRIBE_NESTED_ENUM(loopType, continueLastDay, restart)

    static void Describe(Description<DailyBonusControl>& d);

    loopType dayLoop = loopType::restart;
    std::vector<Ref<OneDayItem>> dayList;
    Ref<RewardWatchAdButtonItem> watchAdToGetMoreReward;
    Ref<Button> getRewardButton;
    /// Optional; shown once both rewards are claimed.
    Ref<Object> allClaimedShow;
    // The preference keys of: the day of the last claim, today's cell, and today's two claims.
    std::string NowDay = "NowDay";
    std::string DayNumber = "DayNumber";
    std::string HasGotReward = "HasGotReward";
    std::string HasGotADsReward = "HasGotADsReward";

    /// Moves on to today's cell, at most once a day.
    void CheckIsNewDay();
    void FreshDayState();
    /// The saved index, or 0 when that lies outside the row.
    int TodayCell() const;
    bool HasGot_NomalReward() const;
    bool HasGot_ADsReward() const;

    void OnClickGetRewards() { GetRewards(true, false); }
    void OnClickGetRewards_Delay(float delayTime);
    void DelayOnClickGetRewards() { GetRewards(true, false); }
    void OnClickWatchVideo(SDKComponent& button);
    void FinishWatchAd() { GetRewards(false, true); }
    /// Does nothing for a reward that is claimed, or is being claimed.
    void GetRewards(bool nomalReward, bool watchAdsReward);
    void SearchDays();

    void OnFirstFrame() override;

private:
    void FinishClaim(OneDayItem& cell, bool normal);

    /// While a claim's animation runs.
    bool claimingNormal_ = false, claimingVideo_ = false;
};

}  // namespace nextstop
