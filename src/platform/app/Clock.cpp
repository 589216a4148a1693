/*
 * Keeps two running totals, real time and game time, in one Times held as application state.
 * BeginFrame or BeginPausedFrame opens a frame and fixes its deltas. Each BeginPhysicsStep that
 * gives true then takes one step out of the game time saved in `unstepped`; what is left waits for
 * the next frame.
 */
#include "platform/app/Clock.h"

#include <algorithm>

#include "platform/app/State.h"

namespace nextstop::Clock {
namespace {

// A longer frame counts as this long: after a stall of 2 s, real time moves on by a third of a
// second.
constexpr double kLongestFrame = 1.0 / 3;
// With a step of 0, BeginPhysicsStep would never give false and PhysicsBlend would divide by zero.
constexpr float kShortestStep = 0.001f;

struct Times {
    double game = 0;
    double real = 0;
    double unstepped = 0;  ///< game time that physics has yet to cover
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    float step = 0.02f;
    int64_t frames = 0;
    bool inStep = false;
};

Times& times() {
    return State<Times>();
}

}  // namespace

double Now() {
    return times().game;
}

float Delta() {
    return InPhysicsStep() ? times().step : times().delta;
}

double Real() {
    return times().real;
}

float RealDelta() {
    return times().realDelta;
}

int64_t FrameCount() {
    return times().frames;
}

float Scale() {
    return times().scale;
}

void SetScale(float scale) {
    times().scale = std::max(0.0f, scale);
}

float PhysicsStep() {
    return times().step;
}

void SetPhysicsStep(float seconds) {
    times().step = std::max(kShortestStep, seconds);
}

bool InPhysicsStep() {
    return times().inStep;
}

float PhysicsBlend() {
    return std::clamp(static_cast<float>(times().unstepped / times().step), 0.0f, 1.0f);
}

void BeginFrame(double seconds) {
    // Must come first, as it leaves `delta` at 0.
    BeginPausedFrame(seconds);
    Times& t = times();
    const double delta = std::min(seconds, kLongestFrame) * t.scale;
    t.delta = static_cast<float>(delta);
    t.game += delta;
    t.unstepped += delta;
    ++t.frames;
}

void BeginPausedFrame(double seconds) {
    Times& t = times();
    seconds = std::min(seconds, kLongestFrame);
    t.real += seconds;
    t.realDelta = static_cast<float>(seconds);
    t.delta = 0;
}

bool BeginPhysicsStep() {
    Times& t = times();
    // The call that finds no step due also clears `inStep`, which turns Delta() back to the
    // frame's length. From 0.05 s saved and a step of 0.02, two calls give true and the third
    // false, with 0.01 left.
    t.inStep = t.unstepped >= t.step;
    if (t.inStep) t.unstepped -= t.step;
    return t.inStep;
}

}  // namespace nextstop::Clock
