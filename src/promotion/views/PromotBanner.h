#pragma once

#include "platform/canvas/Canvas.h"
#include "promotion/manager/ManagerRecords.h"
#include "promotion/views/PromotItem.h"

namespace nextstop::Ostrana {

/// A strip on the top or bottom edge of the screen.
class PromotBanner : public PromotItem {
public:
    struct PromotBannerSizePreset {
        static void Describe(Description<PromotBannerSizePreset>& d);

        PromotBannerType type = PromotBannerType::Banner;
        /// The width, as a share of the canvas's reference width.
        float lengthRation = 0.6f;
        float heightPreset = 100;  ///< design units

        Vec2 GetBannerSize(float canvasWidth) const { return {lengthRation * std::trunc(canvasWidth), heightPreset}; }
        /// The first of `list` of that type, or null.
        static const PromotBannerSizePreset* GetSizePreset(const std::vector<PromotBannerSizePreset>& list,
                                                           PromotBannerType type);
    };
    using Presets = std::vector<PromotBannerSizePreset>;

    static void Describe(Description<PromotBanner>& d);
    static void Load(Ref<PromotBanner>& item, PromotBannerType type, PromotBannerPosition position);

    PromotBannerType nowType = PromotBannerType::SmartBanner;
    PromotBannerPosition nowPosition = PromotBannerPosition::Top;
    Presets bannerSizeLandscapePreset;
    Presets bannerSizePortraitPreset;

    CanvasScaler* canvasScaler();
    /// Those for the way the screen stands now.
    const Presets& bannerSizePreset() const;
    void SetToTargetLayout(PromotBannerType type, PromotBannerPosition position);
    void FreshLayout();

    bool IsPromotInfoReady() override;
    Game GetPromotInfo(const Game& cullItem) override;

private:
    Ref<CanvasScaler> _canvasScaler;
};

}  // namespace nextstop::Ostrana
