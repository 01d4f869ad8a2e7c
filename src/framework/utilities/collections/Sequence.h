#pragma once

#include <coroutine>
#include <cstddef>
#include <iterator>
#include <optional>
#include <utility>

namespace Zeph {

/// A lazy, single-pass range written as a coroutine: nothing runs until a loop asks for the first value.
template <class T>
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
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

    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(Handle handle) : handle(handle) {}

        T& operator*() const { return *handle.promise().Current; }
        bool operator==(std::default_sentinel_t) const { return handle.done(); }
        void operator++(int) { ++*this; }

        Iterator& operator++() {
            if (!handle.done()) handle.resume();
            return *this;
        }

    private:
        Handle handle;
    };

    Sequence(Sequence&& other) noexcept : handle(std::exchange(other.handle, {})) {}

    Sequence& operator=(Sequence other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }

    ~Sequence() {
        if (handle) handle.destroy();
    }

    Iterator begin() { return ++Iterator(handle); }
    std::default_sentinel_t end() const { return {}; }

private:
    explicit Sequence(Handle handle) : handle(handle) {}

    Handle handle;
};

} // namespace Zeph
