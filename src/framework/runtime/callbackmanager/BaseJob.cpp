/*
 * Steps one scheduled call by the time that has passed and calls its receiver as its kind demands.
 * A job that reaches its end goes through `Finish`, which makes the last calls and then cancels
 * it, and `Cancel` tells the worker. Since a receiver can end or restart the job during a call,
 * `Version` is compared afterwards before the record is touched again.
 */
#include "framework/runtime/callbackmanager/BaseJob.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "framework/runtime/callbackmanager/CallbackManager.h"

namespace Zeph {
namespace {

bool IsListening(const Ref<ICallbackReceiver>& receiver) {
    return receiver && receiver->AcceptsCallbacks();
}

// A receiver that throws must neither starve the jobs behind it nor keep its own job from ending.
void Call(const Ref<ICallbackReceiver>& receiver, int methodID, float time) {
    if (IsListening(receiver)) Guarded([&] { receiver->OnCallback(methodID, time); });
}

} // namespace

// The receiver, the delay and the kind keep their old values. An inverse job needs `CurrentDelay`
// set after this, since with no time left it ends on its first step.
void BaseJob::Reset() {
    CurrentDelay = 0;
    IsActive = true;
    IsPaused = false;
    ++Version;
}

void BaseJob::Cancel() {
    IsActive = false;
    ++Version;
    worker.OnJobFinish();
}

// `CurrentDelay` keeps its value but changes its meaning: at 0.5 of a `Delay` of 2, the time so
// far becomes the time left, and the share goes on from 0.25 down to 0.
void BaseJob::Reverse() {
    switch (WorkerType) {
    case WORKER_TYPE_PERIODIC_CALL: WorkerType = WORKER_TYPE_PERIODIC_CALL_INVERSE; break;
    case WORKER_TYPE_PERIODIC_CALL_INVERSE: WorkerType = WORKER_TYPE_PERIODIC_CALL; break;
    case WORKER_TYPE_PERIODIC_CALL_WITH_CALLBACK: WorkerType = WORKER_TYPE_PERIODIC_CALL_WITH_CALLBACK_INVERSE; break;
    case WORKER_TYPE_PERIODIC_CALL_WITH_CALLBACK_INVERSE: WorkerType = WORKER_TYPE_PERIODIC_CALL_WITH_CALLBACK; break;
    default: break;
    }
}

void BaseJob::MoveNext() {
    MoveNext(CallbackManager::Statics().deltaTime, CallbackManager::Statics().unscaledDeltaTime);
}

void BaseJob::MoveNext(float delta, float unscaledDelta) {
    // A receiver that is gone or refuses calls ends the job without its final calls.
    if (!IsListening(CallbackHandler)) return Cancel();

    const float step = IsUnscaled ? unscaledDelta : delta;
    switch (WorkerType) {
    case WORKER_TYPE_UPDATE: return Call(CallbackHandler, MethodID, step);
    case WORKER_TYPE_DELAYED_CALL:
        CurrentDelay += step;
        // The delay must be exceeded, not just met: with a `Delay` of 1 and steps of 0.5 the call
        // comes on the third step.
        if (CurrentDelay > Delay) Finish(0);
        return;
    case WORKER_TYPE_REPEAT_CALL:
        CurrentDelay += step;
        if (CurrentDelay > Delay) {
            const int version = Version;
            Call(CallbackHandler, MethodID, 0);
            // The call may have ended this job and seen its record handed out again.
            if (Version == version) CurrentDelay = 0;
        }
        return;
    case WORKER_TYPE_PERIODIC_CALL:
    case WORKER_TYPE_PERIODIC_CALL_WITH_CALLBACK:
        CurrentDelay += step;
        // A `Delay` of 0 goes straight to `Finish`, so it is never divided by.
        return CurrentDelay < Delay ? Call(CallbackHandler, MethodID, CurrentDelay / Delay) : Finish(1);
    case WORKER_TYPE_PERIODIC_CALL_INVERSE:
    case WORKER_TYPE_PERIODIC_CALL_WITH_CALLBACK_INVERSE:
        CurrentDelay -= step;
        return CurrentDelay > 0 ? Call(CallbackHandler, MethodID, CurrentDelay / Delay) : Finish(0);
    case WORKER_TYPE_ONCE_CALL: return Finish(step);
    case WORKER_TYPE_NEXT_FRAME_CALL:
        if (Frame + 1 == Time::FrameCount()) Finish(step);
        return;
    }
}

void BaseJob::ForceFinish() {
    switch (WorkerType) {
    case WORKER_TYPE_UPDATE:
    case WORKER_TYPE_REPEAT_CALL: return;
    case WORKER_TYPE_PERIODIC_CALL:
    case WORKER_TYPE_PERIODIC_CALL_WITH_CALLBACK: return Finish(1);
    // For the inverse kinds 0 is also the share at which they end.
    default: return Finish(0);
    }
}

void BaseJob::Finish(float time) {
    // Comes first, so that the tokens are already dead while the final calls run.
    SetFinishedState();

    // Outside a pass the first call may cancel this job and see its record handed out again, so nothing is read later.
    const int finishedVersion = Version;
    const Ref<ICallbackReceiver> receiver = CallbackHandler;
    const int endMethodID = EndMethodID;
    const bool hasEndCall = WorkerType == WORKER_TYPE_PERIODIC_CALL_WITH_CALLBACK ||
                            WorkerType == WORKER_TYPE_PERIODIC_CALL_WITH_CALLBACK_INVERSE;

    Call(receiver, MethodID, time);
    if (hasEndCall) Call(receiver, endMethodID, 0);
    if (Version == finishedVersion) Cancel();
}

} // namespace Zeph
