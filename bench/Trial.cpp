/*
 * Runs the game in a temporary folder through the playtest driver and gathers the figures of a
 * drive. The constructor points the data, the cache and the extra content into that folder, and a
 * straight road is written there as a level file. Drive wraps the driver's frame function for a
 * while, so that each frame the autopilot runs is timed, and some are drawn and set against the
 * bare quad.
 */
#include "bench/Trial.h"

#include <fstream>

#include "bench/Timing.h"
#include "core/data/Main.h"
#include "gameplay/road/Map.h"
#include "platform/device/Device.h"
#include "platform/reflect/Json.h"
#include "platform/reflect/Text.h"

namespace nextstop::bench {

// MakeOptions reads `folder_`, which works because that member is declared, and so constructed,
// before `driver_`.
Trial::Trial(const std::string& firstScene, int level) : level_(level), driver_(MakeOptions(), firstScene) {
    Player().nowlevel = level;
    Player().nowScene = Main::Sington().GetNowLevelData(level)->belongscene.Get();
}

Options Trial::MakeOptions() const {
    Options options;
    options.dataDir = folder_.Path() / "data";
    options.extraContent = {folder_.Path() / "content"};
    options.settings = {"cache.dir=" + (folder_.Path() / "cache").string()};
    return options;
}

void Trial::UseStraightRoad(int tiles) const {
    constexpr const char* kTiles[] = {"AvenueWide", "Bridge", "ShoreWide", "Works", "Causeway"};
    Value::List names, stops, positions, angles;
    for (int i = 0; i < tiles; ++i) {
        names.emplace_back(kTiles[i % std::size(kTiles)]);
        // One tile in five is a stop, so 5 tiles have 1 and 40 tiles have 8: the stops are as
        // dense on a long road as on a short one.
        stops.emplace_back(i % std::size(kTiles) == 0);
        // The first tile lies one tile length ahead of the origin, and the end piece takes the
        // place after the last one.
        positions.push_back(ToValue(kForward * Map::kSize * static_cast<float>(i + 1)));
        angles.emplace_back(0);
    }
    const Value::Table road{{"mapsName", names},
                            {"stopsActive", stops},
                            {"mapsPosition", positions},
                            {"mapsAnlge", angles},
                            {"endMapPosition", ToValue(kForward * Map::kSize * static_cast<float>(tiles + 1))},
                            {"endMapAngle", ToValue(kUp * 180.0f)}};
    const Value::Table level{
        {"template", "Level/Base"}, {"RoadMapCreator", road}, {"TrafficFlow", Value::Table{{"spacing", 130}}}};
    const std::filesystem::path levels = folder_.Path() / "content/templates/Level";
    std::filesystem::create_directories(levels);
    // The stream is a temporary, so the file is complete and closed when this statement ends.
    std::ofstream(levels / fmt::format("Level{}.json", level_)) << ToJson(level);
}

void Trial::Draw() {
    State<Device>().DrawInto(screen_);
    FinishDrawing();
}

void Trial::ShowFrame() {
    driver_.StepFrame();
    Draw();
}

double Trial::Enter(const char* scene) {
    return Milliseconds([&] {
        driver_("load", scene);
        ShowFrame();
    });
}

DriveFigures Trial::Drive(double seconds, int drawEvery) {
    // Past the opening ad and the first draw of everything near the start.
    driver_("drive", 3);
    Draw();

    const FullScreenQuad quad;
    DriveFigures figures;
    // A copy of the driver's own frame function, which the wrapper below calls and which is put
    // back afterwards.
    const auto plain = driver_.runFrame;
    driver_.runFrame = [&](double frameSeconds) {
        const double simulation = Milliseconds([&] { plain(frameSeconds); });
        // Panels and ads stop game time, and are not driving.
        if (Clock::Delta() == 0) return;
        figures.simulations.push_back(simulation);
        // With a `drawEvery` of 4, the 4th, 8th and 12th counted frames are drawn; the others give
        // only a simulation sample.
        if (figures.simulations.size() % drawEvery != 0) return;

        figures.frames.push_back(simulation + Milliseconds([&] { Draw(); }));
        // Read before the quad is drawn, so that these are the counts of the game's own frame.
        const GlContext::Counts counts = GlContext::Current()->counts;
        figures.mostDrawCalls = std::max(figures.mostDrawCalls, counts.drawCalls);
        figures.mostTriangles = std::max(figures.mostTriangles, counts.triangles);
        // The quad fills the same target as the frame, so both times are for the same number of
        // pixels.
        figures.fills.push_back(quad.Time(screen_));
    };
    const Value outcome = driver_("drive", seconds);
    // The wrapper refers to locals of this call and must not stay behind in the driver.
    driver_.runFrame = plain;

    if (outcome == Value("failed")) throw std::runtime_error("the autopilot failed the level");
    for (const auto& [level, text] : driver_.TakeLog()) {
        // A win of the last level looks for the next one.
        if (level == LogLevel::Error && !Contains(text, "level41"))
            fmt::print(stderr, "bench: the game logged: {}\n", text);
    }
    return figures;
}

}  // namespace nextstop::bench
