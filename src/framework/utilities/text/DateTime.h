#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Zeph {

/// A length of time in ticks of 100 ns. The components of a negative span are all negative.
struct TimeSpan {
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    int Days() const { return static_cast<int>(Ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(Ticks % TicksPerDay / TicksPerHour); }
    int Minutes() const { return static_cast<int>(Ticks % TicksPerHour / TicksPerMinute); }
    int Seconds() const { return static_cast<int>(Ticks % TicksPerMinute / TicksPerSecond); }
    double TotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }

    /// Throws std::overflow_error when the sum does not fit.
    TimeSpan operator+(TimeSpan other) const;
    auto operator<=>(const TimeSpan&) const = default;

    std::int64_t Ticks = 0;
};

/// A moment in ticks since the start of the year 1. It carries no time zone.
struct DateTime {
    static constexpr std::string_view TypeName = "DateTime";
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    /// The time of the engine's clock.
    static DateTime UtcNow();

    /// Fills in yyyy, MMMM (the month's name), MM, dddd (the weekday), dd, HH, mm and ss; the rest stays as it is.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    DateTime operator+(TimeSpan span) const { return {(TimeSpan{Ticks} + span).Ticks}; }
    TimeSpan operator-(DateTime other) const { return {Ticks - other.Ticks}; }
    auto operator<=>(const DateTime&) const = default;

    std::int64_t Ticks = 0;
};

} // namespace Zeph
