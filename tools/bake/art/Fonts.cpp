/*
 * Copies the installed Lato and icon typefaces into the bake under the game's own names, and
 * extracts a table of icon names from the icon font's style sheet.
 */
#include <fmt/core.h>

#include <fstream>
#include <regex>

#include "bake/art/Art.h"

namespace bake {
namespace {

const Path kInstalledFonts = "/usr/share/fonts/truetype";
const Path kIconStyleSheet = "/usr/share/fonts-material-design-icons-iconfont/css/material-design-icons.css";

/// One line an icon: its name and its code point in hexadecimal.
void WriteIconNames(const Path& output) {
    // The lines .bus:before and content: "\e530" together give "bus e530". An underscore right
    // after the dot is left out of the name.
    const std::regex selector(R"(\._?(\w+):before)"), content(R"(content: "\\(\w+))");
    std::ifstream in(kIconStyleSheet);
    std::ofstream out(output);
    std::string name;
    std::smatch match;
    for (std::string line; std::getline(in, line);) {
        // The name is kept from line to line, because a rule's content may stand on a later line
        // than its selector.
        if (std::regex_search(line, match, selector)) name = match[1];
        if (std::regex_search(line, match, content)) out << name << ' ' << match[1] << '\n';
    }
    // A sheet without one matching selector fails the job instead of passing off an empty table as
    // good.
    if (name.empty()) throw std::runtime_error("no icon names in " + kIconStyleSheet.string());
}

}  // namespace

void AddFontJobs(Bakery& bakery) {
    for (const char* weight : {"Regular", "Bold", "Black"}) {
        for (const char* slant : {"", "Italic"}) {
            const std::string style = fmt::format("{}{}", weight, slant);
            // Regular italic is installed as Lato-Italic.ttf, while its output keeps the regular
            // pattern, fonts/RegularItalic.ttf.
            const std::string installed = fmt::format("lato/Lato-{}.ttf", style == "RegularItalic" ? slant : style);
            bakery.AddCopy(kInstalledFonts / installed, fmt::format("fonts/{}.ttf", style));
        }
    }
    bakery.AddCopy(kInstalledFonts / "material-design-icons-iconfont/MaterialIcons-Regular.ttf", "fonts/Icons.ttf");
    bakery.Add({"fonts/Icons.txt", {kIconStyleSheet, bakery.Recipe("art/Fonts.cpp")}, WriteIconNames});
}

}  // namespace bake
