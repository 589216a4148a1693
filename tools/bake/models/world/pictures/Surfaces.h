#pragma once

#include "bake/models/world/Region.h"

namespace bake {

/// One of the five tiling textures that every map has.
struct Surface {
    const char* name;
    /// Gives SVG.
    std::string (*draw)(Region);
};

extern const std::array<Surface, 5> kSurfaces;

}  // namespace bake
