#pragma once

#include "engine/base/Format.h"
#include "framework/Zeph.h"

#include <string_view>

namespace Zeph {

template <class T>
concept NotText = !std::is_convertible_v<T, std::string_view>;

/// A logger that can be plugged into code that wants one.
class ICustomLogger {
public:
    virtual ~ICustomLogger() = default;

    virtual void Log(std::string_view msg) = 0;
    virtual void LogWarning(std::string_view msg) = 0;
    virtual void LogError(std::string_view msg) = 0;

    // Any other value is logged as its text.
    void Log(const NotText auto& msg) { Log(ToText(msg)); }
    void LogWarning(const NotText auto& msg) { LogWarning(ToText(msg)); }
    void LogError(const NotText auto& msg) { LogError(ToText(msg)); }
};

} // namespace Zeph
