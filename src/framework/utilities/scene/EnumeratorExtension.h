#pragma once

#include "engine/tasks/Routine.h"
#include "framework/Zeph.h"

/// Routines for the common timing jobs. None does anything until it is started. The scaled ones stand still while the
/// game is paused; the unscaled ones do not.
namespace Zeph::EnumeratorExtension {

using Action = std::function<void()>;
using ProgressAction = std::function<void(float)>;

/// For `co_await EndOfFrameWait();`
Wait EndOfFrameWait();

/// Calls the action once, when the delay has passed.
Routine DelayedActionScaledEnumerator(float delay, Action action);
Routine DelayedActionUnscaledEnumerator(float delay, Action action);

/// Calls the action each time the delay has been exceeded, until it is stopped. The excess is not carried over, and a
/// delay that is not positive ends the routine.
Routine RepeatScaledEnumerator(float delay, Action action);
Routine RepeatUnscaledEnumerator(float delay, Action action);

/// A scaled repeat whose interval shrinks after each call, down to endDelay.
Routine PeriodicAcceleratingEnumerator(float startDelay, float endDelay, float delayDecreasePerCycle, Action action);

/// Calls the action every frame with the share of the delay that has passed: 0 at first and exactly 1 at last.
Routine PeriodicActionScaledEnumerator(float delay, ProgressAction action);
Routine PeriodicActionUnscaledEnumerator(float delay, ProgressAction action);

/// The same, and then the end action.
Routine PeriodicActionWithCallbackScaledEnumerator(float delay, ProgressAction action, Action endAction);
Routine PeriodicActionWithCallbackUnscaledEnumerator(float delay, ProgressAction action, Action endAction);

} // namespace Zeph::EnumeratorExtension
