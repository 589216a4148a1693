/*
 * Lays a banner out as a strip on the top or bottom edge, with a size looked up by type in the
 * landscape or the portrait presets. SetToTargetLayout stores the type and position, and
 * FreshLayout works from those fields alone, so it can be called again to lay the same banner out
 * after the screen has turned. The games shown come from the manager's banner list.
 */
#include "promotion/views/PromotBanner.h"

#include "promotion/PromotDebug.h"
#include "promotion/manager/OstranaManagers.h"
#include "promotion/views/PromotCanvasOrientation.h"

namespace nextstop::Ostrana {

void PromotBanner::PromotBannerSizePreset::Describe(Description<PromotBannerSizePreset>& d) {
    using Self = PromotBannerSizePreset;
    d.Field("type", &Self::type).Field("lengthRation", &Self::lengthRation).Field("heightPreset", &Self::heightPreset);
}

const PromotBanner::PromotBannerSizePreset* PromotBanner::PromotBannerSizePreset::GetSizePreset(
    const std::vector<PromotBannerSizePreset>& list, PromotBannerType type) {
    const auto found = std::ranges::find(list, type, &PromotBannerSizePreset::type);
    // Points into the list itself, so the result holds only until that list is changed or
    // destroyed.
    return found != list.end() ? &*found : nullptr;
}

void PromotBanner::Describe(Description<PromotBanner>& d) {
    using Self = PromotBanner;
    d.Base<PromotItem>()
        .Field("nowType", &Self::nowType)
        .Field("nowPosition", &Self::nowPosition)
        .Field("bannerSizeLandscapePreset", &Self::bannerSizeLandscapePreset)
        .Field("bannerSizePortraitPreset", &Self::bannerSizePortraitPreset)
        .State("_canvasScaler", &Self::_canvasScaler)
        .ReadOnly("canvasScaler", &Self::canvasScaler)
        .ReadOnly("bannerSizePreset", &Self::bannerSizePreset)
        .Method("SetToTargetLayout", &Self::SetToTargetLayout)
        .Method("FreshLayout", &Self::FreshLayout);
}

void PromotBanner::Load(Ref<PromotBanner>& item, PromotBannerType type, PromotBannerPosition position) {
    Display(item).SetToTargetLayout(type, position);
}

CanvasScaler* PromotBanner::canvasScaler() {
    // Kept once found. A search that finds nothing leaves the field null and is repeated on the
    // next call.
    if (!_canvasScaler) _canvasScaler = object().GetInParents<CanvasScaler>();
    return _canvasScaler;
}

const PromotBanner::Presets& PromotBanner::bannerSizePreset() const {
    // Decided on each call, but a turn of the screen has no effect on the layout until FreshLayout
    // runs again.
    return PromotCanvasOrientation::IsLandscape() ? bannerSizeLandscapePreset : bannerSizePortraitPreset;
}

void PromotBanner::SetToTargetLayout(PromotBannerType type, PromotBannerPosition position) {
    nowType = type;
    nowPosition = position;
    FreshLayout();
}

void PromotBanner::FreshLayout() {
    PromotDebug::Log("Type {}, Position {}", EnumName(nowType), EnumName(nowPosition));
    const PromotBannerSizePreset* preset = PromotBannerSizePreset::GetSizePreset(bannerSizePreset(), nowType);
    // A type without a preset leaves the item with the layout it had.
    if (!preset) return PromotDebug::Log("Not Such Type Banner:{}", EnumName(nowType));
    if (!canvasScaler() || !detailItem) return;

    // With a reference width of 1920 and a share of 0.6, the strip is 1152 wide; any fraction of
    // the reference width is dropped before the multiplication.
    const Vec2 size = preset->GetBannerSize(canvasScaler()->referenceResolution.x);
    PromotDebug::Log("{} -> banner size :({:.1f}, {:.1f})", object().name, size.x, size.y);
    const bool top = nowPosition == PromotBannerPosition::Top;
    const Vec2 edge{0.5f, top ? 1 : 0};
    // Both anchors are the same point, the middle of the chosen edge, so sizeDelta is the full
    // size and does not stretch with the parent. The position moves the strip inwards by half its
    // height: with a centred pivot, a height of 100 at the top gives -50, and the strip reaches
    // from the edge to 100 below it.
    detailItem->transform().SetAnchors(
        {.min = edge, .max = edge, .position = {0, top ? -size.y / 2 : size.y / 2}, .sizeDelta = size});
}

bool PromotBanner::IsPromotInfoReady() {
    return Manager().IsPromotBannerReady();
}

Game PromotBanner::GetPromotInfo(const Game& cullItem) {
    return Manager().GetPromotBannerInfo(true, cullItem);
}

}  // namespace nextstop::Ostrana
