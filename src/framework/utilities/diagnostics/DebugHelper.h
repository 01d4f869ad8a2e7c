#pragma once

#include "engine/base/Lasting.h"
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
/// on speaks for its own caller. Frames 0 and 1 are always known.
///
/// Deeper frames come from the machine stack, read through the debug information, and only while the stack bears out
/// frames 0 and 1. Debug information gives an inlined function a frame of its own, and it describes the sanitized
/// build, whose code is built with -g1. The release build has none, and neither have the system's libraries: their
/// code shows no more than a symbol, which cannot say what was inlined into it, so no frame there or past it is known.
/// A frame can be taken for another in two ways. A call that an optimised build turns into a jump (a tail call) leaves
/// no frame: the function that made the call had left the stack before it, so its own caller is named in its place.
/// The sanitized build, the one of ours with debug information, is not optimised and makes no such jumps. And a
/// conversion, whose name holds a type that its signature and the debug information may spell apart, is known by the
/// line it calls from: one that hands on the call site of another conversion on the same line of a file of the same
/// name is taken for the other. Any thread may name its callers, though no signal handler may, since naming takes a
/// lock and allocates; the timing groups belong to the main thread.
namespace Zeph::DebugHelper {

using Action = std::function<void()>;
using CallSite = std::source_location;
using Timings = std::map<std::string, std::vector<float>>;

/// What this keeps for the process, made again from nothing between tests.
struct Static {
    /// For each group, the times of its runs in order.
    Timings Ticks;
    Timings Milliseconds;
    /// Clears an editor's console. The game has none, and leaves this empty.
    Action ConsoleClearMethodInfo;
};
inline Static& Statics() {
    return Engine::Lasting<Static>();
}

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

/// A key that tells call sites apart, from the file and line of the frame's call: one call site inlined into many
/// places has one key. Throws NullReferenceError for a frame that is not known.
int GetLineNumber(int stackBack = 2, CallSite caller = CallSite::current());

/// Throws NullReferenceError where there is no console.
void ClearConsole();

} // namespace Zeph::DebugHelper

namespace Zeph::EditorApplicationUtility {

/// The game never leaves play mode, so the action is dropped.
inline void RegisterForExitingPlaymode(const std::function<void()>&) {}

} // namespace Zeph::EditorApplicationUtility
