#pragma once

#include "bake/Bakery.h"

namespace bake {

/// Bakes every `content/art/**.svg` to `art/**.png`, with its texture settings beside it in `art/**.json`.
/// The root `<svg>` element may carry:
///   data-scale="3"             pixels baked for each SVG unit (2 when absent)
///   data-border="l b r t"      nine-slice borders in SVG units; a single number stands for all four
///   data-repeat="true"         the texture tiles
void AddArtJobs(Bakery& bakery);

/// Bakes the SVG text that `draw` gives to `art/<name>.png`. `code` is the recipe's file or folder under tools/bake/.
void AddDrawnArt(Bakery& bakery, const std::string& name, const Path& code, std::function<std::string()> draw);

/// Copies the typefaces into `fonts/`, with the table of icon names.
void AddFontJobs(Bakery& bakery);

}  // namespace bake
