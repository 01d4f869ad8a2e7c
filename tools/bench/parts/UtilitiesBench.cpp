/*
 * Times two library calls: formatting a short counter text, and sampling a thrown point at 64
 * times into an array that the loop reuses.
 */
#include "framework/utilities/physics/PhysicsExtension.h"
#include "framework/utilities/text/FastString.h"

#include <benchmark/benchmark.h>

#include <numeric>

namespace Zeph {
namespace {

void BuildACounterText(benchmark::State& state) {
    int light = 0;
    for (auto _ : state) {
        // The remainder keeps the first number from 0 to 999, so the text's length barely varies.
        benchmark::DoNotOptimize(FastString::Format("{0}/{1}", ++light % 1000, 999));
    }
}
BENCHMARK(BuildACounterText);

void SampleAThrowOf64Points(benchmark::State& state) {
    std::array<float, 64> times;
    std::iota(times.begin(), times.end(), 0.0f);
    std::array<Vector3, 64> points;
    for (auto _ : state) {
        PhysicsExtension::PositionAtTimeDeltaNonAlloc(times, 15, {0, 2}, 1, -13.7f, points, points.size());
        benchmark::DoNotOptimize(points);
    }
}
BENCHMARK(SampleAThrowOf64Points);

} // namespace
} // namespace Zeph
