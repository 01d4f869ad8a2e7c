#pragma once

#include "engine/base/Lasting.h"
#include "framework/runtime/callbackmanager/BaseJob.h"
#include "framework/runtime/callbackmanager/JobCancellationToken.h"

/// Drives the program through time. An owner registers a job, keeps its token and is called back by method id.
/// Jobs run in the order of their registration, on unscaled time unless they ask otherwise.
namespace Zeph::CallbackManager {

using enum Runner;

/// What the callbacks keep for the process, made again from nothing between tests.
struct Static {
    /// What the latest update pass read from the engine's clock.
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    int frameCount = 0;
};
inline Static& Statics() {
    return Engine::Lasting<Static>();
}

/// Calls with the frame delta on every pass until cancelled.
JobCancellationToken OnUpdate(ICallbackReceiver* receiver, int methodID, bool unscaled = true, bool persistent = false,
                              Runner runnerType = RUNNER_TYPE_UPDATE);
JobCancellationToken OnLateUpdate(ICallbackReceiver* receiver, int methodID, bool unscaled = true,
                                  bool persistent = false, Runner runnerType = RUNNER_TYPE_LATE_UPDATE);
/// The delta is that of the latest update pass, not the length of the fixed step.
JobCancellationToken OnFixedUpdate(ICallbackReceiver* receiver, int methodID, bool unscaled = true,
                                   bool persistent = false, Runner runnerType = RUNNER_TYPE_FIXED_UPDATE);
/// Calls once, when more than `delay` seconds have passed.
JobCancellationToken DelayedCallback(ICallbackReceiver* receiver, int methodID, float delay, bool unscaled = true,
                                     bool persistent = false, Runner runnerType = RUNNER_TYPE_UPDATE);
/// Calls each time more than `delay` seconds have passed; the excess is dropped.
JobCancellationToken RepeatCallback(ICallbackReceiver* receiver, int methodID, float delay, bool unscaled = true,
                                    bool persistent = false, Runner runnerType = RUNNER_TYPE_UPDATE);
/// Calls on every pass with a progress that rises to exactly 1 over `delay` seconds.
JobCancellationToken PeriodicCallback(ICallbackReceiver* receiver, int methodID, float delay, bool unscaled = true,
                                      bool persistent = false, Runner runnerType = RUNNER_TYPE_UPDATE);
/// The same, followed in the last pass by a call of `endMethodID`.
JobCancellationToken PeriodicCallback(ICallbackReceiver* receiver, int methodID, int endMethodID, float delay,
                                      bool unscaled = true, bool persistent = false,
                                      Runner runnerType = RUNNER_TYPE_UPDATE);
/// Calls on every pass with a progress that falls to exactly 0 over `delay` seconds.
JobCancellationToken PeriodicCallbackInverse(ICallbackReceiver* receiver, int methodID, float delay,
                                             bool unscaled = true, bool persistent = false,
                                             Runner runnerType = RUNNER_TYPE_UPDATE);
/// The same, followed in the last pass by a call of `endMethodID`.
JobCancellationToken PeriodicCallbackInverse(ICallbackReceiver* receiver, int methodID, int endMethodID, float delay,
                                             bool unscaled = true, bool persistent = false,
                                             Runner runnerType = RUNNER_TYPE_UPDATE);
/// Calls once with the frame delta, on the next pass.
JobCancellationToken CallOnce(ICallbackReceiver* receiver, int methodID, bool unscaled = true, bool persistent = false,
                              Runner runnerType = RUNNER_TYPE_LATE_UPDATE);
/// Calls once, after `frameDelay` whole frames have gone by.
JobCancellationToken CallNextFrame(ICallbackReceiver* receiver, int methodID, int frameDelay, bool unscaled = true,
                                   bool persistent = false, Runner runnerType = RUNNER_TYPE_UPDATE);
/// Lets one whole frame go by: a call made in frame 100 fires in frame 102.
JobCancellationToken CallNextFrame(ICallbackReceiver* receiver, int methodID, bool unscaled = true,
                                   bool persistent = false, Runner runnerType = RUNNER_TYPE_UPDATE);

/// Cancels every job that is not persistent, without a call.
void CancelJobs();

/// Runs one pass. Only the driver, `CallbackManagerBehaviour`, calls this.
void RunPass(Runner runnerType);

// The same jobs, but safe from CancelJobs.
JobCancellationToken OnUpdatePersistent(ICallbackReceiver* receiver, int methodID, bool unscaled = true,
                                        Runner runnerType = RUNNER_TYPE_UPDATE);
JobCancellationToken OnLateUpdatePersistent(ICallbackReceiver* receiver, int methodID, bool unscaled = true,
                                            Runner runnerType = RUNNER_TYPE_LATE_UPDATE);
JobCancellationToken OnFixedUpdatePersistent(ICallbackReceiver* receiver, int methodID, bool unscaled = true,
                                             Runner runnerType = RUNNER_TYPE_FIXED_UPDATE);
JobCancellationToken DelayedCallbackPersistent(ICallbackReceiver* receiver, int methodID, float delay,
                                               bool unscaled = true, Runner runnerType = RUNNER_TYPE_UPDATE);
JobCancellationToken RepeatCallbackPersistent(ICallbackReceiver* receiver, int methodID, float delay,
                                              bool unscaled = true, Runner runnerType = RUNNER_TYPE_UPDATE);
JobCancellationToken PeriodicCallbackPersistent(ICallbackReceiver* receiver, int methodID, float delay,
                                                bool unscaled = true, Runner runnerType = RUNNER_TYPE_UPDATE);
JobCancellationToken PeriodicCallbackPersistent(ICallbackReceiver* receiver, int methodID, int endMethodID, float delay,
                                                bool unscaled = true, Runner runnerType = RUNNER_TYPE_UPDATE);
JobCancellationToken PeriodicCallbackInversePersistent(ICallbackReceiver* receiver, int methodID, float delay,
                                                       bool unscaled = true, Runner runnerType = RUNNER_TYPE_UPDATE);
JobCancellationToken PeriodicCallbackInversePersistent(ICallbackReceiver* receiver, int methodID, int endMethodID,
                                                       float delay, bool unscaled = true,
                                                       Runner runnerType = RUNNER_TYPE_UPDATE);
JobCancellationToken CallOncePersistent(ICallbackReceiver* receiver, int methodID, bool unscaled = true,
                                        Runner runnerType = RUNNER_TYPE_LATE_UPDATE);
JobCancellationToken CallNextFramePersistent(ICallbackReceiver* receiver, int methodID, int frameDelay,
                                             bool unscaled = true, Runner runnerType = RUNNER_TYPE_UPDATE);
JobCancellationToken CallNextFramePersistent(ICallbackReceiver* receiver, int methodID, bool unscaled = true,
                                             Runner runnerType = RUNNER_TYPE_UPDATE);

} // namespace Zeph::CallbackManager
