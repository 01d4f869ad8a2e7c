/*
 * Turns each request for a timed call into a job record and hands back a token for it. The
 * registering functions differ only in the kind, timing and runner they pass to Register, which
 * takes a record from one shared job list and fills it in; the Persistent variants forward to
 * their plain counterparts with the persistent flag set. The receiver is not called during
 * registration. Its calls come later, when the driver enters RunPass from a frame hook and the
 * list steps the jobs of that runner. The list creates its driver when it is first used, so
 * callers need no set-up call.
 */
#include "framework/runtime/callbackmanager/CallbackManager.h"

#include "engine/base/Lasting.h"
#include "engine/base/Time.h"
#include "framework/runtime/callbackmanager/CallbackManagerBehaviour.h"
#include "framework/runtime/callbackmanager/Worker.h"

namespace Zeph::CallbackManager {
namespace {

/// The job list, which brings its driver to life when it is first used.
struct DrivenWorker final : Worker {
    // Runs only when the list is constructed. If the driver is destroyed while the list lives on,
    // registering more jobs does not bring it back; Initialize has to be called again.
    DrivenWorker() { CallbackManagerBehaviour::Initialize(); }
};

// The first access constructs the list and with it the driver, and that holds for CancelJobs and
// RunPass as well as for registration.
Worker& BaseWorker() {
    return Lasting<DrivenWorker>();
}

/// The settings that only some kinds of job have.
struct Timing {
    // 0 can also be a real id, since an enum of ids starts there, so the separate WITH_CALLBACK
    // kinds mark an end call and not this value.
    int EndMethodID = 0;
    float Delay = 0;
    // Where the job's clock starts: the full Delay for the inverse kinds, 0 for the rest.
    float CurrentDelay = 0;
    // An absolute frame number, not a count of frames to wait.
    int Frame = 0;
};

// Fills in a record that GetJob has already put at the end of the block in use, so the order of
// these calls is the order of the jobs. Each setting is written, with defaults for those the kind
// lacks, so a reused record carries none of them over from an earlier job. The flags unscaled and
// persistent are adjacent bools, and swapping them would still compile.
JobCancellationToken Register(BaseJob::Kind kind, ICallbackReceiver* receiver, int methodID, bool unscaled,
                              bool persistent, Runner runnerType, Timing timing = {}) {
    BaseJob& job = BaseWorker().GetJob();
    job.CallbackHandler = receiver;
    job.MethodID = methodID;
    job.EndMethodID = timing.EndMethodID;
    job.Delay = timing.Delay;
    job.CurrentDelay = timing.CurrentDelay;
    job.Frame = timing.Frame;
    job.IsUnscaled = unscaled;
    job.RunnerType = runnerType;
    job.WorkerType = kind;
    job.IsPersistent = persistent;
    // Records are reused, so the address alone could not tell this job from a later one in the
    // same record. The version taken here settles it.
    return {&job, job.Version};
}

} // namespace

JobCancellationToken OnUpdate(ICallbackReceiver* receiver, int methodID, bool unscaled, bool persistent,
                              Runner runnerType) {
    return Register(BaseJob::WORKER_TYPE_UPDATE, receiver, methodID, unscaled, persistent, runnerType);
}

// Shares the update kind; the runner alone makes it a late job. Passing RUNNER_TYPE_UPDATE here
// gives the same job as OnUpdate.
JobCancellationToken OnLateUpdate(ICallbackReceiver* receiver, int methodID, bool unscaled, bool persistent,
                                  Runner runnerType) {
    return OnUpdate(receiver, methodID, unscaled, persistent, runnerType);
}

JobCancellationToken OnFixedUpdate(ICallbackReceiver* receiver, int methodID, bool unscaled, bool persistent,
                                   Runner runnerType) {
    return OnUpdate(receiver, methodID, unscaled, persistent, runnerType);
}

JobCancellationToken DelayedCallback(ICallbackReceiver* receiver, int methodID, float delay, bool unscaled,
                                     bool persistent, Runner runnerType) {
    return Register(BaseJob::WORKER_TYPE_DELAYED_CALL, receiver, methodID, unscaled, persistent, runnerType,
                    {.Delay = delay});
}

JobCancellationToken RepeatCallback(ICallbackReceiver* receiver, int methodID, float delay, bool unscaled,
                                    bool persistent, Runner runnerType) {
    return Register(BaseJob::WORKER_TYPE_REPEAT_CALL, receiver, methodID, unscaled, persistent, runnerType,
                    {.Delay = delay});
}

JobCancellationToken PeriodicCallback(ICallbackReceiver* receiver, int methodID, float delay, bool unscaled,
                                      bool persistent, Runner runnerType) {
    return Register(BaseJob::WORKER_TYPE_PERIODIC_CALL, receiver, methodID, unscaled, persistent, runnerType,
                    {.Delay = delay});
}

JobCancellationToken PeriodicCallback(ICallbackReceiver* receiver, int methodID, int endMethodID, float delay,
                                      bool unscaled, bool persistent, Runner runnerType) {
    return Register(BaseJob::WORKER_TYPE_PERIODIC_CALL_WITH_CALLBACK, receiver, methodID, unscaled, persistent,
                    runnerType, {.EndMethodID = endMethodID, .Delay = delay});
}

JobCancellationToken PeriodicCallbackInverse(ICallbackReceiver* receiver, int methodID, float delay, bool unscaled,
                                             bool persistent, Runner runnerType) {
    // The clock starts full: a delay of 2 gives a CurrentDelay of 2, a fraction of 2 / 2 = 1. Left
    // at the default of 0, the job would begin at the end of its fall.
    return Register(BaseJob::WORKER_TYPE_PERIODIC_CALL_INVERSE, receiver, methodID, unscaled, persistent, runnerType,
                    {.Delay = delay, .CurrentDelay = delay});
}

JobCancellationToken PeriodicCallbackInverse(ICallbackReceiver* receiver, int methodID, int endMethodID, float delay,
                                             bool unscaled, bool persistent, Runner runnerType) {
    return Register(BaseJob::WORKER_TYPE_PERIODIC_CALL_WITH_CALLBACK_INVERSE, receiver, methodID, unscaled, persistent,
                    runnerType, {.EndMethodID = endMethodID, .Delay = delay, .CurrentDelay = delay});
}

JobCancellationToken CallOnce(ICallbackReceiver* receiver, int methodID, bool unscaled, bool persistent,
                              Runner runnerType) {
    return Register(BaseJob::WORKER_TYPE_ONCE_CALL, receiver, methodID, unscaled, persistent, runnerType);
}

JobCancellationToken CallNextFrame(ICallbackReceiver* receiver, int methodID, int frameDelay, bool unscaled,
                                   bool persistent, Runner runnerType) {
    // The target is fixed at registration: in frame 100 a frameDelay of 3 stores 103. Pausing the
    // job does not push it back.
    return Register(BaseJob::WORKER_TYPE_NEXT_FRAME_CALL, receiver, methodID, unscaled, persistent, runnerType,
                    {.Frame = Time::FrameCount() + frameDelay});
}

JobCancellationToken CallNextFrame(ICallbackReceiver* receiver, int methodID, bool unscaled, bool persistent,
                                   Runner runnerType) {
    // The count makes six arguments, which only the overload above accepts, so this does not call
    // itself.
    return CallNextFrame(receiver, methodID, 1, unscaled, persistent, runnerType);
}

void CancelJobs() {
    BaseWorker().CancelAll();
}

void RunPass(Runner runnerType) {
    // Only the update pass reads the clock. Late and fixed passes reuse its values, so two fixed
    // passes between updates see the same delta, and one before the first update sees 0.
    if (runnerType == RUNNER_TYPE_UPDATE) {
        Statics().frameCount = Time::FrameCount();
        Statics().deltaTime = Time::DeltaTime();
        Statics().unscaledDeltaTime = Time::UnscaledDeltaTime();
    }
    BaseWorker().Invoke(runnerType);
}

JobCancellationToken OnUpdatePersistent(ICallbackReceiver* receiver, int methodID, bool unscaled, Runner runnerType) {
    // The literal stands in the persistent position, after unscaled, as in the wrappers below. The
    // job can still be cancelled through its token, which makes no check of the flag.
    return OnUpdate(receiver, methodID, unscaled, true, runnerType);
}

JobCancellationToken OnLateUpdatePersistent(ICallbackReceiver* receiver, int methodID, bool unscaled,
                                            Runner runnerType) {
    return OnLateUpdate(receiver, methodID, unscaled, true, runnerType);
}

JobCancellationToken OnFixedUpdatePersistent(ICallbackReceiver* receiver, int methodID, bool unscaled,
                                             Runner runnerType) {
    return OnFixedUpdate(receiver, methodID, unscaled, true, runnerType);
}

JobCancellationToken DelayedCallbackPersistent(ICallbackReceiver* receiver, int methodID, float delay, bool unscaled,
                                               Runner runnerType) {
    return DelayedCallback(receiver, methodID, delay, unscaled, true, runnerType);
}

JobCancellationToken RepeatCallbackPersistent(ICallbackReceiver* receiver, int methodID, float delay, bool unscaled,
                                              Runner runnerType) {
    return RepeatCallback(receiver, methodID, delay, unscaled, true, runnerType);
}

JobCancellationToken PeriodicCallbackPersistent(ICallbackReceiver* receiver, int methodID, float delay, bool unscaled,
                                                Runner runnerType) {
    return PeriodicCallback(receiver, methodID, delay, unscaled, true, runnerType);
}

JobCancellationToken PeriodicCallbackPersistent(ICallbackReceiver* receiver, int methodID, int endMethodID, float delay,
                                                bool unscaled, Runner runnerType) {
    return PeriodicCallback(receiver, methodID, endMethodID, delay, unscaled, true, runnerType);
}

JobCancellationToken PeriodicCallbackInversePersistent(ICallbackReceiver* receiver, int methodID, float delay,
                                                       bool unscaled, Runner runnerType) {
    return PeriodicCallbackInverse(receiver, methodID, delay, unscaled, true, runnerType);
}

JobCancellationToken PeriodicCallbackInversePersistent(ICallbackReceiver* receiver, int methodID, int endMethodID,
                                                       float delay, bool unscaled, Runner runnerType) {
    // The plain function also sets the starting clock from delay, so the wrapper has nothing to
    // add for the inverse direction.
    return PeriodicCallbackInverse(receiver, methodID, endMethodID, delay, unscaled, true, runnerType);
}

JobCancellationToken CallOncePersistent(ICallbackReceiver* receiver, int methodID, bool unscaled, Runner runnerType) {
    return CallOnce(receiver, methodID, unscaled, true, runnerType);
}

JobCancellationToken CallNextFramePersistent(ICallbackReceiver* receiver, int methodID, int frameDelay, bool unscaled,
                                             Runner runnerType) {
    return CallNextFrame(receiver, methodID, frameDelay, unscaled, true, runnerType);
}

JobCancellationToken CallNextFramePersistent(ICallbackReceiver* receiver, int methodID, bool unscaled,
                                             Runner runnerType) {
    // Five arguments with a bool in third place match the overload without a count, so the default
    // count of 1 applies.
    return CallNextFrame(receiver, methodID, unscaled, true, runnerType);
}

} // namespace Zeph::CallbackManager
