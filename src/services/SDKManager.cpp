/*
 * Implements the facade's start-up, its links and its time helpers. OnCreate records the one
 * instance and then starts analytics, ads, promotion and the version action before recovering owed
 * coins. The link methods choose between the promotion library, which they reach through
 * Manager(), and the local PublisherInfos and AppInfos, depending on what the promotion flags
 * hold. Describe publishes all this by name, together with the full-screen ad and banner parts.
 */
#include "services/SDKManager.h"

#include "platform/reflect/Text.h"
#include "platform/scene/Event.h"
#include "promotion/lists/PromotMoreGamesList.h"
#include "promotion/manager/OstranaManagers.h"
#include "services/CreatedOnce.h"
#include "services/ads/MediationAdsManagers.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/analytics/AnalyticsSington.h"
#include "services/links/AppInfos.h"
#include "services/links/AppVersionAction.h"
#include "services/links/PublisherInfos.h"
#include "services/rewards/OwedCoins.h"

namespace nextstop {
namespace {

using Ostrana::Manager;
using Self = SDKManager;

// FindOrCreateOnce clears firstInit before it calls this, so a call to Instance() while the facade
// is being made cannot start a second one.
Object& CreateFacade() {
    if (const Object* facade = FindTemplate("SDKManager")) return Instantiate(*facade);
    return Object::Create("SDKManager").Add<SDKManager>().object();
}

/// Tools give a time as seconds since the epoch.
Calendar::UtcTime TimeAt(double seconds) {
    // Rounds to the nearest millisecond instead of cutting off: 1.2346 seconds becomes 1235 ms,
    // not 1234.
    return Self::epochStart + std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(seconds));
}

}  // namespace

void SDKManager::Describe(Description<SDKManager>& d) {
    d.Field("showHouseAdWhileNoInterstitialAds", &Self::showHouseAdWhileNoInterstitialAds)
        .Field("publisherInfos", &Self::publisherInfos)
        .Field("appInfos", &Self::appInfos);
    d.State("rewardResultMessTarget", &Self::rewardResultMessTarget)
        .State("specialPromotBannerOptionBanenr", &Self::specialPromotBannerOptionBanenr)
        .State("instance", &InstanceSlot<Self>)
        .State("firstInit", &FirstInit<Self>)
        .ReadOnly("epochStart", [](Self&) { return DateTimeToFullString(epochStart); })
        .ReadOnly("dateTimeFullStringFormat", [](Self&) { return std::string(dateTimeFullStringFormat); });
    // A function pointer does not carry default arguments, so TotalSecondFormTimeStart is listed
    // once for each argument count, through lambdas that also turn seconds into UtcTime.
    d.Method("Instance", &Instance)
        .Method("Reset", [](Self& self) { self.object().name = "SDKManager"; })
        .Method("OpenMoreGames", &Self::OpenMoreGames)
        .Method("CheckMoreGameHadLoadPromot", &CheckMoreGameHadLoadPromot)
        .Method("GoToPublisherPage", &Self::GoToPublisherPage)
        .Method("OpenGameList", &Self::OpenGameList)
        .Method("OpenTwitter", &Self::OpenTwitter)
        .Method("OpenFacebook", &Self::OpenFacebook)
        .Method("ShowGameRatePage", &Self::ShowGameRatePage)
        .Method("GetGameMarketUrl", &Self::GetGameMarketUrl)
        .Method("IsRatemeDisabled", &Self::IsRatemeDisabled)
        .Method("ResetRateme", &Self::ResetRateme)
        .Method("TotalSecondFormTimeStart", [](Self&) { return TotalSecondFormTimeStart(); })
        .Method("TotalSecondFormTimeStart", [](Self&, double time) { return TotalSecondFormTimeStart(TimeAt(time)); })
        .Method("TotalSecondFormTimeStart",
                [](Self&, double time, double start) { return TotalSecondFormTimeStart(TimeAt(time), TimeAt(start)); })
        .Method("DateTimeToFullString", [](Self&, double time) { return DateTimeToFullString(TimeAt(time)); });
    DescribeFullScreenAds(d);
    DescribeBannerSlot(d);
}

SDKManager* SDKManager::Instance() {
    return FindOrCreateOnce<Self>(CreateFacade);
}

void SDKManager::OnCreate() {
    Ref<Self>& instance = InstanceSlot<Self>();
    // A second facade destroys itself and returns before it starts any service. The comparison
    // with this matters because Instance() may already have found and recorded this very
    // component.
    if (instance && instance != this) return DestroyNow(object());
    // Recorded before the services start, so that a call to Instance() from one of them gets this
    // facade.
    instance = this;
    object().KeepAcrossScenes();

    AnalyticsSington::Sington();
    MediationAdsManagers::Instance();
    Ostrana::OstranaManagers::Instance();
    Object::Create("AppVersionAction").Add<AppVersionAction>();
    OwedCoins::Recover();
}

void SDKManager::OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, const std::string& keyWrod) {
    if (!keyWrod.empty()) AnalyticsEvent::LogEventCount(keyWrod + " tap times {0}");
    // The publisher page opens when it is asked for or when the game list has not loaded;
    // otherwise the list opens.
    publisherPageFlag || !Manager().hasLoadPromotGameList() ? GoToPublisherPage() : OpenGameList(dialogType);
}

bool SDKManager::CheckMoreGameHadLoadPromot(MoreGameDialogType dialogType) {
    if (dialogType == MoreGameDialogType::SplashMoreGameList)
        return Ostrana::PromotMoreGamesList::Instance().readyToShow();
    return Manager().hasLoadPromotGameList();
}

void SDKManager::GoToPublisherPage() {
    // Without an account address from the promotion flags, or with promotion switched off, the
    // local publisher page is used.
    if (Manager().promotFlag.account_url.empty() || !Manager().enablePromot())
        return publisherInfos->GoToPublisherPage();
    Manager().OpenPromotMoreGames(true);
}

void SDKManager::OpenGameList(MoreGameDialogType dialogType) {
    Log::Info("OpenGameList --> Time :{}", GameTimeText());
    if (!Manager().enablePromot()) return;
    if (dialogType == MoreGameDialogType::SplashMoreGameList) {
        // If the list reports failure, the player gets the publisher page instead. The callback
        // captures this, so WhileAlive ties it to the facade's lifetime.
        const auto fail = WhileAlive(*this, [this] { GoToPublisherPage(); });
        Ostrana::PromotMoreGamesList::Instance().ShowAndCheck(nullptr, fail, false);
    } else {
        Manager().OpenPromotMoreGames(false);
    }
}

void SDKManager::OpenTwitter() {
    AnalyticsEvent::LogEventName("OpenTwitterWebsite");
    publisherInfos->OpenTwitterWebsite();
}

void SDKManager::OpenFacebook() {
    AnalyticsEvent::LogEventName("OpenFacebookWebsite");
    publisherInfos->OpenFacebookWebsite();
}

void SDKManager::ShowGameRatePage() {
    if (Manager().promotFlag.game_url.empty()) return appInfos->ShowGameRatePage();
    // This path does not go through the rate page of AppInfos, so the flag that ends the asking is
    // set here.
    appInfos->SetRatemeDisabled(true);
    Manager().OpenGameMarketPage();
}

std::string SDKManager::GetGameMarketUrl() {
    const std::string& fromServer = Manager().promotFlag.game_url;
    // Returned by value, so the caller's copy does not change with the flags.
    return fromServer.empty() ? appInfos->GetGameMarketUrl() : fromServer;
}

bool SDKManager::IsRatemeDisabled() {
    return appInfos->IsRatemeDisabled();
}

void SDKManager::ResetRateme() {
    appInfos->ResetRateme();
}

int64_t SDKManager::TotalSecondFormTimeStart(Calendar::UtcTime time, Calendar::UtcTime start) {
    // Drops the fraction towards zero: 1.9 seconds gives 1, and -1.9 gives -1.
    return std::chrono::duration_cast<std::chrono::seconds>(time - start).count();
}

std::string SDKManager::DateTimeToFullString(Calendar::UtcTime time) {
    using namespace std::chrono;
    // Floor, not truncation, keeps the time of day from going negative before 1970: one
    // millisecond before the epoch falls on 1969/12/31 at 23:59:59.999.
    const sys_days day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss clock(time - day);
    // The same layout as dateTimeFullStringFormat, written in fmt's syntax; the epoch itself reads
    // 1970/01/01 00:00:00.000.
    return fmt::format("{}/{:02}/{:02} {:02}:{:02}:{:02}.{:03}", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count(),
                       clock.subseconds().count());
}

}  // namespace nextstop
