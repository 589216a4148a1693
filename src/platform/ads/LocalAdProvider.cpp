/*
 * Acts as an ad network that shows sample ads. A request starts a countdown in real time, Run
 * answers it in the transfers phase, and the outcome is queued as an event stamped with its frame,
 * for TakeEvents to hand over in a later one. A full-screen ad pauses the application, so it is
 * played from the paused phase, until Close removes it and lifts the pause. The field showing_
 * allows one such ad at a time.
 */
#include "platform/ads/LocalAdProvider.h"

#include "platform/ads/SampleAd.h"
#include "platform/app/Application.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/scene/Instantiate.h"
#include "platform/store/Settings.h"

namespace nextstop {
namespace {

using Kind = AdEvent::Kind;

// Seconds. A failure is slow, since the game asks again at once.
constexpr float kLoadTime = 0.1f;
constexpr float kFailTime = 4;

// The codes count up from 1, so kScreenTaken is 4 and none equals the 0 of an event without a
// failure.
enum ErrorCode { kNoFill = 1, kUnreachable, kNotLoaded, kScreenTaken };

AdEvent Failure(Kind kind, ErrorCode code, const char* description) {
    return {.kind = kind, .errorCode = code, .errorDescription = description};
}

AdEvent WithReward(Kind kind) {
    return {.kind = kind, .rewardAmount = 1, .rewardName = "reward"};
}

/// Off the screen at once, though a paused application destroys nothing.
void Remove(Ref<SampleAd>& ad) {
    if (!ad) return;
    ad->object().SetActive(false);
    // The reference is emptied before the object is destroyed, so a second call finds nothing to
    // remove.
    Destroy(std::exchange(ad, nullptr)->object());
}

}  // namespace

AdProvider& AdProvider::Current() {
    return State<LocalAdProvider>();
}

LocalAdProvider::LocalAdProvider() : fill_(ReadFill()) {
    State<Device>();  // It must have read the frame's input before this system runs.
}

LocalAdProvider::Fill LocalAdProvider::ReadFill() {
    const std::string fill = Settings::Text("ads.fill", "all");
    if (fill == "none") return Fill::None;
    if (fill == "rewarded") return Fill::Rewarded;
    if (fill == "fail") return Fill::Fail;
    return Fill::All;  // The settings reader has refused any other word.
}

void LocalAdProvider::Start(const std::string&, const std::vector<std::string>& adUnits) {
    for (Unit* unit : {&interstitial_, &video_, &banner_}) unit->started = std::ranges::count(adUnits, unit->name) > 0;
    // Videos load without being asked for, whereas interstitials and banners wait for their load
    // calls. If the video unit was not started, the answer after 4 seconds is that none is
    // available.
    Request(video_);
}

void LocalAdProvider::ValidateIntegration() {
    for (const Unit* unit : {&video_, &interstitial_, &banner_}) {
        Log::Info("Sample ads: {} {}", unit->name,
                  !unit->started ? "is not started"
                  : Fills(*unit) ? "fills"
                                 : "has no fill");
    }
}

void LocalAdProvider::Run(Phase phase) {
    if (phase == Phase::Transfers) AnswerLoads();
    if (phase == Phase::Paused && showing_ != FullScreen::None) Play();
}

// Loading

bool LocalAdProvider::Fills(const Unit& unit) const {
    // The unit is recognised by its address, so callers must pass the member itself and not a
    // copy.
    return unit.started && (fill_ == Fill::All || (fill_ == Fill::Rewarded && &unit == &video_));
}

void LocalAdProvider::Request(Unit& unit) {
    // A request already under way keeps its countdown, so asking repeatedly cannot put off the
    // answer.
    if (!unit.answerIn) unit.answerIn = Fills(unit) ? kLoadTime : kFailTime;
}

bool LocalAdProvider::IsAnswered(Unit& unit) {
    if (!unit.answerIn) return false;
    *unit.answerIn -= Clock::RealDelta();
    if (*unit.answerIn > 0) return false;
    // Cleared before the answer is acted on, so each request is answered once and a new one can be
    // made.
    unit.answerIn.reset();
    unit.loaded = Fills(unit);
    return true;
}

void LocalAdProvider::AnswerLoads() {
    if (IsAnswered(video_)) SetVideoAvailable(video_.loaded);
    if (IsAnswered(interstitial_)) {
        interstitial_.loaded ? Post({Kind::InterstitialReady}) : PostLoadFailure(Kind::InterstitialLoadFailed);
    }
    if (IsAnswered(banner_)) banner_.loaded ? PlaceBanner() : PostLoadFailure(Kind::BannerLoadFailed);
}

void LocalAdProvider::LoadInterstitial() {
    Request(interstitial_);
}

void LocalAdProvider::SetVideoAvailable(bool available) {
    video_.loaded = available;
    Post({.kind = Kind::VideoAvailabilityChanged, .available = available});
}

// Events

void LocalAdProvider::Post(AdEvent event) {
    // The stamp is what keeps an event from being taken in the frame that caused it.
    events_.emplace_back(Clock::FrameCount(), std::move(event));
}

void LocalAdProvider::PostLoadFailure(Kind kind) {
    Post(fill_ == Fill::Fail ? Failure(kind, kUnreachable, "The ad network cannot be reached")
                             : Failure(kind, kNoFill, "No ad to show"));
}

std::vector<AdEvent> LocalAdProvider::TakeEvents() {
    std::vector<AdEvent> due;
    // While the application is paused the events stay queued, and they come out once it runs
    // again.
    if (applicationPaused_) return due;
    for (const auto& [frame, event] : events_) {
        if (frame < Clock::FrameCount()) due.push_back(event);
    }
    // Events are queued in frame order, so those due are at the front. With stamps 10, 10 and 11,
    // a call in frame 11 takes the first two and leaves the third.
    events_.erase(events_.begin(), events_.begin() + std::ssize(due));
    return due;
}

std::vector<AdEvent> LocalAdProvider::TakeLastEvents() {
    // Closing comes first because it posts an event of its own, which has to be in the queue
    // before it is emptied.
    Close();
    std::vector<AdEvent> left;
    for (auto& [frame, event] : std::exchange(events_, {})) left.push_back(std::move(event));
    return left;
}

// Full-screen ads

bool LocalAdProvider::CanShow(const Unit& unit, Kind failure) {
    // Tested before the loaded flag, so a refused call reports one failure and leaves a loaded ad
    // ready for later.
    if (showing_ != FullScreen::None) {
        Post(Failure(failure, kScreenTaken, "Another ad is on screen"));
        return false;
    }
    if (!unit.loaded) Post(Failure(failure, kNotLoaded, "No ad is loaded"));
    return unit.loaded;
}

void LocalAdProvider::ShowInterstitial() {
    if (!CanShow(interstitial_, Kind::InterstitialShowFailed)) return;
    // An interstitial is used up by showing it and must be loaded again; a video stays loaded.
    interstitial_.loaded = false;
    Open(FullScreen::Interstitial);
    Post({Kind::InterstitialOpened});
    Post({Kind::InterstitialShown});
}

void LocalAdProvider::ShowRewardedVideo() {
    if (!CanShow(video_, Kind::VideoShowFailed)) return;
    Open(FullScreen::Video);
    Post({Kind::VideoOpened});
    Post({Kind::VideoStarted});
}

SampleAd& LocalAdProvider::MakeAd(const std::string& templatePath) {
    if (debugging_) Log::Info("Sample ads: making {}", templatePath);
    Object& object = Instantiate(templatePath);
    // The ad must outlive a change of scene, since this provider still refers to it.
    object.KeepAcrossScenes();
    auto& ad = object.Require<SampleAd>();
    ad.Dress(adsMade_++);
    return ad;
}

void LocalAdProvider::Open(FullScreen kind) {
    fullScreenAd_ = MakeAd(kind == FullScreen::Video ? "Ads/Rewarded" : "Ads/Interstitial");
    fullScreenAd_->ShowProgress(watched_ = 0, kClipLength);
    // From here on Run calls Play in the paused phase, and the pause set below brings that phase
    // about.
    showing_ = kind;
    Application::Current().SetPaused(PauseReason::FullScreenAd, true);
}

// The key is read in a paused frame, and is forgotten before the game runs its next one.
void LocalAdProvider::Play() {
    // If the ad's object has gone, closing still has to happen, or the application would stay
    // paused for it.
    if (!fullScreenAd_ || Input::BackPressed()) return Close();
    // Time during which the device holds the application does not count as watched.
    if (Application::Current().IsHeldBy(PauseReason::Device)) return;

    const bool wasWatched = IsWatched();
    fullScreenAd_->ShowProgress(watched_ += Clock::RealDelta(), kClipLength);
    // Asked before and after the time is added, IsWatched changes in just one frame of an ad, so
    // the events below are posted once.
    if (wasWatched || !IsWatched()) return;
    if (showing_ == FullScreen::Interstitial) Post({Kind::InterstitialRewarded});
    if (showing_ != FullScreen::Video) return;
    Post({Kind::VideoEnded});
    // Without client-side rewards the game still learns that the video ended, but gets no reward
    // event.
    if (clientSideRewards_) Post(WithReward(Kind::VideoRewarded));
}

// A sample ad has nowhere to lead, so a click is only reported.
void LocalAdProvider::Click(const SampleAd& ad) {
    if (bannerAd_ == &ad) {
        // A banner underneath a full-screen ad does not react.
        if (showing_ != FullScreen::None) return;
        Post({Kind::BannerClicked});
        Open(FullScreen::BannerPage);
        Post({Kind::BannerScreenPresented});
    } else if (showing_ == FullScreen::Video) {
        // Clicking a video leaves it playing, while clicking an interstitial or a banner's page
        // closes it.
        Post(WithReward(Kind::VideoClicked));
    } else if (showing_ != FullScreen::None) {
        Post({showing_ == FullScreen::BannerPage ? Kind::BannerLeftApplication : Kind::InterstitialClicked});
        Close();
    }
}

void LocalAdProvider::Close() {
    // The state is cleared first, so closing twice posts one event, and with nothing open it does
    // nothing.
    const FullScreen closed = std::exchange(showing_, FullScreen::None);
    if (closed == FullScreen::None) return;
    Remove(fullScreenAd_);
    Application::Current().SetPaused(PauseReason::FullScreenAd, false);
    Post({closed == FullScreen::Video          ? Kind::VideoClosed
          : closed == FullScreen::Interstitial ? Kind::InterstitialClosed
                                               : Kind::BannerScreenDismissed});
}

// The banner

void LocalAdProvider::LoadBanner(BannerSize size, BannerPosition position) {
    // This also drops a request still counting down, so the new banner gets a full wait of its
    // own.
    DestroyBanner();
    bannerSize_ = size;
    bannerPosition_ = position;
    bannerHidden_ = false;
    Request(banner_);
}

void LocalAdProvider::PlaceBanner() {
    bannerAd_ = MakeAd(bannerSize_ == BannerSize::Smart ? "Ads/SmartBanner" : "Ads/Banner");
    Transform& strip = bannerAd_->backdrop->transform();
    const Vec2 edge(0.5f, bannerPosition_ == BannerPosition::TOP ? 1 : 0);
    // Anchors and pivot share one point, the middle of the top or bottom edge, so the strip lies
    // against that edge at its own size.
    strip.SetAnchors({.min = edge, .max = edge, .pivot = edge, .sizeDelta = strip.SizeDelta()});
    // Applies a hide that was asked for while the banner was still loading.
    SetBannerHidden(bannerHidden_);
    Post({Kind::BannerLoaded});
}

void LocalAdProvider::SetBannerHidden(bool hidden) {
    bannerHidden_ = hidden;
    SetActive(bannerAd_, !hidden);
}

void LocalAdProvider::DestroyBanner() {
    Remove(bannerAd_);
    banner_.loaded = false;
    // Cancels a pending load, so no banner appears after it has been destroyed.
    banner_.answerIn.reset();
}

}  // namespace nextstop
