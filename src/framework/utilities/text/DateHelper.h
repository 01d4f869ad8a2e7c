#pragma once

#include "framework/utilities/text/DateTime.h"

/// Wall-clock time and durations as texts. The current time is always UTC.
namespace Zeph::DateHelper {

constexpr std::string_view TimeStampFormat = "yyyyMMddHHmmss";
constexpr std::int64_t SecondToTick = TimeSpan::TicksPerSecond;
constexpr float TickToSecond = 1e-7f;

std::int64_t GetCurrentUTCTimeTicks();

/// "20240305070809"
std::string GetTimeStamp();

/// "2024_03_05_07_08_09", safe in a file name.
std::string GetPathFormatted();

/// "2024-03-05 07:08:09"
std::string GetFormattedTime();
std::string GetFormattedTime(DateTime time);

/// The current ticks as a decimal text.
std::string GetRealTime();

/// "26:03:04": all the hours, days included. Uses the shared FastString.
std::string GetFormattedTime(TimeSpan ts);

/// "03:04": the minutes and seconds alone.
std::string GetTimeInMinSec(TimeSpan ts);

/// The average time an item has taken so far, times the items that are left.
std::int64_t CalculateRemainingTime(std::int64_t timeElapsed, int processedCount, int maxCount);

/// Milliseconds since the start of 1970.
std::int64_t ToEpochTime(DateTime dateTime);

/// Throws std::out_of_range outside the years 1 to 9999.
DateTime EpochToTime(std::int64_t time);

} // namespace Zeph::DateHelper
