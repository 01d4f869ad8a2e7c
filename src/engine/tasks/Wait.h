#pragma once

#include <coroutine>
#include <functional>

namespace Engine {

/// What a routine or a task waits for: `co_await NextFrame();`
class Wait {
public:
    enum class Kind { Frame, EndOfFrame, GameTime, UnscaledTime, Condition, Completion };

    Wait() = default;
    explicit Wait(Kind kind, float seconds = 0) : kind(kind), secondsLeft(seconds) {}
    Wait(Kind kind, std::function<bool()> condition) : kind(kind), condition(std::move(condition)) {}

    Kind GetKind() const { return kind; }
    /// Counts one more frame of waiting, and tells whether that was the last.
    bool Advance();

    bool await_ready() const { return condition && condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) {
        coroutine.promise().Awaited = std::move(*this);
    }
    void await_resume() const {}

private:
    Kind kind = Kind::Frame;
    float secondsLeft = 0;
    std::function<bool()> condition;
};

Wait NextFrame();
/// Until this frame has been drawn.
Wait EndOfFrame();
/// Game time, so the time scale stretches it. At least one frame.
Wait WaitForSeconds(float seconds);
Wait WaitForUnscaledSeconds(float seconds);

/// Asks at once, then once a frame. Capture only pointers, references and Refs: GCC 12 destroys the captures of a
/// lambda that is written inside a co_await twice.
Wait WaitUntil(std::function<bool()> condition);

} // namespace Engine
