#pragma once

#include <string_view>
#include <vector>

namespace Sylva::Bench {

inline constexpr double Milliseconds = 1000;
inline constexpr double BytesInMegabyte = 1024 * 1024;
/// Frames drawn before a measurement, in which pages are uploaded and shaders compiled.
inline constexpr int WarmUpFrames = 20;
/// The most fill that any frame of a level may have, in screens.
inline constexpr double MostFill = 5;

// Seconds since some fixed moment.

double WallTime();
/// The processor time of this thread.
double ThreadTime();
/// The processor time of all threads.
double ProcessTime();

/// A size in /proc/self/status, such as "VmRSS:", in megabytes.
double ReadStatus(std::string_view key);

/// The value that this share of the samples stays below.
double Percentile(std::vector<double> samples, double share);

/// The range that a figure must lie in.
struct Budget {
    static Budget AtMost(double limit) { return {limit, true}; }
    static Budget AtLeast(double limit) { return {limit, false}; }

    double Limit;
    bool IsCeiling;
};

void PrintHeading(std::string_view heading);
void PrintFigure(std::string_view name, double value, std::string_view unit);
void PrintFigure(std::string_view name, double value, std::string_view unit, Budget budget);

} // namespace Sylva::Bench
