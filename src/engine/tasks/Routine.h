#pragma once

#include "engine/base/Recycler.h"
#include "engine/base/Ref.h"
#include "engine/tasks/Wait.h"

#include <exception>
#include <optional>
#include <utility>

namespace Engine {

class CoroutineState;

/// A sequence that runs over several frames. It does nothing until it is started on a component or awaited.
/// Take arguments by value, and never make one from a lambda that captures.
class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine() = default;
    Routine(std::coroutine_handle<> frame, CoroutineState& state) : frame(frame), state(&state) {}
    Routine(Routine&& other) noexcept { *this = std::move(other); }
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(frame); }

    /// Gives it one frame: runs on if its wait is over. False once it has ended. What it throws reaches the caller.
    bool Step();
    /// As above, but goes no further once the flag is set, be it by the routine itself.
    bool Step(const bool& isStopped);
    /// What it, or the innermost routine that it runs, waits for.
    Wait::Kind AwaitedKind() const;

    // Awaiting a routine runs it to its end. What it throws is logged, and the waiter goes on.
    bool await_ready() const { return !frame; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        waiter.promise().Nested = std::move(*this);
    }
    void await_resume() const {}

private:
    std::coroutine_handle<> frame;
    CoroutineState* state = nullptr;
};

/// What routines and tasks have in common.
class CoroutineState : public Recycled {
public:
    CoroutineState() = default;

    /// A member coroutine ends with its object, so it never wakes to a dangling `this`.
    template <class Self, class... Arguments>
    explicit CoroutineState(Self& self, Arguments&...) {
        if constexpr (std::derived_from<std::remove_cvref_t<Self>, Referable>) Owner = self.Identity();
    }

    std::suspend_always final_suspend() noexcept { return {}; }

    Wait Awaited;
    Routine Nested;
    std::optional<ObjectId> Owner;
    std::exception_ptr Failure;
};

class Routine::promise_type : public CoroutineState {
public:
    using CoroutineState::CoroutineState;

    Routine get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this), *this}; }
    std::suspend_always initial_suspend() { return {}; }
    void return_void() {}
    void unhandled_exception() { Failure = std::current_exception(); }
};

} // namespace Engine
