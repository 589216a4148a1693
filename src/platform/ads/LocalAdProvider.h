#pragma once

#include <optional>

#include "platform/ads/AdProvider.h"
#include "platform/scene/Component.h"

namespace nextstop {

class SampleAd;

/// An ad network with no network: it shows the sample ads of content/templates/Ads/. The setting `ads.fill` says which
/// of its loads succeed. A full-screen ad holds the application paused.
class LocalAdProvider final : public AdProvider, public System {
public:
    /// `BannerPage` is what a tap on the banner opens.
    enum class FullScreen { None, Interstitial, Video, BannerPage };

    static constexpr float kClipLength = 5;  ///< seconds

    LocalAdProvider();

    void Start(const std::string& appKey, const std::vector<std::string>& adUnits) override;
    void SetClientSideRewards(bool enabled) override { clientSideRewards_ = enabled; }
    void SetAdapterDebugging(bool enabled) override { debugging_ = enabled; }
    void ValidateIntegration() override;
    void SetApplicationPaused(bool paused) override { applicationPaused_ = paused; }

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return interstitial_.loaded; }
    void ShowInterstitial() override;
    bool IsRewardedVideoAvailable() const override { return video_.loaded; }
    void ShowRewardedVideo() override;
    void LoadBanner(BannerSize size, BannerPosition position) override;
    void DisplayBanner() override { SetBannerHidden(false); }
    void HideBanner() override { SetBannerHidden(true); }
    void DestroyBanner() override;
    std::vector<AdEvent> TakeEvents() override;
    std::vector<AdEvent> TakeLastEvents() override;

    FullScreen Showing() const { return showing_; }
    /// Whether the full-screen ad has been on screen for a clip's length.
    bool IsWatched() const { return watched_ >= kClipLength; }
    void Click(const SampleAd& ad);
    void Close();

    void Run(Phase phase) override;

private:
    enum class Fill { All, None, Rewarded, Fail };

    struct Unit {
        const char* name;
        bool started = false;
        bool loaded = false;
        /// Seconds until the load that is out is answered.
        std::optional<float> answerIn;
    };

    static Fill ReadFill();
    bool Fills(const Unit& unit) const;
    void Request(Unit& unit);
    /// True in the frame in which its load is answered; `loaded` then says how.
    bool IsAnswered(Unit& unit);
    void AnswerLoads();
    void Post(AdEvent event);
    void PostLoadFailure(AdEvent::Kind kind);
    void SetVideoAvailable(bool available);
    /// Posts `failure` when it cannot.
    bool CanShow(const Unit& unit, AdEvent::Kind failure);
    SampleAd& MakeAd(const std::string& templatePath);
    void Open(FullScreen kind);
    void Play();
    void PlaceBanner();
    void SetBannerHidden(bool hidden);

    Fill fill_;
    Unit interstitial_{"interstitial"}, video_{"rewardedvideo"}, banner_{"banner"};
    bool clientSideRewards_ = false;
    bool debugging_ = false;
    bool applicationPaused_ = false;
    /// Each with the frame in which it happened.
    std::vector<std::pair<int64_t, AdEvent>> events_;
    int adsMade_ = 0;

    FullScreen showing_ = FullScreen::None;
    Ref<SampleAd> fullScreenAd_;
    float watched_ = 0;  ///< seconds

    Ref<SampleAd> bannerAd_;
    BannerSize bannerSize_ = BannerSize::Smart;
    BannerPosition bannerPosition_ = BannerPosition::TOP;
    bool bannerHidden_ = false;
};

}  // namespace nextstop
