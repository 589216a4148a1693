/*
 * Fits a picture's rectangle to an area: FreshImageSize measures the area, reads the source
 * texture's size, derives one scale from the two and writes the resulting size to the image's
 * transform. The steps are kept in fields, so the last known source size still serves while there
 * is no texture to measure.
 */
#include "promotion/video/PromotVideoAspectAdjust.h"

namespace nextstop {
namespace {

float UniformScale(AspectAdjustType type, Vec2 scale) {
    switch (type) {
        case AspectAdjustType::NoScaling: return 1;
        case AspectAdjustType::FitVertically: return scale.y;
        case AspectAdjustType::FitHorizontally: return scale.x;
        // For an area of 200 by 100 and a picture of 100 by 100 the scale is (2, 1): FitInside
        // takes 1 and gives 100 by 100, FitOutside takes 2 and gives 200 by 200.
        case AspectAdjustType::FitInside: return std::min(scale.x, scale.y);
        case AspectAdjustType::FitOutside: return std::max(scale.x, scale.y);
        // FitBetweenInsideAndOutSide lands here: scales of 2 and 1 give 1.5, so the picture
        // overruns one axis and falls short on the other.
        default: return (scale.x + scale.y) / 2;
    }
}

}  // namespace

void PromotVideoAspectAdjust::Describe(Description<PromotVideoAspectAdjust>& d) {
    using Self = PromotVideoAspectAdjust;
    d.Field("adjustType", &Self::adjustType)
        .Field("limitAreaRect", &Self::limitAreaRect)
        .Field("videoPlayer", &Self::videoPlayer)
        .Field("videoImage", &Self::videoImage)
        .Field("spriteImage", &Self::spriteImage)
        .State("limitAreaSize", &Self::limitAreaSize)
        .State("videoSourceSize", &Self::videoSourceSize)
        .State("sizeScale", &Self::sizeScale)
        .State("targetSize", &Self::targetSize)
        .ReadOnly("adjustTargetRect", &Self::adjustTargetRect)
        .ReadOnly("sourceTexture", &Self::sourceTexture)
        .ReadOnly("_adjustTargetRect", &Self::adjustTargetRect)
        .Method("FreshImageSize", &Self::FreshImageSize)
        .Method("Reset", &Self::Reset);
}

void PromotVideoAspectAdjust::Reset() {
    limitAreaRect = object();
    if (object().Children().empty()) return;
    videoImage = object().Children().front()->Get<RawImage>();
    spriteImage = object().Children().front()->Get<Image>();
}

Object* PromotVideoAspectAdjust::adjustTargetRect() const {
    return videoImage ? &videoImage->object() : spriteImage ? &spriteImage->object() : nullptr;
}

std::shared_ptr<Texture> PromotVideoAspectAdjust::sourceTexture() const {
    // A player that is set decides alone, whatever texture it returns; the images are not asked in
    // its place.
    if (videoPlayer) return videoPlayer->GetTexture();
    return videoImage ? videoImage->texture : spriteImage ? spriteImage->sprite : nullptr;
}

void PromotVideoAspectAdjust::FreshImageSize() {
    limitAreaSize = (limitAreaRect ? limitAreaRect->transform() : transform()).Size();
    if (const auto source = sourceTexture()) videoSourceSize = source->Size();
    const Vec2 scale = limitAreaSize / videoSourceSize;
    // NoScaling stores 1 as its chosen scale, but the target size below then comes from the area
    // itself and not from this value.
    sizeScale = {scale, UniformScale(adjustType, scale)};
    // Less a little, so that rounding in the division does not add a whole unit.
    const Vec2 exact = adjustType == AspectAdjustType::NoScaling ? limitAreaSize : videoSourceSize * sizeScale.z;
    // An exact 100.0004 becomes 99.9994 and rounds up to 100 instead of 101, while 100.5 still
    // gives 101.
    targetSize = glm::ceil(exact - 1e-3f);
    if (Object* target = adjustTargetRect()) target->transform().SetSize(targetSize);
}

}  // namespace nextstop
