/*
 * Drives one coroutine a frame at a time. Step first steps a nested routine if there is one,
 * otherwise it advances the current wait, and it resumes the coroutine once neither holds it back.
 * The coroutine leaves its next wait, its child or its exception in the shared state, which Step
 * reads after the resume.
 */
#include "engine/tasks/Routine.h"

#include "engine/base/Log.h"

namespace Engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this == &other) return *this;
    if (frame) frame.destroy();
    frame = std::exchange(other.frame, nullptr);
    state = std::exchange(other.state, nullptr);
    return *this;
}

Routine::~Routine() {
    if (frame) frame.destroy();
}

bool Routine::Step() {
    return Step(false);
}

bool Routine::Step(const bool& isStopped) {
    if (!frame || frame.done()) return false;
    const auto mustEnd = [&] { return isStopped || (state->Owner && !state->Owner->IsAlive()); };

    do {
        if (mustEnd()) return false;
        if (state->Nested) {
            bool isNestedRunning = false;
            Guarded([&] { isNestedRunning = state->Nested.Step(isStopped); });
            if (isNestedRunning) return true;
            state->Nested = {};
            // The nested step may have stopped this routine or ended its owner, so both are asked
            // again before the resume.
            if (mustEnd()) return false;
        } else if (!state->Awaited.Advance()) {
            return true;
        }

        // Cleared before the resume, because the coroutine stores its next wait here when it
        // suspends.
        state->Awaited = {};
        frame.resume();
        if (state->Failure) std::rethrow_exception(std::exchange(state->Failure, nullptr));
    } while (state->Nested);

    return !frame.done();
}

Wait::Kind Routine::AwaitedKind() const {
    return state->Nested ? state->Nested.AwaitedKind() : state->Awaited.GetKind();
}

} // namespace Engine
