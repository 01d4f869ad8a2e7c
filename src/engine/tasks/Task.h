#pragma once

#include "engine/tasks/Scheduler.h"

#include <memory>
#include <variant>

namespace Engine {

/// How a task has ended, shared by all who hold it.
class TaskOutcome {
public:
    /// Logs a failure that nobody asked for.
    ~TaskOutcome();

    bool IsDone() const { return isDone; }
    /// The first ending counts.
    void End(std::exception_ptr failure = nullptr);
    /// Ends it as a failure that is not worth a line in the log.
    void Abandon();
    void ThrowIfFailed();

private:
    std::exception_ptr failure;
    bool isDone = false;
    bool isReported = false;
};

/// Work that ends in a later frame with a T or an exception. Unlike a routine it starts when it is called, and needs
/// no component to run on. Awaiting it gives its result.
template <class T = void>
class Task {
public:
    class promise_type;
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    struct Outcome : TaskOutcome {
        std::optional<Value> Result;
    };

    /// A task that has already ended.
    explicit Task(Value result = {}) : outcome(std::make_shared<Outcome>()) {
        outcome->Result = std::move(result);
        outcome->End();
    }
    explicit Task(std::shared_ptr<Outcome> outcome) : outcome(std::move(outcome)) {}

    bool IsDone() const { return outcome->IsDone(); }

    /// Throws what the task threw. The task must be done.
    T Result() const {
        outcome->ThrowIfFailed();
        if constexpr (!std::is_void_v<T>) return outcome->Result.value();
    }

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        waiter.promise().Awaited = {Wait::Kind::Completion, [awaited = outcome] { return awaited->IsDone(); }};
    }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<Outcome> outcome;
};

/// Ends a task from outside, to turn a callback into something awaitable. Copies end the same task.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(outcome); }

    void SetResult(typename Task<T>::Value result = {}) const {
        if (!outcome->IsDone()) outcome->Result = std::move(result);
        outcome->End();
    }
    void SetFailure(std::exception_ptr failure) const { outcome->End(std::move(failure)); }

protected:
    std::shared_ptr<typename Task<T>::Outcome> outcome = std::make_shared<typename Task<T>::Outcome>();
};

/// The half of a task's promise that depends on whether it returns a value.
template <class T>
struct TaskReturn : TaskSource<T> {
    void return_value(T result) { this->SetResult(std::move(result)); }
};

template <>
struct TaskReturn<void> : TaskSource<> {
    void return_void() { SetResult(); }
};

template <class T>
class Task<T>::promise_type : public CoroutineState, public TaskReturn<T> {
public:
    using CoroutineState::CoroutineState;
    ~promise_type() { this->outcome->Abandon(); }

    /// Hands the frame to the scheduler, which runs its first step before the caller goes on.
    struct Launch : std::suspend_always {
        void await_suspend(std::coroutine_handle<promise_type> frame) const {
            Scheduler::Start(Routine(frame, frame.promise()));
        }
    };

    Task get_return_object() { return this->GetTask(); }
    Launch initial_suspend() { return {}; }
    void unhandled_exception() { this->SetFailure(std::current_exception()); }
};

} // namespace Engine
