/*
 * Replaces the global operators new and delete with malloc and free, and counts the calls for each
 * thread. The array and throwing forms all lead to the nothrow one, so an allocation is counted
 * once.
 */
#include "support/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

// One count per thread, so that other threads do not disturb a measurement and no lock is needed.
thread_local std::size_t allocationCount = 0;

} // namespace

std::size_t Engine::AllocationCount() {
    return allocationCount;
}

// Every unaligned form is replaced, so that the address sanitizer never sees its own new meet our delete.

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocationCount;
    // malloc may return null for zero bytes, which would look like a failure.
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
    return operator new(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return operator new(size, std::nothrow);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
