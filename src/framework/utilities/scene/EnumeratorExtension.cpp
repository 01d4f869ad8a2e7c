/*
 * Builds the timing routines from two coroutines: Periodic runs once through a delay and reports
 * progress, and Repeating fires again and again. The public functions only choose the clock, the
 * callbacks and the intervals. The clock is passed as a function because it has to be read anew
 * each frame.
 */
#include "framework/utilities/scene/EnumeratorExtension.h"

#include "engine/base/Time.h"

namespace Zeph::EnumeratorExtension {
namespace {

using FrameStep = float (*)();

void DoNothing() {}
void IgnoreProgress(float) {}

// The callbacks are taken by value, so they live in the coroutine across its waits. A delay of 0
// skips the loop and finishes without waiting a frame.
Routine Periodic(FrameStep step, float delay, ProgressAction action, Action endAction) {
    const float denominator = 1 / delay;
    for (float t = 0; t < delay;) {
        action(t * denominator);
        t += step();
        co_await NextFrame();
    }
    // The loop stops short of the full share: a delay of 1 in steps of 0.4 reports 0, 0.4 and 0.8,
    // and then this 1.
    action(1);
    endAction();
}

Routine Repeating(FrameStep step, float startDelay, float endDelay, float decrease, Action action) {
    float t = 0;
    for (float delay = startDelay; delay > 0;) {
        t += step();
        if (t > delay) {
            action();
            t = 0;
            // Starting at 1, with an end of 0.5 and a decrease of 0.3, the intervals run 1, 0.7,
            // 0.5, 0.5. The upper bound keeps a negative decrease from stretching them past
            // startDelay.
            delay = delay - decrease < endDelay ? endDelay : std::min(delay - decrease, startDelay);
        }
        co_await NextFrame();
    }
}

} // namespace

Wait EndOfFrameWait() {
    return EndOfFrame();
}

Routine DelayedActionScaledEnumerator(float delay, Action action) {
    return Periodic(Time::DeltaTime, delay, IgnoreProgress, std::move(action));
}

Routine DelayedActionUnscaledEnumerator(float delay, Action action) {
    return Periodic(Time::UnscaledDeltaTime, delay, IgnoreProgress, std::move(action));
}

Routine RepeatScaledEnumerator(float delay, Action action) {
    // Equal delays and no decrease keep the interval constant.
    return Repeating(Time::DeltaTime, delay, delay, 0, std::move(action));
}

Routine RepeatUnscaledEnumerator(float delay, Action action) {
    return Repeating(Time::UnscaledDeltaTime, delay, delay, 0, std::move(action));
}

Routine PeriodicAcceleratingEnumerator(float startDelay, float endDelay, float delayDecreasePerCycle, Action action) {
    return Repeating(Time::DeltaTime, startDelay, endDelay, delayDecreasePerCycle, std::move(action));
}

Routine PeriodicActionScaledEnumerator(float delay, ProgressAction action) {
    return Periodic(Time::DeltaTime, delay, std::move(action), DoNothing);
}

Routine PeriodicActionUnscaledEnumerator(float delay, ProgressAction action) {
    return Periodic(Time::UnscaledDeltaTime, delay, std::move(action), DoNothing);
}

Routine PeriodicActionWithCallbackScaledEnumerator(float delay, ProgressAction action, Action endAction) {
    return Periodic(Time::DeltaTime, delay, std::move(action), std::move(endAction));
}

Routine PeriodicActionWithCallbackUnscaledEnumerator(float delay, ProgressAction action, Action endAction) {
    return Periodic(Time::UnscaledDeltaTime, delay, std::move(action), std::move(endAction));
}

} // namespace Zeph::EnumeratorExtension
