/*
 * Turns the current UTC time, dates and spans into texts, and converts between ticks and Unix
 * milliseconds. Dates are written by DateTime::ToString, spans by CompositeFormat or the shared
 * FastString.
 */
#include "framework/utilities/text/DateHelper.h"

#include "framework/utilities/text/CompositeFormat.h"
#include "framework/utilities/text/FastString.h"

#include <stdexcept>

namespace Zeph::DateHelper {
namespace {

constexpr std::int64_t EpochMilliseconds = DateTime::UnixEpochTicks / TimeSpan::TicksPerMillisecond;
constexpr std::int64_t EpochTimeOfYear10000 = 253'402'300'800'000;

} // namespace

std::int64_t GetCurrentUTCTimeTicks() {
    return DateTime::UtcNow().Ticks;
}

std::string GetTimeStamp() {
    return DateTime::UtcNow().ToString(TimeStampFormat);
}

std::string GetPathFormatted() {
    return DateTime::UtcNow().ToString("yyyy_MM_dd_HH_mm_ss");
}

std::string GetFormattedTime() {
    return GetFormattedTime(DateTime::UtcNow());
}

std::string GetFormattedTime(DateTime time) {
    return time.ToString();
}

std::string GetRealTime() {
    return ToText(GetCurrentUTCTimeTicks());
}

std::string GetFormattedTime(TimeSpan ts) {
    // Passes bare ticks, since the overload that takes a TimeSpan would drop whole days.
    return FastString::Get().AppendTickAsTimeHH_MM_SS(ts.Ticks).ToString();
}

std::string GetTimeInMinSec(TimeSpan ts) {
    return CompositeFormat("{0:D2}:{1:D2}", ts.Minutes(), ts.Seconds());
}

std::int64_t CalculateRemainingTime(std::int64_t timeElapsed, int processedCount, int maxCount) {
    // Divides first, in whole numbers: 10 elapsed for 3 of 5 gives 3 * 2 = 6. With nothing
    // processed the answer is 0.
    return processedCount == 0 ? 0 : timeElapsed / processedCount * (maxCount - processedCount);
}

std::int64_t ToEpochTime(DateTime dateTime) {
    return dateTime.Ticks / TimeSpan::TicksPerMillisecond - EpochMilliseconds;
}

DateTime EpochToTime(std::int64_t time) {
    // Checked before the multiplication, which could overflow otherwise. The lowest time accepted
    // gives tick 0.
    if (time < -EpochMilliseconds || time >= EpochTimeOfYear10000) throw std::out_of_range("No such date.");
    return {(time + EpochMilliseconds) * TimeSpan::TicksPerMillisecond};
}

} // namespace Zeph::DateHelper
