/*
 * Draws pictures by narrowing two rectangles together, one on the canvas and one in the texture.
 * Aspect first shrinks one of them about its centre, and the fill then keeps a share of what is
 * left. The result goes to the brush as a fan for a partial round fill, as slices for art with
 * borders, or else as a plain quad.
 */
#include "platform/canvas/graphics/Image.h"

namespace nextstop {
namespace {

Rect PartOf(Rect whole, Rect shares) {
    return {glm::mix(whole.min, whole.max, shares.min), glm::mix(whole.min, whole.max, shares.max)};
}

Rect Centered(Vec2 share) {
    return {0.5f - share / 2.0f, 0.5f + share / 2.0f};
}

Rect StraightFill(FillDirection direction, float amount) {
    switch (direction) {
        case FillDirection::Left: return {{1 - amount, 0}, {1, 1}};
        case FillDirection::Up: return {{0, 0}, {1, amount}};
        case FillDirection::Down: return {{0, 1 - amount}, {1, 1}};
        // Also serves the round directions, which get here only with an amount of 1 and so keep
        // the whole.
        default: return {{0, 0}, {amount, 1}};
    }
}

/// The slice of the unit square swept from twelve o'clock: its centre, then its outline.
std::vector<Vec2> RoundFill(bool clockwise, float amount) {
    const auto onEdge = [&](float degrees) {
        const Vec2 ray(std::sin(glm::radians(clockwise ? degrees : -degrees)), std::cos(glm::radians(degrees)));
        // Dividing by the longer component pushes the ray out to the square's edge: 30 degrees
        // ends at about (0.79, 1).
        return 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
    };
    std::vector<Vec2> fan{Vec2(0.5f), onEdge(0)};
    // The square's corners lie at 45, 135, 225 and 315 degrees, and each one swept past must be in
    // the outline. An amount of 0.5 adds two, between the points at 0 and 180.
    for (float corner = 45; corner < amount * 360; corner += 90) fan.push_back(onEdge(corner));
    fan.push_back(onEdge(amount * 360));
    return fan;
}

}  // namespace

void Image::Describe(Description<Image>& d) {
    d.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("aspect", &Image::aspect)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillDirection", &Image::fillDirection)
        .Field("borderScale", &Image::borderScale);
    d.Method("SetNativeSize", &Image::SetNativeSize);
}

void Image::SetNativeSize() {
    if (sprite) transform().SetSize(sprite->DesignSize());
}

void Image::Draw(const Brush& brush) {
    const float amount = Clamp01(fillAmount);
    Rect rect = transform().LocalRect();
    Rect uv = Brush::WholeOf(sprite.get());
    // An empty rectangle must leave here, since the aspect shares below divide by its stretch.
    if (amount <= 0 || rect.Size().x <= 0 || rect.Size().y <= 0) return;
    if (sprite && aspect != Aspect::Stretch) {
        const Vec2 stretch = rect.Size() / sprite->DesignSize();
        // A square sprite of 100 in 200 by 100 stretches by (2, 1). Fit keeps the shares (0.5, 1)
        // of the rectangle, while Cover keeps (1, 0.5) of the texture.
        if (aspect == Aspect::Fit) rect = PartOf(rect, Centered(std::min(stretch.x, stretch.y) / stretch));
        if (aspect == Aspect::Cover) uv = PartOf(uv, Centered(stretch / std::max(stretch.x, stretch.y)));
    }

    if (fillDirection >= FillDirection::Clockwise && amount < 1) {
        return brush.Fan(sprite.get(), rect, uv, color, RoundFill(fillDirection == FillDirection::Clockwise, amount));
    }
    const Rect filled = StraightFill(fillDirection, amount);
    if (sprite && sprite->Settings().border != Vec4(0)) {
        brush.Sliced(*sprite, PartOf(rect, filled), color, borderScale);
    } else {
        // Both rectangles lose the same shares, so the picture is cut and not squeezed.
        brush.Quad(sprite.get(), PartOf(rect, filled), PartOf(uv, filled), color);
    }
}

void RawImage::Describe(Description<RawImage>& d) {
    d.Base<Graphic>().Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect);
}

void RawImage::Draw(const Brush& brush) {
    // The shares are not clamped, so an offset that keeps growing passes straight on to the brush.
    const Rect shown = Rect::At({uvRect.x, uvRect.y}, {uvRect.z, uvRect.w});
    brush.Quad(texture.get(), transform().LocalRect(), PartOf(Brush::WholeOf(texture.get()), shown), color);
}

}  // namespace nextstop
