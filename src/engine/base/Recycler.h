#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

/// Memory for the small things that come and go in play, so that they never reach the heap. A block that is given
/// back waits for the next request of its size. For the main thread only.
namespace Recycler {

void* Take(std::size_t bytes);
void GiveBack(void* block, std::size_t bytes) noexcept;

} // namespace Recycler

/// A base for the classes whose `new` goes to the recycler.
struct Recycled {
    static void* operator new(std::size_t bytes) { return Recycler::Take(bytes); }
    static void operator delete(void* block, std::size_t bytes) { Recycler::GiveBack(block, bytes); }
};

/// The same for a container.
template <class T>
struct RecyclingAllocator {
    using value_type = T;

    RecyclingAllocator() = default;
    template <class Other>
    RecyclingAllocator(RecyclingAllocator<Other>) {}

    T* allocate(std::size_t count) { return static_cast<T*>(Recycler::Take(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) { Recycler::GiveBack(block, count * sizeof(T)); }

    friend bool operator==(RecyclingAllocator, RecyclingAllocator) = default;
};

template <class T>
using RecycledVector = std::vector<T, RecyclingAllocator<T>>;

} // namespace Engine
