#pragma once

#include "bench/Baselines.h"
#include "playtest/Driver.h"
#include "playtest/TemporaryFolder.h"

namespace nextstop::bench {

/// Milliseconds, a sample for each frame measured.
struct DriveFigures {
    std::vector<double> frames;       ///< simulated, drawn and finished
    std::vector<double> simulations;  ///< without drawing
    std::vector<double> fills;        ///< the bare quad, between the frames
    int mostDrawCalls = 0;
    int mostTriangles = 0;
};

/// A fresh game at 1280x720 whose frames can be drawn and timed.
class Trial {
public:
    /// Starts at `firstScene`, with that level chosen on its map.
    Trial(const std::string& firstScene, int level);

    /// Has the chosen level be a straight road of that many tiles, alike whatever its length.
    void UseStraightRoad(int tiles) const;
    /// Runs and draws one frame.
    void ShowFrame();
    /// Loads a scene and shows its first frame; gives the milliseconds that took.
    double Enter(const char* scene);
    /// Lets the autopilot drive for at most that long, and draws one frame in `drawEvery`.
    DriveFigures Drive(double seconds, int drawEvery);

private:
    Options MakeOptions() const;
    void Draw();

    playtest::TemporaryFolder folder_;
    int level_;
    playtest::Driver driver_;
    RenderTarget screen_{{1280, 720}};
};

}  // namespace nextstop::bench
