#pragma once

#include "framework/runtime/profiling/Stopwatch.h"

#include <functional>
#include <string>

namespace Zeph {

/// Statistics over repeated samples of one stopwatch, in ticks.
class SWProfiler {
public:
    /// Also gives `Min` and `Max` the starting values they need to follow the samples.
    void ResetStatistics();
    void Start();
    void Stop();
    /// Records the stopwatch's time as a sample.
    void CollectInformation();
    /// Takes one run of the action as a sample.
    void Measure(const std::function<void()>& action);
    std::string ToString() const;

    std::int64_t Min = 0;
    std::int64_t Max = 0;
    float Avg = 0;
    std::int64_t Last = 0;
    std::int64_t Total = 0;
    std::int64_t TotalFrames = 0;

private:
    Stopwatch sw;
};

} // namespace Zeph
