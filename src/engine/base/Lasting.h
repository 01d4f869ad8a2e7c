#pragma once

#include <cstddef>
#include <new>

namespace Engine {

/// The process's one T, made on first use and never destroyed, so that the order of exit cannot matter.
template <class T>
T& Lasting() {
    alignas(T) static std::byte storage[sizeof(T)];
    static T* const instance = new (storage) T();
    return *instance;
}

} // namespace Engine
