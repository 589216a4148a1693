/*
 * Finds font files and keeps each typeface open after its first use, along with a table from icon
 * names to characters that is read on the first lookup.
 */
#include "platform/canvas/text/Fonts.h"

#include <fstream>

#include "platform/resources/Content.h"

namespace nextstop {

std::filesystem::path FontFile(std::string_view name, std::string_view extension) {
    const auto file = Content::Find("fonts", name, extension);
    if (!file) throw std::runtime_error(fmt::format("the font file {}{} is missing", name, extension));
    return *file;
}

Typeface& Fonts::Letters(FontWeight weight, bool italic) {
    // Indexed by FontWeight, so the order must match the enum. Bold with italic gives
    // "BoldItalic".
    constexpr const char* kWeights[] = {"Regular", "Bold", "Black"};
    return Open(std::string(kWeights[int(weight)]) + (italic ? "Italic" : ""));
}

char32_t Fonts::IconCharacter(std::string_view name) {
    if (icons_.empty()) {
        std::ifstream table(FontFile("Icons", ".txt"));
        uint32_t character = 0;
        // Each entry is a name and a hexadecimal code.
        for (std::string icon; table >> icon >> std::hex >> character;) icons_[icon] = character;
    }
    const auto found = icons_.find(name);
    return found == icons_.end() ? 0 : found->second;
}

Typeface& Fonts::Open(const std::string& name) {
    if (const auto open = faces_.find(name); open != faces_.end()) return open->second;
    // A map never moves its entries, so references handed out earlier survive later openings.
    return faces_.try_emplace(name, FontFile(name)).first->second;
}

}  // namespace nextstop
