#pragma once

#include "engine/base/Lasting.h"

#include <memory>

namespace Zeph {

/// The process-wide place of the one T that a loader or a data asset hands out; empty until it is filled.
template <class T>
std::shared_ptr<T>& InstanceSlot() {
    struct Slot : std::shared_ptr<T> {};
    return Engine::Lasting<Slot>();
}

} // namespace Zeph
