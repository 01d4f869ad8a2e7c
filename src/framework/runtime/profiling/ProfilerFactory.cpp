/*
 * Keeps one stopwatch profiler for each name in a lasting map and makes it on first request.
 * Starting and stopping by name go through that lookup, while the dump walks the whole map. With
 * DoNotProfile set, lookups give null and stops do nothing, but a dump still covers profilers made
 * earlier.
 */
#include "framework/runtime/profiling/ProfilerFactory.h"

#include "engine/base/Lasting.h"
#include "framework/runtime/logging/ZephLogger.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <vector>

namespace Zeph::ProfilerFactory {
namespace {

// A std::map never moves its elements, so a pointer from GetProfiler stays valid while other names
// are added.
struct Profilers : std::map<std::string, StopwatchProfiler> {};

std::string WithTwoDecimals(double value) {
    char text[32];
    // to_chars writes no terminating null, so the string is built from the start and the returned
    // end: 3.14159 becomes "3.14".
    return {text, std::to_chars(text, std::end(text), value, std::chars_format::fixed, 2).ptr};
}

} // namespace

StopwatchProfiler* GetProfiler(const std::string& name) {
    return Statics().DoNotProfile ? nullptr : &Lasting<Profilers>()[name];
}

StopwatchProfiler* GetAndStartProfiler(const std::string& name) {
    StopwatchProfiler* profiler = GetProfiler(name);
    if (profiler) profiler->Start();
    return profiler;
}

void StopProfiler() {
    if (Statics().DoNotProfile) return;
    if (StopwatchProfiler* profiler = StopwatchProfiler::Innermost()) profiler->Stop();
}

void StopProfiler(const std::string& name) {
    if (StopwatchProfiler* profiler = GetProfiler(name)) profiler->Stop();
}

void DumpProfilerInfo(double timeThresholdToLog, bool resetProfilers) {
    std::vector<Profilers::value_type*> sorted;
    for (auto& entry : Lasting<Profilers>()) {
        // Stopped before sorting, so that the times being compared stand still.
        entry.second.ForceStop();
        sorted.push_back(&entry);
    }
    std::ranges::sort(sorted, {}, [](const auto* entry) { return entry->second.ElapsedMilliseconds(); });

    double sumSelf = 0;
    for (auto* entry : sorted) {
        auto& [name, profiler] = *entry;
        const double total = profiler.ElapsedMilliseconds();
        const double self = profiler.ElapsedMillisecondsSelf();
        const int calls = profiler.NumberOfCalls();
        // The sum includes profilers that the condition below keeps out of the log.
        sumSelf += self;
        // At least one call is needed for the divisions: a total of 12 and a self time of 5 over 4
        // calls give averages of 3 and 1.25.
        if (calls >= 1 && self > timeThresholdToLog) {
            ZephLogger::LogFormat(LogFormat, name, total, WithTwoDecimals(self), calls, total / calls,
                                  WithTwoDecimals(self / calls));
        }
        if (resetProfilers) profiler.Reset();
    }
    if (sumSelf > timeThresholdToLog) ZephLogger::LogFormat("Full stopwatch measured(ms): {0}", sumSelf);
}

} // namespace Zeph::ProfilerFactory
