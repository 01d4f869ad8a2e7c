/*
 * Keeps every started routine in one list and steps it until it ends. Start appends an entry and
 * runs its first step; after that StepFrame and StepEndOfFrame share the entries between them by
 * what each one awaits. Stopping only marks an entry, and the end-of-frame pass erases it. A list
 * is needed because a step may start further routines while a loop or a reference still points
 * into it.
 */
#include "engine/tasks/Scheduler.h"

#include "engine/base/Lasting.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

#include <list>

namespace Engine {
namespace {

struct RunningRoutine final : Referable {
    RunningRoutine(Routine routine, ObjectId host) : routine(std::move(routine)), host(host) {}

    /// Only marks it: its frame may be on the stack.
    void Stop() {
        isStopped = true;
        Expire();
    }

    void Step() {
        // Set before the step, so that StepFrame passes over a routine that was started earlier in
        // the same frame, even when its own loop reaches the new entry.
        lastFrame = Time::FrameCount();
        bool goesOn = false;
        // If the routine throws, goesOn stays false and the entry is stopped like one that has
        // finished.
        Guarded([&] { goesOn = routine.Step(isStopped); });
        if (!goesOn) Stop();
    }

    // The flag is tested first: an empty routine has no state to ask, but its first step has
    // already stopped it.
    bool Awaits(Wait::Kind kind) const { return !isStopped && routine.AwaitedKind() == kind; }

    Routine routine;
    ObjectId host;
    int lastFrame = 0;
    bool isStopped = false;
};

using RoutineList = std::list<RunningRoutine, RecyclingAllocator<RunningRoutine>>;

struct Routines {
    RoutineList Running;
};

RoutineList& Running() {
    return Lasting<Routines>().Running;
}

/// Lets a chain of waiters unwind within the frame, whichever of them was started first.
void ResumeCompleted() {
    // If A awaits B, B awaits C, and they were started in that order, then once C has ended the
    // first pass ends B, the second ends A, and the third finds nothing more to end.
    for (bool hasAnyEnded = true; hasAnyEnded;) {
        hasAnyEnded = false;
        for (RunningRoutine& running : Running()) {
            if (!running.Awaits(Wait::Kind::Completion)) continue;
            running.Step();
            hasAnyEnded |= running.isStopped;
        }
    }
}

} // namespace

void RoutineHandle::Stop() const {
    if (!IsRunning()) return;
    for (RunningRoutine& running : Running()) {
        if (running.Identity() == id) running.Stop();
    }
}

Wait RoutineHandle::operator co_await() const {
    return {Wait::Kind::Completion, [id = id] { return !id.IsAlive(); }};
}

RoutineHandle Scheduler::Start(Routine routine, ObjectId host) {
    RunningRoutine& running = Running().emplace_back(std::move(routine), host);
    running.Step();
    return RoutineHandle(running.Identity());
}

void Scheduler::StopAll(ObjectId host) {
    for (RunningRoutine& running : Running()) {
        if (running.host == host) running.Stop();
    }
}

void Scheduler::StepFrame() {
    for (RunningRoutine& running : Running()) {
        const bool isDue = !running.isStopped && running.lastFrame != Time::FrameCount();
        if (isDue && !running.Awaits(Wait::Kind::EndOfFrame)) running.Step();
    }
    ResumeCompleted();
}

void Scheduler::StepEndOfFrame() {
    // Counted first, so that a routine started in this pass waits for the end of the next frame.
    auto running = Running().begin();
    for (std::size_t left = Running().size(); left > 0; --left, ++running) {
        if (running->Awaits(Wait::Kind::EndOfFrame)) running->Step();
    }
    // Erased only after the loop, whose steps have returned by then.
    Running().remove_if([](const RunningRoutine& candidate) { return candidate.isStopped; });
}

void Scheduler::Clear() {
    // Swapped out first, so that destructors of coroutine locals that reach the scheduler find an
    // empty list and not one that is being destroyed.
    RoutineList dropped;
    dropped.swap(Running());
}

} // namespace Engine
