#pragma once

#include "framework/runtime/callbackmanager/ICallbackReceiver.h"

#include <cstdint>

namespace Zeph {

/// The pass of a frame that runs a job.
enum Runner : std::uint8_t { RUNNER_TYPE_UPDATE = 0, RUNNER_TYPE_LATE_UPDATE = 1, RUNNER_TYPE_FIXED_UPDATE = 3 };

/// Told by a job that it has ended.
class IJobFinish {
public:
    virtual ~IJobFinish() = default;
    virtual void OnJobFinish() = 0;
};

/// One scheduled call. Records are reused and never freed; `Version` tells their uses apart.
class BaseJob {
public:
    enum Kind : std::uint8_t {
        WORKER_TYPE_UPDATE,
        WORKER_TYPE_DELAYED_CALL,
        WORKER_TYPE_REPEAT_CALL,
        WORKER_TYPE_PERIODIC_CALL,
        WORKER_TYPE_ONCE_CALL,
        WORKER_TYPE_PERIODIC_CALL_WITH_CALLBACK,
        WORKER_TYPE_PERIODIC_CALL_INVERSE,
        WORKER_TYPE_PERIODIC_CALL_WITH_CALLBACK_INVERSE,
        WORKER_TYPE_NEXT_FRAME_CALL,
    };

    explicit BaseJob(IJobFinish& worker) : worker(worker) {}

    /// Begins a new use of the record.
    void Reset();
    /// Makes the tokens of this use dead.
    void SetFinishedState() { ++Version; }
    void Cancel();
    /// Turns a periodic job round where it stands.
    void Reverse();
    /// One step with the deltas of the latest update pass.
    void MoveNext();
    void MoveNext(float delta, float unscaledDelta);
    /// Ends the job with its final calls. Jobs that have no end go on.
    void ForceFinish();

    int Version = 0;
    int Frame = 0;
    Ref<ICallbackReceiver> CallbackHandler;
    int MethodID = 0;
    int EndMethodID = 0;
    float Delay = 0;
    /// The time so far; for the inverse kinds, the time left.
    float CurrentDelay = 0;
    Kind WorkerType = WORKER_TYPE_UPDATE;
    Runner RunnerType = RUNNER_TYPE_UPDATE;
    bool IsUnscaled = false;
    bool IsActive = false;
    bool IsPaused = false;
    bool IsPersistent = false;

private:
    void Finish(float time);

    IJobFinish& worker;
};

} // namespace Zeph
