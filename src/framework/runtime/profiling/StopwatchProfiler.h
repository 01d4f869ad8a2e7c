#pragma once

#include "framework/runtime/profiling/Stopwatch.h"

namespace Zeph {

/// Times one section of code, which may run inside other sections and inside itself.
class StopwatchProfiler {
public:
    StopwatchProfiler() = default;
    StopwatchProfiler(const StopwatchProfiler&) = delete;
    StopwatchProfiler& operator=(const StopwatchProfiler&) = delete;
    ~StopwatchProfiler();

    /// The profiler that was started last and still runs, or null.
    static StopwatchProfiler* Innermost();

    void Start();
    void Stop();
    void Dispose() { Stop(); }
    /// Stops the clock however deeply the section is nested in itself.
    void ForceStop();
    void Reset();

    double ElapsedMilliseconds() const { return stopWatch.ElapsedMilliseconds(); }
    /// The time spent outside nested sections.
    double ElapsedMillisecondsSelf() const { return ElapsedMilliseconds() - childrenElapsedMilliseconds; }
    int NumberOfCalls() const { return numberOfCalls; }

private:
    Stopwatch stopWatch;
    int nestingLevel = 0;
    double childrenElapsedMilliseconds = 0;
    double lastElapsedMilliseconds = 0;
    int numberOfCalls = 0;
};

} // namespace Zeph
