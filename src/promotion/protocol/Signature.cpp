#include "promotion/protocol/Signature.h"

#include <algorithm>

#include "platform/canvas/text/RichText.h"

namespace nextstop::Ostrana {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHalfOfPair(char32_t unit) {
    return unit >= 0xD800 && unit < 0xE000;
}

}  // namespace

std::string SortedForSigning(std::string_view text) {
    std::u32string units;
    for (const char32_t character : DecodeUtf8(text)) {
        // Which two halves a character beyond 16 bits has does not matter: they only sort together and are replaced.
        if (character > 0xFFFF) {
            units.append(2, 0xD800);
        } else if (character != U' ') {
            units += character;
        }
    }
    std::ranges::sort(units);
    std::ranges::replace_if(units, IsHalfOfPair, kReplacement);
    return EncodeUtf8(units);
}

}  // namespace nextstop::Ostrana
