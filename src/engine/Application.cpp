/*
 * Holds the paused flag, the quit request and the frame rate in one Lasting object, and passes a
 * pause on to input, sound, clock and components. Quit only sets a flag for whoever runs the
 * frames; the teardown is done by Shutdown.
 */
#include "engine/Application.h"

#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentHooks.h"
#include "engine/scene/Scenes.h"

namespace Engine::Application {
namespace {

struct State {
    bool isPaused = false;
    bool isQuitRequested = false;
    int targetFrameRate = 0;
    Event<> shuttingDown;
};

} // namespace

void Start(const IClock& clock, std::uint64_t seed) {
    Time::Start(clock);
    Random::Seed(seed);
}

void SetPaused(bool paused) {
    // A call that changes nothing ends here, so the components hear of each change once.
    if (std::exchange(Lasting<State>().isPaused, paused) == paused) return;
    if (paused) Input::CancelTouches();
    Audio::SetSuspended(paused);
    Time::ForgiveStall();
    ComponentHooks::RunApplicationPause(paused);
}

bool IsPaused() {
    return Lasting<State>().isPaused;
}

void Quit() {
    Lasting<State>().isQuitRequested = true;
}

bool IsQuitRequested() {
    return Lasting<State>().isQuitRequested;
}

int TargetFrameRate() {
    return Lasting<State>().targetFrameRate;
}

void SetTargetFrameRate(int rate) {
    Lasting<State>().targetFrameRate = rate;
}

void Shutdown() {
    Quit();
    // The hooks and the event run first, while the scenes and routines still exist.
    ComponentHooks::RunApplicationQuit();
    Guarded(ShuttingDown());
    Scenes::Clear();
    Scheduler::Clear();
    Audio::Shutdown();
}

Event<>& ShuttingDown() {
    return Lasting<State>().shuttingDown;
}

} // namespace Engine::Application
