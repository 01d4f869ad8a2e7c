/*
 * Times one run after another with a single stopwatch and folds each into running statistics,
 * counted in ticks. Start clears the stopwatch, so that Stop adds the latest run alone.
 */
#include "framework/runtime/profiling/SWProfiler.h"

#include "engine/base/Format.h"
#include "framework/Zeph.h"

#include <algorithm>
#include <limits>

namespace Zeph {

void SWProfiler::ResetStatistics() {
    Avg = 0;
    Total = TotalFrames = Last = 0;
    // Opposite extremes let the first run set both: after runs of 40 and 10, Min is 10, Max 40 and
    // Avg 25.
    Min = std::numeric_limits<std::int64_t>::max();
    Max = std::numeric_limits<std::int64_t>::min();
}

void SWProfiler::Start() {
    sw.Reset();
    sw.Start();
}

void SWProfiler::Stop() {
    sw.Stop();
    CollectInformation();
}

void SWProfiler::CollectInformation() {
    Last = sw.ElapsedTicks();
    Total += Last;
    ++TotalFrames;
    Min = std::min(Min, Last);
    Max = std::max(Max, Last);
    Avg = static_cast<float>(Total) / static_cast<float>(TotalFrames);
}

void SWProfiler::Measure(const std::function<void()>& action) {
    Start();
    // If the action throws, Stop is skipped and the run is not counted.
    action();
    Stop();
}

std::string SWProfiler::ToString() const {
    return Format("Last: {0} | Min: {1} | Max: {2} | AVG: {3} | Total: {4} | Frames: {5}", Last, Min, Max, Avg, Total,
                  TotalFrames);
}

} // namespace Zeph
