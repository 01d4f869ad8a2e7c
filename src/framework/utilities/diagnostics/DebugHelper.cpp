#include "framework/utilities/diagnostics/DebugHelper.h"

#include "engine/base/Errors.h"
#include "framework/runtime/logging/ZephLogger.h"
#include "framework/runtime/profiling/Stopwatch.h"
#include "framework/utilities/collections/ListExtension.h"
#include "framework/utilities/text/StringExtension.h"

#include <malloc.h>

namespace Zeph::DebugHelper {
namespace {

constexpr int DeepestKnownFrame = 2;

Stopwatch Measure(const Action& method) {
    Stopwatch stopwatch;
    stopwatch.Start();
    method();
    stopwatch.Stop();
    return stopwatch;
}

Stopwatch MeasureAfterTrim(const Action& method) {
    malloc_trim(0);
    return Measure(method);
}

std::int64_t WholeMilliseconds(const Stopwatch& stopwatch) {
    return static_cast<std::int64_t>(stopwatch.ElapsedMilliseconds());
}

void LogSummary(std::string_view unit, const std::vector<float>& values) {
    const auto [min, max] = std::ranges::minmax(values);
    const float average = ListExtension::Average(values, std::identity());
    ZephLogger::LogFormat("{0}: Min: {1}, Max: {2}, Avg: {3}", unit, min, max, average);
}

bool IsKnown(int frame) {
    return frame >= 0 && frame <= DeepestKnownFrame;
}

/// Cuts "virtual void Game::Hero::Jump(float)" down to "Jump".
std::string NameOf(CallSite site) {
    std::string_view signature = site.function_name();
    signature = signature.substr(0, signature.find('('));
    return std::string(signature.substr(signature.find_last_of(": *&") + 1));
}

} // namespace

std::string TimeMethod(const Action& method) {
    const Stopwatch stopwatch = MeasureAfterTrim(method);
    return Format("Tick: {0} Ms: {1}", stopwatch.ElapsedTicks(), WholeMilliseconds(stopwatch));
}

std::int64_t TimeMethodTick(const Action& method) {
    return Measure(method).ElapsedTicks();
}

std::int64_t TimeMethodTickWithGC(const Action& method) {
    return MeasureAfterTrim(method).ElapsedTicks();
}

void TimeMethod(const Action& method, const std::string& group) {
    const Stopwatch stopwatch = Measure(method);
    Ticks[group].push_back(static_cast<float>(stopwatch.ElapsedTicks()));
    Milliseconds[group].push_back(static_cast<float>(WholeMilliseconds(stopwatch)));
}

void TimeMethodLog(const std::string& group) {
    if (!Ticks.contains(group)) return ZephLogger::Log("Invalid group");
    ZephLogger::LogFormat("{0}: Count: {1}", group, Ticks[group].size());
    LogSummary("Ticks", Ticks[group]);
    LogSummary("Milliseconds", Milliseconds[group]);
}

void TimeMethodLog(const Action& method, const std::string& debugMessage) {
    ZephLogger::Log(debugMessage + TimeMethod(method));
}

void LogMethodName(std::string_view additionalMessage, const SceneObject* obj, CallSite caller) {
    const std::string name = NameOf(caller);
    ZephLogger::Log(additionalMessage.empty() ? name : Format("{0}: {1}", name, additionalMessage), obj);
}

void LogMethodName(const SceneObject& obj, CallSite caller) {
    LogMethodName("", &obj, caller);
}

void LogMethodName(int backFrameCount, std::string_view additionalMessage, CallSite caller) {
    if (!IsKnown(backFrameCount)) throw NullReferenceError("The call stack is not known that deep.");
    LogMethodName(additionalMessage, nullptr, backFrameCount == 0 ? CallSite::current() : caller);
}

std::string CurrentMethodName(int backstep, CallSite caller) {
    if (!IsKnown(backstep)) return "cannot find method";
    return NameOf(backstep == 0 ? CallSite::current() : caller);
}

int GetLineNumber(int stackBack, CallSite caller) {
    const CallSite site = stackBack == 0 ? CallSite::current() : caller;
    return StringExtension::GetStableHashCode(site.file_name() + ToText(site.line()));
}

void ClearConsole() {
    if (!ConsoleClearMethodInfo) throw NullReferenceError("There is no editor console to clear.");
    ConsoleClearMethodInfo();
}

} // namespace Zeph::DebugHelper
