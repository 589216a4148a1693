/*
 * Turns a JSON catalogue of games into bakery jobs that paint pictures and, for some games, a
 * video. AddPromoJobs walks the whole catalogue, AddSampleMediaJobs takes its first entry, and
 * both go through AddGame. The jobs keep copies of the entry and the paths, and call Paint only
 * when they are run with an output path.
 */
#include "bake/promo/PromoJobs.h"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "bake/promo/Film.h"
#include "bake/sound/Performance.h"

namespace bake {
namespace {

using Json = nlohmann::json;

/// Paints a layout for one game. `shape` is width over height, and `time` moves the picture for a video.
Raster Paint(const Path& layout, const Json& game, int height, double shape = 1, double time = 0) {
    constexpr double kUnitsHigh = 360;
    const auto text = [&](const char* key) { return game.at(key).get<std::string>(); };
    // The layout is itself the format string, so braces meant for the SVG must be doubled in it.
    // At time 0 turn, hop and tilt are all 0, which is the pose of the still pictures; hop then
    // repeats every second and tilt every two.
    const std::string svg = fmt::format(
        fmt::runtime(ReadText(layout)), fmt::arg("id", text("id")), fmt::arg("name", text("name")),
        fmt::arg("tagline", text("tagline")), fmt::arg("light", text("light")), fmt::arg("dark", text("dark")),
        fmt::arg("width", kUnitsHigh * shape), fmt::arg("centre", kUnitsHigh * shape / 2), fmt::arg("turn", time * 15),
        fmt::arg("hop", -14 * std::abs(std::sin(time * sound::kTau / 2))),
        fmt::arg("tilt", 6 * std::sin(time * sound::kTau / 2)));
    // Layouts are 360 units high whatever the output, so 720 pixels give a scale of 2, and a shape
    // of 16:9 gives a width of 640 units.
    return RenderSvg(svg, static_cast<float>(height / kUnitsHigh), layout);
}

void AddGame(Bakery& bakery, const Json& game, const Path& folder) {
    const std::vector<Path> inputs{bakery.Source("promo"), bakery.Recipe("promo")};
    const Path icon = bakery.Source("promo/icon.svg");
    const Path poster = bakery.Source("promo/poster.svg");
    const auto addPicture = [&](const char* name, const Path& layout, int height, double shape) {
        bakery.Add({folder / name, inputs, [=](const Path& to) { Paint(layout, game, height, shape).Write(to); }});
    };
    addPicture("icon.png", icon, 256, 1);
    addPicture("interstitial.jpg", poster, 540, 16.0 / 9);
    addPicture("rectangle.jpg", poster, 480, 1.25);
    addPicture("fullscreen.jpg", poster, 720, 16.0 / 9);
    if (!game.value("video", false)) return;

    const Path score = bakery.Source("promo/trailer.score");
    bakery.Add({folder / "video.mp4", inputs, [=](const Path& to) {
                    // Performed as a loop, the tune has no tail past its last bar, so the film
                    // ends exactly there. Only the left channel is used.
                    const sound::Wave tune = sound::Normalized(sound::Perform(sound::Score::Read(score), true)[0], 0.5);
                    WriteFilm(to, tune, [&](double time) { return Paint(poster, game, 360, 16.0 / 9, time); });
                }});
}

}  // namespace

void AddPromoJobs(Bakery& bakery) {
    const Path catalogue = "promo/catalogue.json";
    bakery.AddCopy(bakery.Source(catalogue), catalogue);
    for (const Json& game : Json::parse(ReadText(bakery.Source(catalogue)))) {
        AddGame(bakery, game, Path("promo") / game.at("id").get<std::string>());
    }
}

void AddSampleMediaJobs(Bakery& bakery) {
    // The parsed catalogue lives until this call returns, which is enough because the jobs copy
    // the entry.
    AddGame(bakery, Json::parse(ReadText(bakery.Source("promo/catalogue.json"))).front(), "samples");
}

}  // namespace bake
