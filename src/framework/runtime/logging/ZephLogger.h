#pragma once

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "framework/Zeph.h"

namespace Engine {
class SceneObject;
}

namespace Zeph {
class ICustomLogger;
}

/// The framework's one logging front. A message is any value that has a text; a context is named after it.
namespace Zeph::ZephLogger {

/// The build symbols that ask for logging. Every build of this program has it.
inline constexpr std::string_view EDITOR_CONDITION = "EDITOR";
inline constexpr std::string_view ZEPH_CONDITION = "LOG_ENABLED";
inline constexpr std::string_view DEVELOPMENT_BUILD = "DEVELOPMENT_BUILD";

/// The text, followed by the name of the object that it is about, if any.
std::string WithContext(std::string text, const SceneObject* context);

void Log(const auto& msg, const SceneObject* context = nullptr) {
    Engine::Log::Info(WithContext(ToText(msg), context));
}

void LogFormat(std::string_view format, const auto&... args) {
    Log(Format(format, args...));
}

void LogFormat(const SceneObject* context, std::string_view format, const auto&... args) {
    Log(Format(format, args...), context);
}

void LogWarning(const auto& msg, const SceneObject* context = nullptr) {
    Engine::Log::Warning(WithContext(ToText(msg), context));
}

void LogError(const auto& msg, const SceneObject* context = nullptr) {
    Engine::Log::Error(WithContext(ToText(msg), context));
}

inline void LogException(const std::exception& msg, const SceneObject* context = nullptr) {
    LogError(msg.what(), context);
}

/// The output never depends on a plugged logger.
inline void ActivateLogger(ICustomLogger&) {}

} // namespace Zeph::ZephLogger
