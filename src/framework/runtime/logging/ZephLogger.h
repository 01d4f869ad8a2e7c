#pragma once

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "framework/Zeph.h"

#include <concepts>

namespace Engine {
class SceneObject;
}

namespace Zeph {
class ICustomLogger;
}

/// The framework's one logging front. A message is any value that has a text; a context is named after it.
///
/// In a build without logging the calls compile to nothing. A message that takes work to build is best given as a
/// function, which such a build never calls.
namespace Zeph::ZephLogger {

/// The build symbols, any of which asks for logging. The CMake option SYLVA_LOGGING defines the second.
inline constexpr std::string_view EDITOR_CONDITION = "EDITOR";
inline constexpr std::string_view ZEPH_CONDITION = "LOG_ENABLED";
// This constant has the name of its symbol, which must not expand here.
#pragma push_macro("DEVELOPMENT_BUILD")
#undef DEVELOPMENT_BUILD
inline constexpr std::string_view DEVELOPMENT_BUILD = "DEVELOPMENT_BUILD";
#pragma pop_macro("DEVELOPMENT_BUILD")

#if defined(EDITOR) || defined(LOG_ENABLED) || defined(DEVELOPMENT_BUILD)
inline constexpr bool IsEnabled = true;
#else
inline constexpr bool IsEnabled = false;
#endif

/// The text, followed by the name of the object that it is about, if any.
std::string WithContext(std::string text, const SceneObject* context);

/// Hands the message's text to one severity of the engine's log.
template <class Message>
void Write(void (*log)(std::string_view), const Message& msg, const SceneObject* context) {
    if constexpr (IsEnabled && std::invocable<const Message&>) {
        Write(log, msg(), context);
    } else if constexpr (IsEnabled) {
        log(WithContext(ToText(msg), context));
    }
}

void Log(const auto& msg, const SceneObject* context = nullptr) {
    Write(Engine::Log::Info, msg, context);
}

void LogFormat(const SceneObject* context, std::string_view format, const auto&... args) {
    Log([&] { return Format(format, args...); }, context);
}

void LogFormat(std::string_view format, const auto&... args) {
    Log([&] { return Format(format, args...); });
}

void LogWarning(const auto& msg, const SceneObject* context = nullptr) {
    Write(Engine::Log::Warning, msg, context);
}

void LogError(const auto& msg, const SceneObject* context = nullptr) {
    Write(Engine::Log::Error, msg, context);
}

inline void LogException(const std::exception& msg, const SceneObject* context = nullptr) {
    LogError([&msg] { return msg.what(); }, context);
}

/// The output never depends on a plugged logger.
inline void ActivateLogger(ICustomLogger&) {}

} // namespace Zeph::ZephLogger
