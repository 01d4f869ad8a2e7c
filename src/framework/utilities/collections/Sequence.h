#pragma once

#include <coroutine>
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>

namespace Zeph {

/// A lazy range written as a coroutine: nothing runs until a loop asks for the first value, and every loop over
/// the same sequence starts again from the first value.
template <class T>
class [[nodiscard]] Sequence {
public:
    /// One run of the coroutine that makes the values. Write the coroutine to return this, and hand a sequence
    /// something that starts it, so that each walk gets a run of its own.
    class [[nodiscard]] Pass {
    public:
        struct promise_type {
            Pass get_return_object() { return Pass(Handle::from_promise(*this)); }
            std::suspend_always initial_suspend() noexcept { return {}; }
            std::suspend_always final_suspend() noexcept { return {}; }
            void return_void() {}
            void unhandled_exception() { throw; }

            std::suspend_always yield_value(T value) {
                Current = std::move(value);
                return {};
            }

            std::optional<T> Current;
        };

        using Handle = std::coroutine_handle<promise_type>;

        Pass(Pass&& other) noexcept : handle(std::exchange(other.handle, {})) {}

        Pass& operator=(Pass other) noexcept {
            std::swap(handle, other.handle);
            return *this;
        }

        ~Pass() {
            if (handle) handle.destroy();
        }

    private:
        friend class Sequence;

        explicit Pass(Handle handle) : handle(handle) {}

        Handle handle;
    };

    /// Owns its run, so that leaving a loop early ends the coroutine, and nested walks with it.
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(Pass pass) : pass(std::move(pass)) {}

        T& operator*() const { return *pass.handle.promise().Current; }
        bool operator==(std::default_sentinel_t) const { return pass.handle.done(); }
        void operator++(int) { ++*this; }

        Iterator& operator++() {
            if (!pass.handle.done()) pass.handle.resume();
            return *this;
        }

    private:
        Pass pass;
    };

    /// Each walk calls start for a fresh run.
    explicit Sequence(std::function<Pass()> start) : start(std::move(start)) {}

    Iterator begin() const {
        Iterator first(start());
        ++first;
        return first;
    }

    std::default_sentinel_t end() const { return {}; }

private:
    std::function<Pass()> start;
};

} // namespace Zeph
