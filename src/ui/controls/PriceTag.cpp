/*
 * Compares the price with the player's money after each frame and swaps the look only when the
 * answer changes. usual_ holds the saved look and, by being filled, also tells that the other look
 * is showing.
 */
#include "ui/controls/PriceTag.h"

#include "core/data/Main.h"
#include "platform/reflect/Text.h"

namespace nextstop {

void PriceTag::Describe(Description<PriceTag>& d) {
    d.Field("text", &PriceTag::text)
        .Field("image", &PriceTag::image)
        .Field("color", &PriceTag::color)
        .Field("outlineColor", &PriceTag::outlineColor)
        .Field("sprite", &PriceTag::sprite)
        .Method("IsTooDear", &PriceTag::IsTooDear);
}

bool PriceTag::IsTooDear() const {
    // "1,250" is read as 1250. A missing text or one that does not parse counts as affordable, as
    // does a price equal to the money.
    const auto price = text ? ParseInt(ReplaceAll(text->text, ",", "")) : std::nullopt;
    return price && Player().money < *price;
}

void PriceTag::OnAfterFrame() {
    if (IsTooDear() == usual_.has_value()) return;
    if (usual_) return Show(*std::exchange(usual_, std::nullopt));
    // Saved before Show overwrites it.
    usual_ = {text->color, text->outlineColor, image ? image->sprite : nullptr};
    Show({color, outlineColor, sprite});
}

void PriceTag::Show(const Look& look) const {
    text->color = look.color;
    text->outlineColor = look.outlineColor;
    if (image) image->sprite = look.sprite;
}

}  // namespace nextstop
