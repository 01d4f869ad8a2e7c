/*
 * Does arithmetic on ticks and writes dates from patterns. ToString splits the ticks into a time
 * of day, which TimeSpan works out, and a day number, which std::chrono turns into year, month,
 * day and weekday. UtcNow shifts the clock's Unix seconds to ticks counted from year 1.
 */
#include "framework/utilities/text/DateTime.h"

#include "engine/base/Time.h"
#include "framework/utilities/text/CompositeFormat.h"

#include <chrono>
#include <stdexcept>

namespace Zeph {
namespace {

// Sunday comes first because c_encoding gives it 0.
constexpr std::array WeekdayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::array MonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // Rounds to the nearest tick, as truncation would lose one when the product falls just short.
    return {std::llround(seconds * TicksPerSecond)};
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    TimeSpan sum;
    if (__builtin_add_overflow(Ticks, other.Ticks, &sum.Ticks)) throw std::overflow_error("The time span is too long.");
    return sum;
}

DateTime DateTime::UtcNow() {
    return DateTime{UnixEpochTicks} + TimeSpan::FromSeconds(Time::UnixTime());
}

std::string DateTime::ToString(std::string_view pattern) const {
    const TimeSpan time{Ticks};
    // sys_days counts from 1970, so the 719162 days from year 1 to then are taken off.
    const std::chrono::sys_days day{std::chrono::days(time.Days() - TimeSpan{UnixEpochTicks}.Days())};
    const std::chrono::year_month_day date(day);
    const auto twoDigits = [](auto value) { return CompositeFormat("{0:D2}", value); };
    // The first match wins, so longer names must precede their prefixes: with MM before MMMM,
    // March would come out as "0303".
    const std::pair<std::string_view, std::string> parts[] = {
        {"yyyy", CompositeFormat("{0:D4}", int{date.year()})},
        {"MMMM", MonthNames[unsigned{date.month()} - 1]},
        {"MM", twoDigits(unsigned{date.month()})},
        {"dddd", WeekdayNames[std::chrono::weekday(day).c_encoding()]},
        {"dd", twoDigits(unsigned{date.day()})},
        {"HH", twoDigits(time.Hours())},
        {"mm", twoDigits(time.Minutes())},
        {"ss", twoDigits(time.Seconds())},
    };

    std::string text;
    while (!pattern.empty()) {
        const auto part = std::ranges::find_if(parts, [&](const auto& p) { return pattern.starts_with(p.first); });
        const bool literal = part == std::end(parts);
        text += literal ? pattern.substr(0, 1) : part->second;
        pattern.remove_prefix(literal ? 1 : part->first.size());
    }
    return text;
}

} // namespace Zeph
