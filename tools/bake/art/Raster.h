#pragma once

#include <array>
#include <memory>
#include <string>

#include "bake/Bakery.h"

namespace bake {

/// Owns an object of a C library.
template <class T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

/// Red, green, blue and opacity, not premultiplied.
using Pixel = std::array<uint8_t, 4>;

struct Raster {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    /// As a JPEG when the name ends in .jpg, else as a PNG.
    void Write(const Path& file) const;
};

std::string ReadText(const Path& file);

/// Paints an SVG document at `scale` pixels a unit. Its links to other files are followed from `origin`.
Raster RenderSvg(const std::string& svg, float scale, const Path& origin);

}  // namespace bake
