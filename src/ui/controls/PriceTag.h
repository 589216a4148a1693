#pragma once

#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/graphics/Text.h"

namespace nextstop {

/// Gives a price another look while the player has too few coins for it. It reads the price from its text, so whoever
/// writes that text need not know of it.
class PriceTag : public Component {
public:
    static void Describe(Description<PriceTag>& d);

    /// A whole number; its digits may be grouped with commas.
    Ref<Text> text;
    /// Optional: the button behind it.
    Ref<Image> image;

    // The look of a price that is out of reach.
    Color color{1, 0.45f, 0.4f}, outlineColor{0.07f, 0.11f, 0.22f};
    std::shared_ptr<Texture> sprite;

    bool IsTooDear() const;

    void OnAfterFrame() override;

private:
    struct Look {
        Color color, outlineColor;
        std::shared_ptr<Texture> sprite;
    };

    void Show(const Look& look) const;

    /// Kept for as long as the other look shows.
    std::optional<Look> usual_;
};

}  // namespace nextstop
