#include "promotion/protocol/Signature.h"

#include <algorithm>
#include <bit>

namespace nextstop::Ostrana {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsHighHalf(char32_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}

bool IsLowHalf(char32_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        const int length = std::countl_one(lead);
        char32_t code = lead & (0x7F >> length);
        int read = 1;
        for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read)
            code = code << 6 | (text[i++] & 0x3F);
        if (length == 1 || read < length || code > 0x10FFFF) code = kReplacement;
        if (code > 0xFFFF) {
            units += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            code = 0xDC00 + (code & 0x3FF);
        }
        units += static_cast<char16_t>(code);
    }
    return units;
}

void AppendUtf8(std::string& text, char32_t code) {
    const int tail = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(kLead[tail] | code >> 6 * tail);
    for (int i = tail - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

}  // namespace

std::string SortedForSigning(std::string_view text) {
    std::u16string units = ToUtf16(text);
    std::erase(units, u' ');
    std::ranges::sort(units);

    std::string sorted;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t code = units[i];
        // The sort parts the halves of a pair, but leaves the last high half next to the first low one.
        if (IsHighHalf(code) && IsLowHalf(units[i + 1]))
            code = 0x10000 + ((code - 0xD800) << 10) + (units[++i] - 0xDC00);
        AppendUtf8(sorted, IsHighHalf(code) || IsLowHalf(code) ? kReplacement : code);
    }
    return sorted;
}

}  // namespace nextstop::Ostrana
