/*
 * Holds the one ending of a task and tracks whether its failure has been passed on, so that the
 * destructor logs just those failures that were not.
 */
#include "engine/tasks/Task.h"

#include "engine/base/Log.h"

namespace Engine {

TaskOutcome::~TaskOutcome() {
    if (failure && !isReported) Guarded([this] { std::rethrow_exception(failure); });
}

void TaskOutcome::End(std::exception_ptr newFailure) {
    if (isDone) return;
    isDone = true;
    failure = std::move(newFailure);
}

void TaskOutcome::Abandon() {
    // Promises call this whenever they are destroyed. Returning here leaves the failure of a
    // finished task unreported, so it can still be logged.
    if (isDone) return;
    End(std::make_exception_ptr(NullReferenceError("The object that ran an awaited task was destroyed.")));
    isReported = true;
}

void TaskOutcome::ThrowIfFailed() {
    if (!failure) return;
    isReported = true;
    std::rethrow_exception(failure);
}

} // namespace Engine
