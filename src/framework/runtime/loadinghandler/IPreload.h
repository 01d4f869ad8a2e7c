#pragma once

#include <functional>
#include <string>

namespace Zeph {

/// A component that must be ready before its scene is activated.
class IPreload {
public:
    virtual ~IPreload() = default;

    virtual void Preload() = 0;
    /// Calls `onfinish` once when the component is ready, which may be before it returns.
    virtual void AsyncPreload(std::function<void()> onfinish) = 0;
    virtual std::string Name() const = 0;
};

} // namespace Zeph
