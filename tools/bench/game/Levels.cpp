#include "bench/game/Figures.h"
#include "bench/game/Processes.h"
#include "bench/game/Sections.h"
#include "bench/game/Survey.h"
#include "engine/base/Format.h"
#include "engine/base/Time.h"

#include <cstdio>
#include <ranges>

namespace Sylva::Bench {
namespace {

constexpr int LongLevelCopies = 10;
/// A frame costs about a tenth of a millisecond, and now and then a whole run of a level comes out half as dear again
/// as the next: the ratio is the median of several pairs of runs.
constexpr int LongLevelRounds = 5;

void PrintTable(const std::vector<LevelCost>& levels) {
    std::puts("  level  build ms  frame ms  steady frames  allocations  fill  draw calls");
    for (const LevelCost& cost : levels) {
        std::printf("  %5d %9.1f %9.3f %14d %12d %5.2f %11d\n", cost.Level, cost.BuildTime * Milliseconds,
                    cost.FrameTime * Milliseconds, cost.SteadyFrames, cost.Allocations, cost.Fill, cost.DrawCalls);
    }
    std::puts("");
}

template <class Number>
void PrintWorst(std::string_view name, Number LevelCost::*figure, double scale, std::string_view unit, double most) {
    const LevelCost worst = std::ranges::max(SurveyLevels(), {}, figure);
    PrintFigure(Format("{0} (level {1})", name, worst.Level), worst.*figure * scale, unit, Budget::AtMost(most));
}

void MeasureLength(int level) {
    std::vector<double> ratios;
    for (int round = 0; round < LongLevelRounds; ++round) {
        ratios.push_back(SurveyLevel(level, LongLevelCopies).FrameTime / SurveyLevel(level).FrameTime);
    }
    PrintFigure(Format("a frame of level {0} when it is ten times as long", level), Percentile(ratios, 0.5), "times",
                Budget::AtMost(1.5));
}

/// The whole run of the real program, from its launch on.
void MeasurePace(int level) {
    const Drive::Route route = RouteOf(level);
    const int frames = Apart([&] {
        Drive::Driver driver({.Level = level});
        route.Play(driver);
        return Time::FrameCount();
    });
    const double start = WallTime();
    Program({ProgramPath("sylva-drive"), "--level", ToText(level), route.File}).Finish();
    const double pace = frames / Drive::Options().FramesPerSecond / (WallTime() - start);
    PrintFigure(Format("sylva-drive against real time (level {0})", level), pace, "times", Budget::AtLeast(100));
}

} // namespace

void MeasureLevels() {
    PrintHeading("Levels, each played along its route");
    const std::vector<LevelCost>& levels = SurveyLevels();
    PrintTable(levels);
    PrintWorst("longest build", &LevelCost::BuildTime, Milliseconds, "ms", 30);
    PrintWorst("most fill", &LevelCost::Fill, 1, "screens", MostFill);
    PrintWorst("most draw calls", &LevelCost::DrawCalls, 1, "", 40);
    PrintWorst("most allocations in all steady frames", &LevelCost::Allocations, 1, "", 0);

    // A level has one chase at most, so those with a chase cannot be repeated.
    const auto isRepeatable = [](const LevelCost& cost) { return !cost.HasChase; };
    MeasureLength(std::ranges::max(levels | std::views::filter(isRepeatable), {}, &LevelCost::FrameTime).Level);
    MeasurePace(std::ranges::max(levels, {}, &LevelCost::FrameTime).Level);
}

} // namespace Sylva::Bench
