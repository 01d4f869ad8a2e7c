#pragma once

#include <cstddef>

namespace Engine {

constexpr std::size_t CacheLine = 64;

/// Asks for the memory at an address ahead of a walk that reads it soon. What a walk reaches through pointers lies
/// scattered, and without this each object in turn waits on memory.
inline void Prefetch(const void* address, std::size_t bytes = 1) {
    const char* const start = static_cast<const char*>(address);
    for (std::size_t offset = 0; offset < bytes; offset += CacheLine) {
        __builtin_prefetch(start + offset);
    }
}

/// Asks for the objects of a list of pointers, ahead of a walk through them.
template <class Pointers>
void PrefetchEach(const Pointers& pointers) {
    for (const auto& pointer : pointers) {
        Prefetch(&*pointer);
    }
}

} // namespace Engine
