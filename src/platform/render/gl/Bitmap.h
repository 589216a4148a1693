#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/gl/GlContext.h"

namespace nextstop {

/// One pixel or vertex colour: red, green, blue and opacity, not premultiplied.
using Rgba8 = glm::u8vec4;

Rgba8 ToRgba8(Color color);

/// A picture in memory, top row first.
struct Bitmap {
    Pixels size{0};
    std::vector<Rgba8> pixels;

    static Bitmap Filled(Pixels size, Color color);
    /// Decodes a PNG or a JPEG. Throws on anything else.
    static Bitmap Decode(std::string_view bytes);
    static Bitmap Read(const std::filesystem::path& file);
    /// Without decoding it. Throws, as Decode() would, on a picture too large to decode.
    static Pixels ReadSize(const std::filesystem::path& file);
    /// The size that a PNG's or a JPEG's header states, however large; throws on anything else.
    static Pixels StatedSize(std::string_view bytes);
    static Pixels ReadStatedSize(const std::filesystem::path& file);

    /// The next mipmap level: half as wide and high, rounded down to at least one, each pixel the mean of its area.
    Bitmap NextMipmap() const;

    /// Throws when the file cannot be written.
    void WritePng(const std::filesystem::path& file) const;

    Rgba8& At(int x, int y) { return pixels[size_t(y) * size.x + x]; }
    Rgba8 At(int x, int y) const { return pixels[size_t(y) * size.x + x]; }
};

/// A picture's size by `sizeOf`, from as little of its file as says it.
Pixels ReadPictureSize(const std::filesystem::path& file, Pixels (*sizeOf)(std::string_view));

}  // namespace nextstop
