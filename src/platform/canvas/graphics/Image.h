#pragma once

#include "platform/canvas/graphics/Graphic.h"

namespace nextstop {

/// `Fit` shows the whole picture inside the rectangle; `Cover` crops it to fill the rectangle.
BOOST_DEFINE_ENUM_CLASS(Aspect, Stretch, Fit, Cover)
/// The way a fill grows. The round ones start at twelve o'clock.
BOOST_DEFINE_ENUM_CLASS(FillDirection, Right, Left, Up, Down, Clockwise, CounterClockwise)

/// A picture tinted by its colour, or with no sprite a plain rectangle. Art that declares borders is nine-sliced.
class Image : public Graphic {
public:
    static void Describe(Description<Image>& d);

    std::shared_ptr<Texture> sprite;
    Aspect aspect = Aspect::Stretch;
    /// How much of it is shown, in 0..1. A sliced picture is shortened, so a bar keeps its round end; others are cut.
    float fillAmount = 1;
    FillDirection fillDirection = FillDirection::Right;
    float borderScale = 1;

    /// Gives the object the sprite's own size in design units.
    void SetNativeSize();

    void Draw(const Brush& brush) override;
};

/// Shows a part of a texture as it is: a video, a camera's view, a scrolling pattern.
class RawImage : public Graphic {
public:
    static void Describe(Description<RawImage>& d);

    std::shared_ptr<Texture> texture;
    /// Left, bottom, width and height, as shares of the texture.
    Vec4 uvRect{0, 0, 1, 1};

    void Draw(const Brush& brush) override;
};

}  // namespace nextstop
