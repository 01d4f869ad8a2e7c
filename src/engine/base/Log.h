#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace Engine {

/// The log goes to standard error unless it is given another sink.
namespace Log {

enum class Severity { Info, Warning, Error };
using Sink = std::function<void(Severity, std::string_view)>;

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
/// Logs the exception's message as an error.
void Exception(const std::exception& exception);

/// An empty sink brings standard error back.
void SetSink(Sink sink);
/// How many errors and exceptions this run has logged.
int ErrorCount();

} // namespace Log

/// Runs an action and logs what it throws, so that one failing callee cannot stop its caller. False when it threw.
template <class Action>
bool Guarded(Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        return false;
    }
}

} // namespace Engine
