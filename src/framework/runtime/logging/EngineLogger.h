/*
 * Adapts the pluggable logger interface to the static logging front, so code that is handed an
 * ICustomLogger writes to the same log as direct ZephLogger calls. The using lines keep the base's
 * overloads for other values visible, which the text overrides would otherwise hide.
 */
#pragma once

#include "framework/runtime/behaviours/BasicSingleton.h"
#include "framework/runtime/logging/ICustomLogger.h"
#include "framework/runtime/logging/ZephLogger.h"

namespace Zeph {

/// The pluggable logger that writes to the engine's log.
class EngineLogger final : public BasicSingleton<EngineLogger>, public ICustomLogger {
public:
    using ICustomLogger::Log;
    using ICustomLogger::LogError;
    using ICustomLogger::LogWarning;

    void Log(std::string_view msg) override { ZephLogger::Log(msg); }
    void LogWarning(std::string_view msg) override { ZephLogger::LogWarning(msg); }
    void LogError(std::string_view msg) override { ZephLogger::LogError(msg); }
};

} // namespace Zeph
