#pragma once

#include "engine/base/Clock.h"

/// The time of the current frame, in seconds. It stands still within a frame.
namespace Engine::Time {

/// The length of this frame in game time; inside a fixed step, the length of that step.
float DeltaTime();
float UnscaledDeltaTime();

/// The sum of all scaled frame steps.
float GameTime();
/// The sum of all unscaled frame steps.
float UnscaledTime();
/// What the clock has counted since the start, stalls and suspensions included.
float RealTime();
/// Seconds since the start of 1970, in UTC.
double UnixTime();

/// The first frame is number 1.
int FrameCount();

/// How fast game time runs, from the next frame on; never below 0.
float TimeScale();
void SetTimeScale(float scale);

float FixedDeltaTime();
/// How far this frame lies past the last fixed step, as a share of one step.
float FixedStepFraction();

// For the frame loop.

/// The clock must outlive the last frame.
void Start(const IClock& clock);
void BeginFrame();
/// True while game time has another fixed step to give in this frame.
bool NextFixedStep();
/// Keeps the stall of a load or a suspension out of the next frame's step.
void ForgiveStall();

} // namespace Engine::Time
