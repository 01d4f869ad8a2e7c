#include "framework/content/uitools/ZephInput.h"

#include "engine/base/Lasting.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/platform/Screen.h"

namespace Zeph::ZephInput {
namespace {

/// The frames in which something is due; 0 for nothing.
struct Simulation {
    int MouseButtonDownFrame = 0;
    int TouchPressFrame = 0;
    int TouchReleaseFrame = 0;
    Vector2 TouchPoint;
};

bool IsPending(int frame) {
    return frame != 0 && frame >= Time::FrameCount();
}

bool IsDue(int frame) {
    return frame != 0 && frame == Time::FrameCount();
}

} // namespace

int touchCount() {
    const Simulation& simulation = Lasting<Simulation>();
    if (IsPending(simulation.TouchPressFrame) || IsPending(simulation.TouchReleaseFrame)) return 1;
    return static_cast<int>(Input::Touches().size());
}

Touch GetTouch(int index) {
    Simulation& simulation = Lasting<Simulation>();
    if (IsDue(simulation.TouchPressFrame)) {
        simulation.TouchReleaseFrame = Time::FrameCount() + 1;
        return {0, TouchPhase::Began, simulation.TouchPoint, {}};
    }
    if (IsDue(simulation.TouchReleaseFrame)) {
        simulation.TouchPressFrame = 0;
        return {0, TouchPhase::Ended, simulation.TouchPoint, {}};
    }
    simulation.TouchReleaseFrame = 0;
    return index >= 0 && index < std::ssize(Input::Touches()) ? Input::Touches()[index] : Touch{};
}

bool GetMouseButtonDown(int index) {
    int& frame = Lasting<Simulation>().MouseButtonDownFrame;
    if (!IsPending(frame)) return index == 0 && Input::WasPrimaryPressed();
    frame = 0;
    return true;
}

bool mousePresent() {
    return GetMouseButtonDown(0);
}

void SimulateMouseButtonDown() {
    Lasting<Simulation>().MouseButtonDownFrame = Time::FrameCount() + 1;
}

void SimulateTouchClick() {
    Simulation& simulation = Lasting<Simulation>();
    simulation.TouchPressFrame = Time::FrameCount() + 1;
    simulation.TouchPoint = {Random::Range(0, Screen::Width()), Random::Range(0, Screen::Height())};
}

} // namespace Zeph::ZephInput
