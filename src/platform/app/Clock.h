#pragma once

#include <cstdint>

/// The application's time, in seconds. Game time is real time multiplied by the scale; both stand still within a frame.
namespace nextstop::Clock {

/// What a wait or a tween may fall short by and still count as over: sixty frames of 1/60 s must make a second,
/// whatever the rounding.
constexpr double kSlack = 1e-6;

/// Game time since the start.
double Now();
/// Game time that this frame covers; within a physics step, the step's length.
float Delta();
/// Real time since the start. It also runs while the application is paused.
double Real();
float RealDelta();
int64_t FrameCount();

float Scale();
/// Takes effect with the next frame. The game sets it through TimeManager.
void SetScale(float scale);

float PhysicsStep();
void SetPhysicsStep(float seconds);
bool InPhysicsStep();
/// How far the frame lies past the last physics step, as a fraction of a step.
float PhysicsBlend();

// For the frame loop.
void BeginFrame(double seconds);
void BeginPausedFrame(double seconds);
/// False when no further step is due in this frame.
bool BeginPhysicsStep();

}  // namespace nextstop::Clock
