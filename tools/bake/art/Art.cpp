#include "bake/art/Art.h"

#include <librsvg/rsvg.h>
#include <stb_image_write.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace bake {
namespace {

constexpr float kDefaultScale = 2;

using Pixel = std::array<uint8_t, 4>;

template <class T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

/// The value of an attribute of the root element; empty when it has none.
std::string RootAttribute(const Path& svg, const std::string& name) {
    std::ifstream in(svg);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    const size_t open = text.find("<svg");
    if (open == std::string::npos) throw std::runtime_error("no <svg> element");
    const std::string root = text.substr(open, text.find('>', open) - open);
    const size_t found = root.find(name + "=\"");
    if (found == std::string::npos) return {};
    const size_t start = found + name.size() + 2;
    return root.substr(start, root.find('"', start) - start);
}

std::vector<float> RootNumbers(const Path& svg, const std::string& name) {
    std::istringstream in(RootAttribute(svg, name));
    const std::vector<float> numbers{std::istream_iterator<float>(in), {}};
    if (!in.eof()) throw std::runtime_error(name + " must hold numbers");
    return numbers;
}

float ScaleOf(const Path& svg) {
    const std::vector<float> scale = RootNumbers(svg, "data-scale");
    return scale.empty() ? kDefaultScale : scale[0];
}

void WriteSettings(const Path& svg, const Path& output) {
    std::vector<float> border = RootNumbers(svg, "data-border");
    if (border.size() <= 1) border.resize(4, border.empty() ? 0.0f : float{border[0]});
    if (border.size() != 4) throw std::runtime_error("data-border takes one number or four");
    const bool repeat = RootAttribute(svg, "data-repeat") == "true";
    std::ofstream(output) << nlohmann::json{{"scale", ScaleOf(svg)}, {"border", border}, {"repeat", repeat}} << '\n';
}

Pixel Unpremultiplied(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) { return uint8_t(((argb >> shift & 255) * 255 + alpha / 2) / alpha); };
    return {channel(16), channel(8), channel(0), uint8_t(alpha)};
}

/// Gives clear pixels the colour of the nearest drawn one, so that filtering brings no dark fringe into an edge.
void BleedColours(std::vector<Pixel>& pixels, int width) {
    const int count = int(pixels.size());
    std::vector<bool> coloured(count);
    std::vector<int> queue;
    for (int i = 0; i < count; ++i) {
        coloured[i] = pixels[i][3] > 0;
        if (coloured[i]) queue.push_back(i);
    }
    for (size_t next = 0; next < queue.size(); ++next) {
        const int from = queue[next];
        const int x = from % width;
        for (const int to : {x > 0 ? from - 1 : -1, x < width - 1 ? from + 1 : -1, from - width, from + width}) {
            if (to < 0 || to >= count || coloured[to]) continue;
            pixels[to] = {pixels[from][0], pixels[from][1], pixels[from][2], 0};
            coloured[to] = true;
            queue.push_back(to);
        }
    }
}

[[noreturn]] void Fail(GError* error) {
    const Owned<GError, g_error_free> owned(error);
    throw std::runtime_error(error->message);
}

void Rasterise(const Path& svg, const Path& output) {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> document(rsvg_handle_new_from_file(svg.c_str(), &error));
    if (!document) Fail(error);
    double unitsWide = 0, unitsHigh = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(document.get(), &unitsWide, &unitsHigh)) {
        throw std::runtime_error("the <svg> element needs a width and a height");
    }
    const float scale = ScaleOf(svg);
    const int width = int(std::lround(unitsWide * scale)), height = int(std::lround(unitsHigh * scale));

    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const Owned<cairo_t, cairo_destroy> painter(cairo_create(surface.get()));
    cairo_scale(painter.get(), width / unitsWide, height / unitsHigh);
    const RsvgRectangle viewport{0, 0, unitsWide, unitsHigh};
    if (!rsvg_handle_render_document(document.get(), painter.get(), &viewport, &error)) Fail(error);
    cairo_surface_flush(surface.get());

    const auto* painted = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface.get()));
    std::vector<Pixel> pixels(size_t(width) * height);
    std::transform(painted, painted + pixels.size(), pixels.begin(), Unpremultiplied);
    BleedColours(pixels, width);
    if (!stbi_write_png(output.c_str(), width, height, 4, pixels.data(), 0)) throw std::runtime_error("cannot write");
}

}  // namespace

void AddArtJobs(Bakery& bakery) {
    for (const Path& file : bakery.Sources("art", ".svg")) {
        const Path svg = bakery.Source(file);
        const std::vector<Path> inputs{svg, bakery.Recipe("art/Art.cpp")};
        bakery.Add({Path(file).replace_extension(".png"), inputs, std::bind_front(Rasterise, svg)});
        bakery.Add({Path(file).replace_extension(".json"), inputs, std::bind_front(WriteSettings, svg)});
    }
}

void AddDrawnArt(Bakery& bakery, const std::string& name, const Path& code, std::function<std::string()> draw) {
    const std::vector<Path> inputs{bakery.Recipe(code), bakery.Recipe("art/Art.cpp")};
    for (const auto& [extension, make] : {std::pair{".png", &Rasterise}, std::pair{".json", &WriteSettings}}) {
        bakery.Add({"art/" + name + extension, inputs, [draw, make = make](const Path& output) {
                        const Path svg = output.string() + ".svg";
                        std::ofstream(svg) << draw();
                        make(svg, output);
                        std::filesystem::remove(svg);
                    }});
    }
}

}  // namespace bake
