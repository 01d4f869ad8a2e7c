#pragma once

#include "engine/base/Clock.h"
#include "engine/base/Event.h"

#include <cstdint>

/// The life of the program, with or without a window.
namespace Engine::Application {

/// The same seed, clock readings and touches give the same game. The clock must outlive the last frame.
void Start(const IClock& clock, std::uint64_t seed);

/// Goes to the background or comes back, and tells every component.
void SetPaused(bool paused);
bool IsPaused();

/// Asks whoever runs the frames to stop.
void Quit();
bool IsQuitRequested();

/// Frames a second where the display does not set the pace; 0 for the display's own rate.
int TargetFrameRate();
void SetTargetFrameRate(int rate);

/// Tells every component that the program ends, then destroys everything.
void Shutdown();
/// Raised after the components have been told: the last chance to finish outside work.
Event<>& ShuttingDown();

} // namespace Engine::Application
