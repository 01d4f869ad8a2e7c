#pragma once

#include "engine/tasks/Routine.h"

namespace Engine {

/// Names a routine that was started. It stays safe to use after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(ObjectId id) : id(id) {}

    bool IsRunning() const { return id.IsAlive(); }
    /// The routine takes no further step. It may be the caller.
    void Stop() const;

    /// Waits until the routine has ended or been stopped.
    Wait operator co_await() const;

private:
    ObjectId id;
};

/// Steps every running routine and task once a frame, in the order they were started.
namespace Scheduler {

/// Runs the first step at once. The host only names the routine's group for StopAll.
RoutineHandle Start(Routine routine, ObjectId host = {});
void StopAll(ObjectId host);

// For the frame loop.

void StepFrame();
void StepEndOfFrame();
/// Drops all that still runs.
void Clear();

} // namespace Scheduler
} // namespace Engine
