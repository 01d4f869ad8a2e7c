#pragma once

#include "engine/base/Lasting.h"
#include "framework/runtime/profiling/StopwatchProfiler.h"

#include <string>
#include <string_view>

/// The program's section profilers, by name.
namespace Zeph::ProfilerFactory {

inline constexpr std::string_view LogFormat =
    "Profiler {0} - Total: {1}ms | Self - {2}ms | Number of calls - {3} | Avg: {4}ms | Self - {5}ms";

/// What this keeps for the process, made again from nothing between tests.
struct Static {
    /// While set, there are no profilers to get and none to stop.
    bool DoNotProfile = false;
};
inline Static& Statics() {
    return Engine::Lasting<Static>();
}

StopwatchProfiler* GetProfiler(const std::string& name);
StopwatchProfiler* GetAndStartProfiler(const std::string& name);
/// Stops the innermost running profiler.
void StopProfiler();
void StopProfiler(const std::string& name);

/// Stops every profiler and logs, fastest first, those whose own time in milliseconds is above the threshold.
void DumpProfilerInfo(double timeThresholdToLog = 0, bool resetProfilers = true);

} // namespace Zeph::ProfilerFactory
