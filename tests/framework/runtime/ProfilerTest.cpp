/*
 * Checks the profilers' figures against a tick counter that the tests move by hand, so that
 * totals, averages and nesting come out exactly.
 */
#include "framework/runtime/profiling/ProfilerFactory.h"
#include "framework/runtime/profiling/SWProfiler.h"
#include "support/EngineTest.h"

#include "framework/Zeph.h"

namespace Zeph {
namespace {

using namespace ProfilerFactory;

class Profilers : public EngineTest {
protected:
    static constexpr std::int64_t Millisecond = 1'000'000;
    Profilers() {
        Stopwatch::SetTickSource([] { return ticks; });
    }

    // Not set back between tests, so they rely on differences alone.
    static inline std::int64_t ticks = 0;
};

TEST_F(Profilers, SamplesAddUpToStatistics) {
    SWProfiler profiler;
    profiler.ResetStatistics();
    profiler.Measure([] { ticks += 5; });
    profiler.Measure([] { ticks += 3; });
    EXPECT_EQ(profiler.ToString(), "Last: 3 | Min: 3 | Max: 5 | AVG: 4 | Total: 8 | Frames: 2");
}

TEST_F(Profilers, ASectionsOwnTimeLeavesOutThoseInsideIt) {
    GetProfiler("idle");
    GetAndStartProfiler("outer");
    for (int i = 0; i < 2; ++i) {
        ticks += Millisecond;
        GetAndStartProfiler("inner");
        ticks += 3 * Millisecond;
        StopProfiler();
    }
    // Outer spans 2 * (1 + 3) = 8 ms; less the 6 ms of the two inner sections, its own time is 2
    // ms.
    StopProfiler("outer");

    DumpProfilerInfo();
    // The second dump adds no lines, and idle, which was not started, is not listed.
    DumpProfilerInfo();
    EXPECT_THAT(Logged,
                testing::ElementsAre(
                    "Profiler inner - Total: 6ms | Self - 6.00ms | Number of calls - 2 | Avg: 3ms | Self - 3.00ms",
                    "Profiler outer - Total: 8ms | Self - 2.00ms | Number of calls - 1 | Avg: 8ms | Self - 2.00ms",
                    "Full stopwatch measured(ms): 8"));
}

TEST_F(Profilers, WhileProfilingIsOffThereIsNothingToStop) {
    const StopwatchProfiler* outer = GetAndStartProfiler("outer");
    // With profiling off, starting yields null and both ways of stopping leave outer as the
    // innermost section.
    Statics().DoNotProfile = true;
    EXPECT_EQ(GetAndStartProfiler("section"), nullptr);
    StopProfiler("section");
    StopProfiler();
    EXPECT_EQ(StopwatchProfiler::Innermost(), outer);
}

} // namespace
} // namespace Zeph
