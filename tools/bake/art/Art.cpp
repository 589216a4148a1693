/*
 * Turns SVG pictures into PNG textures, each with a JSON file of settings read from attributes of
 * the root element. AddArtJobs does so for files among the sources, AddDrawnArt for SVG text made
 * by code, and both hand the same two functions, Rasterise and WriteSettings, to the bakery. These
 * run later on worker threads, and what they throw becomes a failed job.
 */
#include "bake/art/Art.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "bake/art/Raster.h"

namespace bake {
namespace {

constexpr float kDefaultScale = 2;

/// The value of an attribute of the root element; empty when it has none.
std::string RootAttribute(const Path& svg, const std::string& name) {
    const std::string text = ReadText(svg);
    const size_t open = text.find("<svg");
    if (open == std::string::npos) throw std::runtime_error("no <svg> element");
    const std::string root = text.substr(open, text.find('>', open) - open);
    const size_t found = root.find(name + "=\"");
    if (found == std::string::npos) return {};
    // Skips the name and the two characters after it. In <svg data-scale="3"> the name is found at
    // 5 and is 10 long, so the value starts at 17.
    const size_t start = found + name.size() + 2;
    return root.substr(start, root.find('"', start) - start);
}

// An absent or empty attribute gives an empty list, which callers take as the default. Reading
// stops early at anything that is not a number, so "3px" leaves the stream short of its end and
// throws.
std::vector<float> RootNumbers(const Path& svg, const std::string& name) {
    std::istringstream in(RootAttribute(svg, name));
    std::vector<float> numbers{std::istream_iterator<float>(in), {}};
    if (!in.eof()) throw std::runtime_error(name + " must hold numbers");
    return numbers;
}

float ScaleOf(const Path& svg) {
    const std::vector<float> scale = RootNumbers(svg, "data-scale");
    return scale.empty() ? kDefaultScale : scale[0];
}

void WriteSettings(const Path& svg, const Path& output) {
    std::vector<float> border = RootNumbers(svg, "data-border");
    // No number gives four zeros and one is repeated four times; two, three or more than four
    // throw below.
    if (border.size() <= 1) border.resize(4, border.empty() ? 0.0f : float{border[0]});
    if (border.size() != 4) throw std::runtime_error("data-border takes one number or four");
    const bool repeat = RootAttribute(svg, "data-repeat") == "true";
    std::ofstream(output) << nlohmann::json{{"scale", ScaleOf(svg)}, {"border", border}, {"repeat", repeat}} << '\n';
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
    // A breadth-first search from all drawn pixels at once: the queue grows while it is walked, so
    // a clear pixel is first reached from a nearest drawn one. A wholly clear picture leaves the
    // queue empty and stays as it was.
    for (size_t next = 0; next < queue.size(); ++next) {
        const int from = queue[next];
        const int x = from % width;
        // The x tests stop colour from wrapping between rows: at width 4, pixel 4 has no left
        // neighbour, though pixel 3 comes just before it. Steps above the first row or below the
        // last fall outside 0 to count.
        for (const int to : {x > 0 ? from - 1 : -1, x < width - 1 ? from + 1 : -1, from - width, from + width}) {
            if (to < 0 || to >= count || coloured[to]) continue;
            // Opacity stays 0, so the picture itself looks the same.
            pixels[to] = {pixels[from][0], pixels[from][1], pixels[from][2], 0};
            coloured[to] = true;
            queue.push_back(to);
        }
    }
}

void Rasterise(const Path& svg, const Path& output) {
    Raster raster = RenderSvg(ReadText(svg), ScaleOf(svg), svg);
    BleedColours(raster.pixels, raster.width);
    raster.Write(output);
}

}  // namespace

void AddArtJobs(Bakery& bakery) {
    for (const Path& file : bakery.Sources("art", ".svg")) {
        const Path svg = bakery.Source(file);
        const std::vector<Path> inputs{svg, bakery.Recipe("art/Art.cpp"), bakery.Recipe("art/Raster.cpp")};
        bakery.Add({Path(file).replace_extension(".png"), inputs, std::bind_front(Rasterise, svg)});
        bakery.Add({Path(file).replace_extension(".json"), inputs, std::bind_front(WriteSettings, svg)});
    }
}

void AddDrawnArt(Bakery& bakery, const std::string& name, const Path& code, std::function<std::string()> draw) {
    const std::vector<Path> inputs{bakery.Recipe(code), bakery.Recipe("art/Art.cpp")};
    for (const auto& [extension, make] : {std::pair{".png", &Rasterise}, std::pair{".json", &WriteSettings}}) {
        bakery.Add({"art/" + name + extension, inputs, [draw, make = make](const Path& output) {
                        // The name includes the output's extension, so the PNG and JSON jobs,
                        // which may run at the same time, use separate temporary files. For the
                        // same reason draw may be called from two threads at once.
                        const Path svg = output.string() + ".svg";
                        // The unnamed stream closes at the end of this statement, so the text is
                        // on disk before make reads it.
                        std::ofstream(svg) << draw();
                        make(svg, output);
                        std::filesystem::remove(svg);
                    }});
    }
}

}  // namespace bake
