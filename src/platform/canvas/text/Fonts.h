#pragma once

#include <boost/describe/enum.hpp>
#include <map>
#include <string>

#include "platform/canvas/text/Typeface.h"

namespace nextstop {

BOOST_DEFINE_ENUM_CLASS(FontWeight, Regular, Bold, Black)

/// A file of the baked fonts folder. Throws when it is missing.
std::filesystem::path FontFile(std::string_view name, std::string_view extension = ".ttf");

/// The game's typefaces, each opened when it is first wanted. Reach it as `State<Fonts>()`.
class Fonts {
public:
    Typeface& Letters(FontWeight weight, bool italic);
    Typeface& Icons() { return Open("Icons"); }
    /// The character that draws the icon of that name, or 0.
    char32_t IconCharacter(std::string_view name);

private:
    Typeface& Open(const std::string& name);

    std::map<std::string, Typeface> faces_;
    std::map<std::string, char32_t, std::less<>> icons_;
};

}  // namespace nextstop
