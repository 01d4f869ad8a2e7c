/*
 * Decides when a wait is over, and builds the waits that coroutines await.
 */
#include "engine/tasks/Wait.h"

#include "engine/base/Time.h"

namespace Engine {

// Frame waits end at the first call, since the scheduler picks the moment to call. Timers count
// down: 0.05 seconds at 0.02 a frame leave 0.03, then 0.01, and end at the third call.
bool Wait::Advance() {
    switch (kind) {
    case Kind::Frame:
    case Kind::EndOfFrame: return true;
    case Kind::GameTime: return (secondsLeft -= Time::DeltaTime()) <= 0;
    case Kind::UnscaledTime: return (secondsLeft -= Time::UnscaledDeltaTime()) <= 0;
    default: return condition();
    }
}

Wait NextFrame() {
    return Wait(Wait::Kind::Frame);
}

Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

Wait WaitForSeconds(float seconds) {
    return Wait(Wait::Kind::GameTime, seconds);
}

Wait WaitForUnscaledSeconds(float seconds) {
    return Wait(Wait::Kind::UnscaledTime, seconds);
}

Wait WaitUntil(std::function<bool()> condition) {
    return {Wait::Kind::Condition, std::move(condition)};
}

} // namespace Engine
