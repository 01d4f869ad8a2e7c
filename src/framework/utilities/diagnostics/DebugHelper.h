#pragma once

#include "framework/Zeph.h"

#include <cstdint>
#include <functional>
#include <map>
#include <source_location>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}

/// Timing and tracing for development.
///
/// Frame 0 of the call stack is the function asked, frame 1 its caller, frame 2 the caller's caller. The caller's own
/// call site comes with each call as the `caller` argument; a helper that takes such an argument itself and hands it
/// on speaks for its own caller. Deeper frames come from the machine stack and are named from the program's symbol
/// table; a frame that the stack cannot vouch for is not known, rather than taken for another.
namespace Zeph::DebugHelper {

using Action = std::function<void()>;
using CallSite = std::source_location;
using Timings = std::map<std::string, std::vector<float>>;

/// For each group, the times of its runs in order.
inline Timings Ticks;
inline Timings Milliseconds;
/// Clears an editor's console. The game has none, and leaves this empty.
inline Action ConsoleClearMethodInfo;

/// Runs the method once and returns "Tick: … Ms: …".
std::string TimeMethod(const Action& method);
std::int64_t TimeMethodTick(const Action& method);
/// Hands freed memory back to the system first, so that earlier work does not flatter the run.
std::int64_t TimeMethodTickWithGC(const Action& method);

/// Runs the method once and adds its time to a group.
void TimeMethod(const Action& method, const std::string& group);
/// Logs a group's count, and its least, greatest and average time.
void TimeMethodLog(const std::string& group);
void TimeMethodLog(const Action& method, const std::string& debugMessage = "");

/// Logs the name of the calling function, and the message if there is one.
void LogMethodName(std::string_view additionalMessage = "", const SceneObject* obj = nullptr,
                   CallSite caller = CallSite::current());
void LogMethodName(const SceneObject& obj, CallSite caller = CallSite::current());
/// Frame 0 is this function. Throws NullReferenceError for a frame that is not known.
void LogMethodName(int backFrameCount, std::string_view additionalMessage = "", CallSite caller = CallSite::current());

/// "cannot find method" for a frame that is not known.
std::string CurrentMethodName(int backstep = 2, CallSite caller = CallSite::current());

/// A key that tells call sites apart: from the file and line of frames 0 and 1, from the place in the program of
/// deeper ones. Throws NullReferenceError for a frame that is not known.
int GetLineNumber(int stackBack = 2, CallSite caller = CallSite::current());

/// Throws NullReferenceError where there is no console.
void ClearConsole();

} // namespace Zeph::DebugHelper

namespace Zeph::EditorApplicationUtility {

/// The game never leaves play mode, so the action is dropped.
inline void RegisterForExitingPlaymode(const std::function<void()>&) {}

} // namespace Zeph::EditorApplicationUtility
