/*
 * Times nested sections with a shared stack of running profilers, so that a section that ends can
 * charge its time to the one around it. Self time is then total time minus those charges.
 */
#include "framework/runtime/profiling/StopwatchProfiler.h"

#include "engine/base/Lasting.h"
#include "framework/Zeph.h"

#include <vector>

namespace Zeph {
namespace {

/// The running profilers, innermost last.
struct ProfilerStack : std::vector<StopwatchProfiler*> {};

} // namespace

StopwatchProfiler::~StopwatchProfiler() {
    // Keeps the shared stack from holding a pointer to a destroyed profiler.
    std::erase(Lasting<ProfilerStack>(), this);
}

StopwatchProfiler* StopwatchProfiler::Innermost() {
    const ProfilerStack& stack = Lasting<ProfilerStack>();
    return stack.empty() ? nullptr : stack.back();
}

void StopwatchProfiler::Start() {
    if (Innermost() != this) Lasting<ProfilerStack>().push_back(this);
    ++numberOfCalls;
    if (nestingLevel++ == 0) stopWatch.Start();
}

void StopwatchProfiler::Stop() {
    if (nestingLevel-- != 1) return;

    stopWatch.Stop();
    if (Innermost() == this) Lasting<ProfilerStack>().pop_back();
    if (StopwatchProfiler* outer = Innermost()) {
        // Only the time added since the last stop is charged: with 5 ms at the last stop and 8 ms
        // now, the outer section gets 3.
        outer->childrenElapsedMilliseconds += ElapsedMilliseconds() - lastElapsedMilliseconds;
    }
    lastElapsedMilliseconds = ElapsedMilliseconds();
}

void StopwatchProfiler::ForceStop() {
    stopWatch.Stop();
    nestingLevel = 0;
}

void StopwatchProfiler::Reset() {
    stopWatch.Reset();
    nestingLevel = numberOfCalls = 0;
    childrenElapsedMilliseconds = lastElapsedMilliseconds = 0;
}

} // namespace Zeph
