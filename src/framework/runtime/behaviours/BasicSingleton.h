#pragma once

#include "engine/base/Lasting.h"
#include "framework/Zeph.h"

namespace Zeph {

/// A plain object that is made on first use and lives for the whole run.
template <class T>
class BasicSingleton {
public:
    static T& Instance() { return Lasting<T>(); }
};

} // namespace Zeph
