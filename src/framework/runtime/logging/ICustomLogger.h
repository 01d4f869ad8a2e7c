#pragma once

#include "engine/base/Format.h"
#include "framework/Zeph.h"

#include <string_view>

namespace Zeph {

/// A logger that can be plugged into code that wants one.
class ICustomLogger {
public:
    virtual ~ICustomLogger() = default;

    virtual void Log(std::string_view msg) = 0;
    virtual void LogWarning(std::string_view msg) = 0;
    virtual void LogError(std::string_view msg) = 0;

    // Any other value is logged as its text.
    template <class T>
    requires(!std::is_convertible_v<T, std::string_view>) void Log(const T& msg) { Log(ToText(msg)); }
    template <class T>
    requires(!std::is_convertible_v<T, std::string_view>) void LogWarning(const T& msg) { LogWarning(ToText(msg)); }
    template <class T>
    requires(!std::is_convertible_v<T, std::string_view>) void LogError(const T& msg) { LogError(ToText(msg)); }
};

} // namespace Zeph
