#include "bench/game/Sections.h"
#include "engine/base/Log.h"

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace Sylva;

namespace {

struct Section {
    std::string_view Name;
    void (*Measure)();
};

void MeasureParts() {
    benchmark::RunSpecifiedBenchmarks();
}

// The parts run in this very process, so they come after every section that needs a fresh copy of it.
constexpr Section Sections[] = {
    {"scale", Bench::MeasureScale},   {"start", Bench::MeasureStart},   {"levels", Bench::MeasureLevels},
    {"frames", Bench::MeasureFrames}, {"memory", Bench::MeasureMemory}, {"assets", Bench::MeasureAssets},
    {"parts", MeasureParts},
};

} // namespace

int main(int argc, char** argv) {
    // The parts are timed briefly, unless a later option says otherwise.
    std::string briefly = "--benchmark_min_time=0.2";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, briefly.data());
    int count = argc + 1;
    benchmark::Initialize(&count, arguments.data());

    const std::vector<std::string_view> wanted(arguments.begin() + 1, arguments.begin() + count);
    for (const std::string_view name : wanted) {
        if (std::ranges::count(Sections, name, &Section::Name) > 0) continue;
        std::fputs("usage: sylva-bench [scale] [start] [levels] [frames] [memory] [assets] [parts]\n"
                   "                   [--benchmark_OPTION]...\n"
                   "Measures the game against its budgets; everything, unless told what. See docs/speed.md.\n",
                   stderr);
        return 2;
    }

    for (const Section& section : Sections) {
        if (wanted.empty() || std::ranges::count(wanted, section.Name) > 0) Guarded(section.Measure);
    }
    return Log::ErrorCount() == 0 ? 0 : 1;
}
