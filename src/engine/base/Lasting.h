#pragma once

#include <atomic>
#include <cstddef>
#include <new>

namespace Engine {

namespace LastingObjects {

/// Takes the lock under which Lasting objects are made, which one object's constructor may take again for another.
void Lock();
void Unlock();
/// Keeps the way to destroy an object that has just been made, in the order of making.
void Remember(void (*destroy)(void*), void* object, std::atomic<bool>& made);
/// Destroys every Lasting object, the last made first, so that each is made again on its next use. Only for tests,
/// through ForTests::StartAfresh.
void DestroyAll();

template <class T>
void Make(std::byte* storage, std::atomic<bool>& made) {
    Lock();
    try {
        if (!made.load(std::memory_order_relaxed)) {
            new (storage) T();
            Remember([](void* object) { static_cast<T*>(object)->~T(); }, storage, made);
            made.store(true, std::memory_order_release);
        }
    } catch (...) {
        Unlock();
        throw;
    }
    Unlock();
}

} // namespace LastingObjects

/// The process's one T, made on first use. The game never destroys it, so the order of exit cannot matter; tests
/// destroy it between tests (ForTests::StartAfresh), and the next use makes it again from nothing.
template <class T>
T& Lasting() {
    alignas(T) static std::byte storage[sizeof(T)];
    static std::atomic<bool> made{false};
    if (!made.load(std::memory_order_acquire)) [[unlikely]]
        LastingObjects::Make<T>(storage, made);
    return *std::launder(reinterpret_cast<T*>(storage));
}

/// The process's one T, made on first use and never destroyed, not even between tests: for what a process can make
/// only once, for descriptions that follow from the code alone, and for what must outlive every object.
template <class T>
T& Enduring() {
    alignas(T) static std::byte storage[sizeof(T)];
    static T* const instance = new (storage) T();
    return *instance;
}

} // namespace Engine
