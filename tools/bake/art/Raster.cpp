/*
 * Paints SVG text into a pixel array with librsvg and Cairo, and writes such arrays as PNG or
 * JPEG. RenderSvg converts Cairo's premultiplied pixels to plain RGBA, the form in which callers
 * may edit them before Raster::Write picks an encoder. Failures of the libraries become
 * exceptions.
 */
#include "bake/art/Raster.h"

#include <librsvg/rsvg.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace bake {
namespace {

// Cairo stores colour already multiplied by opacity, so this divides it out, adding half the
// divisor to round. A channel of 64 at opacity 128 gives (64 * 255 + 64) / 128 = 128. Opacity 0
// would divide by zero, and returns clear black.
Pixel Unpremultiplied(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) { return uint8_t(((argb >> shift & 255) * 255 + alpha / 2) / alpha); };
    return {channel(16), channel(8), channel(0), uint8_t(alpha)};
}

/// Cairo packs a picture a third tighter than stb does, but would lose the colour of clear pixels.
bool WriteOpaquePng(const Raster& raster, const Path& file) {
    std::vector<uint32_t> packed;
    for (const Pixel& pixel : raster.pixels) packed.push_back(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
    // The surface borrows the packed pixels without copying them, so the vector is declared first
    // and outlives it.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        reinterpret_cast<uint8_t*>(packed.data()), CAIRO_FORMAT_RGB24, raster.width, raster.height, raster.width * 4));
    return cairo_surface_write_to_png(surface.get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

[[noreturn]] void Fail(GError* error) {
    const Owned<GError, g_error_free> owned(error);
    // The exception copies the message before the owner frees the error.
    throw std::runtime_error(error->message);
}

}  // namespace

std::string ReadText(const Path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), {}};
}

Raster RenderSvg(const std::string& svg, float scale, const Path& origin) {
    GError* error = nullptr;
    // The stream reads the caller's string in place, so the string must live until the document is
    // loaded.
    const Owned<GInputStream, g_object_unref> stream(
        g_memory_input_stream_new_from_data(svg.data(), std::ssize(svg), nullptr));
    const Owned<GFile, g_object_unref> base(g_file_new_for_path(origin.c_str()));
    const Owned<RsvgHandle, g_object_unref> document(
        rsvg_handle_new_from_stream_sync(stream.get(), base.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, &error));
    if (!document) Fail(error);
    double unitsWide = 0, unitsHigh = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(document.get(), &unitsWide, &unitsHigh)) {
        throw std::runtime_error("the <svg> element needs a width and a height");
    }
    const int width = int(std::lround(unitsWide * scale)), height = int(std::lround(unitsHigh * scale));

    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const Owned<cairo_t, cairo_destroy> painter(cairo_create(surface.get()));
    // Uses the rounded size and not the scale itself, so the drawing fills the last row and
    // column. A width of 10.3 units at scale 2 becomes 21 pixels, painted at 21 / 10.3, or about
    // 2.04.
    cairo_scale(painter.get(), width / unitsWide, height / unitsHigh);
    const RsvgRectangle viewport{0, 0, unitsWide, unitsHigh};
    if (!rsvg_handle_render_document(document.get(), painter.get(), &viewport, &error)) Fail(error);
    // Cairo may hold back drawing until a flush, which must come before its memory is read.
    cairo_surface_flush(surface.get());

    const auto* painted = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface.get()));
    std::vector<Pixel> pixels(size_t(width) * height);
    // ARGB32 rows are exactly four bytes a pixel with no padding, so the whole picture can be read
    // as one run.
    std::transform(painted, painted + pixels.size(), pixels.begin(), Unpremultiplied);
    return {width, height, std::move(pixels)};
}

void Raster::Write(const Path& file) const {
    // One pixel short of full opacity sends a PNG to stb, which keeps the colours BleedColours
    // gave to clear pixels.
    const bool opaque = std::ranges::all_of(pixels, [](const Pixel& pixel) { return pixel[3] == 255; });
    const bool written = file.extension() == ".jpg" ? stbi_write_jpg(file.c_str(), width, height, 4, pixels.data(), 92)
                         : opaque                   ? WriteOpaquePng(*this, file)
                                                    : stbi_write_png(file.c_str(), width, height, 4, pixels.data(), 0);
    if (!written) throw std::runtime_error("cannot write");
}

}  // namespace bake
