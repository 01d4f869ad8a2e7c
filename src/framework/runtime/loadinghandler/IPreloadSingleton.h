#pragma once

#include <functional>
#include <string>

namespace Zeph {

/// A data loader that every scene switch waits for. It lives for the whole run.
class IPreloadSingleton {
public:
    virtual ~IPreloadSingleton() = default;

    virtual void Preload() = 0;
    /// Calls `onfinish` once when the data is ready, which may be before it returns.
    virtual void AsyncPreload(std::function<void()> onfinish) = 0;
    virtual std::string Name() const = 0;
};

} // namespace Zeph
