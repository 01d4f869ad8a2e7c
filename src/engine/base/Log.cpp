/*
 * Passes each message to the sink if one is set, and otherwise prints it to standard error with a
 * prefix for its severity. The sink and the error count live in one Lasting object.
 */
#include "engine/base/Log.h"

#include "engine/base/Lasting.h"

#include <cstdio>

namespace Engine::Log {
namespace {

struct State {
    Sink sink;
    int errorCount = 0;
};

void Write(Severity severity, const char* prefix, std::string_view message) {
    if (const Sink& sink = Lasting<State>().sink) return sink(severity, message);
    // A string_view need not end in a zero byte, so its length is passed along.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.empty() ? "" : message.data());
}

} // namespace

void Info(std::string_view message) {
    Write(Severity::Info, "", message);
}

void Warning(std::string_view message) {
    Write(Severity::Warning, "warning: ", message);
}

void Error(std::string_view message) {
    // Counted before writing, so a sink that asks for ErrorCount sees this error included.
    ++Lasting<State>().errorCount;
    Write(Severity::Error, "error: ", message);
}

void Exception(const std::exception& exception) {
    Error(exception.what());
}

void SetSink(Sink sink) {
    Lasting<State>().sink = std::move(sink);
}

int ErrorCount() {
    return Lasting<State>().errorCount;
}

} // namespace Engine::Log
