#pragma once

#include <boost/describe/enum.hpp>
#include <string>
#include <vector>

namespace nextstop {

enum class BannerPosition { TOP = 1, BOTTOM = 2 };
BOOST_DESCRIBE_ENUM(BannerPosition, TOP, BOTTOM)

BOOST_DEFINE_ENUM_CLASS(BannerSize, Smart, Standard)

/// Something an ad network reports. Only the fields that its kind carries are filled.
struct AdEvent {
    enum class Kind {
        BannerLoaded,
        BannerLoadFailed,
        BannerClicked,
        BannerScreenPresented,
        BannerScreenDismissed,
        BannerLeftApplication,
        InterstitialReady,
        InterstitialShown,
        InterstitialShowFailed,
        InterstitialClicked,
        InterstitialLoadFailed,
        InterstitialOpened,
        InterstitialClosed,
        InterstitialRewarded,
        VideoRewarded,
        VideoShowFailed,
        VideoClicked,
        VideoOpened,
        VideoClosed,
        VideoAvailabilityChanged,
        VideoStarted,
        VideoEnded,
    };

    Kind kind;
    /// Of a failure.
    int errorCode = 0;
    std::string errorDescription;
    /// Of a video's reward or click.
    int rewardAmount = 0;
    std::string rewardName;
    /// Of a change of availability.
    bool available = false;
};

/// An ad network. No call answers at once: what comes of it is an event, in a later frame.
class AdProvider {
public:
    /// The one this build uses.
    static AdProvider& Current();
    virtual ~AdProvider() = default;

    /// The units are "rewardedvideo", "interstitial" and "banner"; one that is left out never fills.
    virtual void Start(const std::string& appKey, const std::vector<std::string>& adUnits) = 0;
    /// Whether rewards are reported to the game, and not only to the publisher's server.
    virtual void SetClientSideRewards(bool enabled) = 0;
    virtual void SetAdapterDebugging(bool enabled) = 0;
    /// Writes to the log whether it is set up properly.
    virtual void ValidateIntegration() = 0;
    virtual void SetApplicationPaused(bool paused) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    /// Videos load by themselves.
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    /// The banner shows as soon as it has loaded, unless it is hidden meanwhile.
    virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    /// The events of earlier frames that have not been taken yet, oldest first.
    virtual std::vector<AdEvent> TakeEvents() = 0;
    /// As the game quits: ends a full-screen ad as if it were closed, and hands over every event that is left, so that
    /// a reward already earned is not lost.
    virtual std::vector<AdEvent> TakeLastEvents() = 0;
};

}  // namespace nextstop
