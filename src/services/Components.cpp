/*
 * Adds the component classes of the services to the type registry that the caller passes in, one
 * call per class, grouped by feature. It only registers types: no component is made and no service
 * is started here.
 */
#include "services/Components.h"

#include "services/SDKManager.h"
#include "services/ads/BannerComponents.h"
#include "services/ads/InterstitialAdStateButton.h"
#include "services/ads/MediationAdsManagers.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/analytics/AnalyticsSington.h"
#include "services/house/HouseAdPanels.h"
#include "services/links/AppInfos.h"
#include "services/links/AppVersionAction.h"
#include "services/links/LinkButtons.h"
#include "services/links/PublisherInfos.h"
#include "services/links/VesmorItemShowCtrl.h"
#include "services/rating/RatemeLevelHandler.h"
#include "services/rating/StarHandler.h"
#include "services/rewards/OwedCoins.h"
#include "services/rewards/RewardResponses.h"
#include "services/rewards/SDKComponent.h"
#include "services/rewards/SkipLevel.h"
#include "services/rewards/WatchAdButtons.h"
#include "services/rewards/WatchAdGetReward.h"
#include "services/rewards/WatchAdToUnlockItem.h"

namespace nextstop {

void RegisterServicesComponents(TypeRegistry& types) {
    // The facade's own entry. SDKManager.cpp makes this component from a template or on a bare
    // object.
    types.Add<SDKManager>();

    // rewards
    types.Add<SDKComponent>();
    types.Add<OwedCoins>();
    types.Add<RewardResponses>();
    // A type of its own beside RewardResponses, so each of the two has its own entry.
    types.Add<RewardResponses_Old>();
    types.Add<WatchADsToSkipLevel>();
    types.Add<WatchAdToSkipLevelControl>();
    types.Add<NoAdAvailable>();
    types.Add<RewardWatchAdButton>();
    types.Add<RewardWatchAdButtonItem>();
    types.Add<WatchAdButtonWithTwoStates>();
    types.Add<WatchAdGetReward>();
    types.Add<WatchADsGetRewardNoWait>();
    types.Add<WatchAdGetRewardButtonEffect>();
    types.Add<WatchAdToUnlockItem>();

    // ads
    types.Add<SDKBannerAdComponent>();
    types.Add<BannerToggler>();
    types.Add<InterstitialAdStateButton>();
    // Started by SDKManager::OnCreate through Instance(), as AnalyticsSington is through
    // Sington().
    types.Add<MediationAdsManagers>();

    // analytics
    types.Add<AnalyticsEvent>();
    types.Add<AnalyticsSington>();

    // links
    types.Add<AppInfos>();
    // SDKManager::OnCreate puts this one on a new object named after it.
    types.Add<AppVersionAction>();
    // Like AppInfos above, a type that SDKManager refers to through a described field and uses for
    // its links.
    types.Add<PublisherInfos>();
    types.Add<TwitterButton>();
    types.Add<FaceBookButton>();
    types.Add<RatemeButton>();
    types.Add<MoreGameButton>();
    types.Add<OpenApp>();
    types.Add<VesmorItemShowCtrl>();

    // rating
    types.Add<RatemeLevelHandler>();
    types.Add<StarHandler>();
    types.Add<StarButton>();

    // house
    types.Add<InterstitalHouseAdPanel>();
    types.Add<InterstitalHouseAdPanelButton>();
    types.Add<houseadnew>();
}

}  // namespace nextstop
