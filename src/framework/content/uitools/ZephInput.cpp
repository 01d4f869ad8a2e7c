/*
 * Answers touch and mouse questions from the engine's input unless a simulated event is planned.
 * The plans are frame numbers in one lasting record, and the questions themselves move it on. The
 * release of a tap is planned only when `GetTouch` is called in the frame of its press.
 */
#include "framework/content/uitools/ZephInput.h"

#include "engine/base/Lasting.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/platform/Screen.h"

namespace Zeph::ZephInput {
namespace {

/// The frames in which something is due; 0 for nothing.
struct Simulation {
    int simulateNextMouseButtonDownFrame = 0;
    int simulateNextTouchPressFrame = 0;
    int simulateNextTouchReleaseFrame = 0;
    Vector2 simulatedTouchPoint;
};

// Planned in frame 10 for frame 11, an event is pending in both, due only in 11 and past from 12
// on.
bool IsPending(int frame) {
    return frame != 0 && frame >= Time::FrameCount();
}

bool IsDue(int frame) {
    return frame != 0 && frame == Time::FrameCount();
}

} // namespace

int touchCount() {
    const Simulation& simulation = Lasting<Simulation>();
    if (IsPending(simulation.simulateNextTouchPressFrame) || IsPending(simulation.simulateNextTouchReleaseFrame)) {
        return 1;
    }
    return static_cast<int>(Input::Touches().size());
}

Touch GetTouch(int index) {
    Simulation& simulation = Lasting<Simulation>();
    if (IsDue(simulation.simulateNextTouchPressFrame)) {
        // Asking again in the same frame plans the same release, so repeated reads agree.
        simulation.simulateNextTouchReleaseFrame = Time::FrameCount() + 1;
        return {0, TouchPhase::Began, simulation.simulatedTouchPoint, {}};
    }
    if (IsDue(simulation.simulateNextTouchReleaseFrame)) {
        // The release frame stays set, so that further reads in this frame also see the touch end.
        simulation.simulateNextTouchPressFrame = 0;
        return {0, TouchPhase::Ended, simulation.simulatedTouchPoint, {}};
    }
    simulation.simulateNextTouchReleaseFrame = 0;
    return index >= 0 && index < std::ssize(Input::Touches()) ? Input::Touches()[index] : Touch{};
}

bool GetMouseButtonDown(int index) {
    int& frame = Lasting<Simulation>().simulateNextMouseButtonDownFrame;
    if (!IsPending(frame)) return index == 0 && Input::WasPrimaryPressed();
    // Uses the press up, or later questions before that frame has passed would get it too.
    frame = 0;
    return true;
}

bool mousePresent() {
    return GetMouseButtonDown(0);
}

void SimulateMouseButtonDown() {
    Lasting<Simulation>().simulateNextMouseButtonDownFrame = Time::FrameCount() + 1;
}

void SimulateTouchClick() {
    Simulation& simulation = Lasting<Simulation>();
    simulation.simulateNextTouchPressFrame = Time::FrameCount() + 1;
    simulation.simulatedTouchPoint = {Random::Range(0, Screen::Width()), Random::Range(0, Screen::Height())};
}

} // namespace Zeph::ZephInput
