/*
 * Reads clocks and memory figures, picks percentiles, and prints the results as aligned lines,
 * with a verdict where there is a budget.
 */
#include "bench/game/Figures.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>

namespace Sylva::Bench {
namespace {

// Joins both parts into seconds: 2 s and 500000000 ns give 2.5.
double Read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

void PrintColumns(std::string_view name, double value, std::string_view unit) {
    // Whole values print bare and others with two decimals: 60 as "60", 16.7 as "16.70".
    const int decimals = value == std::round(value) ? 0 : 2;
    std::printf("  %-58s %9.*f %-8s", std::string(name).c_str(), decimals, value, std::string(unit).c_str());
}

void EndLine() {
    std::puts("");
    std::fflush(stdout);
}

} // namespace

double WallTime() {
    return Read(CLOCK_MONOTONIC);
}

double ThreadTime() {
    return Read(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessTime() {
    return Read(CLOCK_PROCESS_CPUTIME_ID);
}

double ReadStatus(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The key includes its colon. stod skips the blanks before the number and stops at the
        // unit; the kernel counts in kB, so 2048 gives 2 megabytes.
        if (line.starts_with(key)) return std::stod(line.substr(key.size())) * 1024 / BytesInMegabyte;
    }
    throw std::runtime_error("The process has no status.");
}

double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // Takes the nearest sample without interpolating: for five samples, a share of 0.5 gives index
    // 2, the median. The samples are a copy, so sorting leaves the caller's order alone.
    return samples.at(std::lround(share * static_cast<double>(samples.size() - 1)));
}

void PrintHeading(std::string_view heading) {
    std::printf("\n%s", std::string(heading).c_str());
    EndLine();
}

void PrintFigure(std::string_view name, double value, std::string_view unit) {
    PrintColumns(name, value, unit);
    EndLine();
}

void PrintFigure(std::string_view name, double value, std::string_view unit, Budget budget) {
    // A value equal to the limit meets the budget either way. A miss is only printed, and the run
    // goes on.
    const bool isMet = budget.IsCeiling ? value <= budget.Limit : value >= budget.Limit;
    PrintColumns(name, value, unit);
    std::printf(" %s %-4g %s", budget.IsCeiling ? "at most " : "at least", budget.Limit, isMet ? "ok" : "MISSED");
    EndLine();
}

} // namespace Sylva::Bench
