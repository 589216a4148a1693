/*
 * Fills in and animates one sample ad, and passes its taps on. Dress sets the texts, icon and
 * color from a data file, while ShowProgress sets the pose for a given moment. Click and Close
 * change nothing here; both go to the running application's LocalAdProvider.
 */
#include "platform/ads/SampleAd.h"

#include "platform/ads/LocalAdProvider.h"
#include "platform/reflect/DataFile.h"

namespace nextstop {
namespace {

constexpr float kRayTurn = 14;  // degrees a second
constexpr float kIconSway = 7;  // degrees

}  // namespace

void SampleAd::Creative::Describe(Description<Creative>& d) {
    d.Field("icon", &Creative::icon)
        .Field("headline", &Creative::headline)
        .Field("line", &Creative::line)
        .Field("color", &Creative::color);
}

void SampleAd::Describe(Description<SampleAd>& d) {
    d.Field("backdrop", &SampleAd::backdrop)
        .Field("icon", &SampleAd::icon)
        .Field("headline", &SampleAd::headline)
        .Field("line", &SampleAd::line)
        .Field("progress", &SampleAd::progress)
        .Field("countdown", &SampleAd::countdown)
        .Field("rays", &SampleAd::rays)
        .Field("whilePlaying", &SampleAd::whilePlaying)
        .Field("whenOver", &SampleAd::whenOver);
    d.Method("Click", &SampleAd::Click).Method("Close", &SampleAd::Close);
}

void SampleAd::Dress(int turn) {
    const auto creatives = FromValue<std::vector<Creative>>(Resources::Load<DataFile>("SampleAds")->root);
    // The turn wraps round the list: with 3 creatives, turn 5 takes index 2.
    const Creative& creative = creatives.at(turn % creatives.size());
    backdrop->color = creative.color;
    icon->SetIcon(creative.icon);
    headline->text = creative.headline;
    line->text = creative.line;
}

void SampleAd::ShowProgress(float seconds, float length) {
    // The angle follows from the total seconds, not from the last frame, so the motion does not
    // depend on the frame rate; 10 seconds give -140 degrees. This comes before the return because
    // rays may turn in an ad without a progress bar.
    if (rays) rays->transform().SetLocalAngles({0, 0, -seconds * kRayTurn});
    if (!progress) return;
    icon->transform().SetLocalAngles({0, 0, std::sin(seconds * 3) * kIconSway});
    progress->fillAmount = Clamp01(seconds / length);
    // Rounded up: 3.2 of 5 seconds leave 1.8, which reads as 2.
    countdown->text = fmt::format("Reward in {}", static_cast<int>(std::ceil(length - seconds)));
    SetActive(whilePlaying, seconds < length);
    SetActive(whenOver, seconds >= length);
}

void SampleAd::Click() {
    State<LocalAdProvider>().Click(*this);
}

void SampleAd::Close() {
    State<LocalAdProvider>().Close();
}

}  // namespace nextstop
