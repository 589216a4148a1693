#pragma once

#include "bake/models/world/Region.h"

namespace bake {

/// One of the five tiling textures that every map has.
struct Surface {
    const char* name;
    /// Gives SVG.
    std::string (*draw)(Region);
};

/// What the textures "ground" and "bottom" average out to, for land so far off that it needs no texture.
Hex GroundColor(Region region);
Hex WaterColor(Region region);

extern const std::array<Surface, 5> kSurfaces;

}  // namespace bake
