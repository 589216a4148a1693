#pragma once

#include "platform/canvas/graphics/Image.h"
#include "platform/video/VideoPlayer.h"

namespace nextstop {

/// NoScaling stretches the picture over the area; the others keep its shape.
BOOST_DEFINE_ENUM_CLASS(AspectAdjustType, NoScaling, FitVertically, FitHorizontally, FitInside, FitOutside,
                        FitBetweenInsideAndOutSide)

/// Sizes a video's or an image's rectangle to an area, every frame.
class PromotVideoAspectAdjust : public Component {
public:
    static void Describe(Description<PromotVideoAspectAdjust>& d);

    AspectAdjustType adjustType = AspectAdjustType::NoScaling;
    /// Its own object when not set.
    Ref<Object> limitAreaRect;
    // The picture is that of the first of these that is set; the first of the two images is the one resized.
    Ref<VideoPlayer> videoPlayer;
    Ref<RawImage> videoImage;
    Ref<Image> spriteImage;

    Vec2 limitAreaSize{96};
    Vec2 videoSourceSize{100};  ///< pixels; the last known
    /// The scale that would fit each axis, and the one chosen.
    Vec3 sizeScale{1, 1, 0};
    Vec2 targetSize{100};

    Object* adjustTargetRect() const;
    std::shared_ptr<Texture> sourceTexture() const;
    void FreshImageSize();
    /// For authoring: its own object is the area, and its first child the picture.
    void Reset();

    void OnFrame() override { FreshImageSize(); }
};

}  // namespace nextstop
