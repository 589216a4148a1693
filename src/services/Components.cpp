#include "services/Components.h"

#include "services/SDKManager.h"
#include "services/ads/BannerComponents.h"
#include "services/ads/InterstitialAdStateButton.h"
#include "services/ads/MediationAdsManagers.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/analytics/AnalyticsSington.h"
#include "services/links/AppInfos.h"
#include "services/links/AppVersionAction.h"
#include "services/links/LinkButtons.h"
#include "services/links/PublisherInfos.h"
#include "services/rewards/SDKComponent.h"

namespace nextstop {

void RegisterServicesComponents(TypeRegistry& types) {
    types.Add<SDKManager>();

    // rewards
    types.Add<SDKComponent>();

    // ads
    types.Add<SDKBannerAdComponent>();
    types.Add<BannerToggler>();
    types.Add<InterstitialAdStateButton>();
    types.Add<MediationAdsManagers>();

    // analytics
    types.Add<AnalyticsEvent>();
    types.Add<AnalyticsSington>();

    // links
    types.Add<AppInfos>();
    types.Add<AppVersionAction>();
    types.Add<PublisherInfos>();
    types.Add<TwitterButton>();
    types.Add<FaceBookButton>();
    types.Add<RatemeButton>();
    types.Add<MoreGameButton>();
    types.Add<OpenApp>();
}

}  // namespace nextstop
