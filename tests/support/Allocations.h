#pragma once

#include <cstddef>

namespace Engine {

/// How often this thread has called operator new.
std::size_t AllocationCount();

/// How often an action calls operator new.
template <class Action>
std::size_t AllocationsDuring(Action&& action) {
    const std::size_t before = AllocationCount();
    action();
    return AllocationCount() - before;
}

} // namespace Engine
